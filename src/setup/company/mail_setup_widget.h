// The company dialog's page "E-Mail Setup": the way of sending, the public
// provider's account, a server of the user's own, the mailboxes the program
// sends to, and a test mail from each account.  The page holds the values;
// the dialog stores them when it closes.
#pragma once

#include "platform/mail/mail_setup.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace velder {

class MailTransport;
class SecretStore;
struct Session;

class MailSetupWidget : public QWidget {
public:
    MailSetupWidget(Session &session, MailTransport &transport, const MailSetup &setup,
                    QWidget *parent = nullptr);

    // The values on the screen.
    MailSetup setup() const;
    // The stored passwords go into their boxes the first time the page is
    // opened, not before: the secret store may ask the desktop for a keyring.
    void showStoredPasswords(SecretStore &secrets);
    // The passwords as the page first showed them; nothing before.
    const std::optional<MailSetup> &shownPasswords() const { return shownPasswords_; }

    QComboBox *methodList;
    QPushButton *tutorialButton;
    QTabWidget *tabs;
    QLineEdit *gmailUser;
    QLineEdit *gmailPassword;
    QPushButton *gmailHelpButton;
    QPlainTextEdit *gmailHelp;
    QPushButton *gmailTestButton;
    QLineEdit *server;
    QLineEdit *port;
    QComboBox *tlsList;
    QLineEdit *customUser;
    QLineEdit *customPassword;
    QPushButton *customHelpButton;
    QPlainTextEdit *customHelp;
    QPushButton *customTestButton;
    QLineEdit *uifMailbox;
    QLineEdit *supportMailbox;

private:
    QWidget *gmailTab(const MailSetup &setup);
    QWidget *customTab(const MailSetup &setup);
    QWidget *mailboxesTab(const MailSetup &setup);
    QPushButton *helpToggle(QPlainTextEdit *&memo, const QString &text, QWidget *parent);

    Session &session_;
    MailTransport &transport_;
    std::optional<MailSetup> shownPasswords_;
};

} // namespace velder
