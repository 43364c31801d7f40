// The e-mail page's tabs and its test mails.
#include "setup/company/mail_setup_widget.h"

#include "core/session.h"
#include "setup/company/company_settings.h"
#include "setup/company/test_mail.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace velder {

namespace {

const QString GmailHelpText = QStringLiteral(
    "Gmail only lets a program send mail with an app password:\n"
    "1. Sign in to the Google account and turn on 2-Step Verification under Security.\n"
    "2. Under Security, choose App passwords and create one for this program.\n"
    "3. Type the Gmail address under Email and the app password under Password.");
const QString CustomHelpText = QStringLiteral(
    "The outgoing (SMTP) settings of a mailbox are in the mail program that already sends "
    "from it, or with the mailbox's provider:\n"
    "Server: the outgoing mail server, e.g. mail.example.co.za\n"
    "Port: the port for STARTTLS, usually 587\n"
    "Email and Password: the mailbox's address and password.");

QLineEdit *passwordEdit(const QString &text, QWidget *parent)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

} // namespace

MailSetupWidget::MailSetupWidget(Session &session, MailTransport &transport, const MailSetup &setup,
                                 QWidget *parent)
    : QWidget(parent), session_(session), transport_(transport)
{
    methodList = new QComboBox(this);
    methodList->addItems({QStringLiteral("Gmail"), QStringLiteral("Custom Email")});
    methodList->setCurrentIndex(setup.method);
    tutorialButton = new QPushButton(QStringLiteral("Email Setup Tutorial"), this);
    connect(tutorialButton, &QPushButton::clicked, this, [this] {
        QDesktopServices::openUrl(QUrl(emailTutorialAddress(session_.programFolder)));
    });

    tabs = new QTabWidget(this);
    tabs->addTab(gmailTab(setup), QStringLiteral("Gmail"));
    tabs->addTab(customTab(setup), QStringLiteral("Custom Email"));
    tabs->addTab(mailboxesTab(setup), QStringLiteral("Setup"));

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Email Method :"), this));
    top->addWidget(methodList);
    top->addStretch();
    top->addWidget(tutorialButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tabs, 1);
}

QPushButton *MailSetupWidget::helpToggle(QPlainTextEdit *&memo, const QString &text,
                                         QWidget *parent)
{
    auto *button = new QPushButton(QStringLiteral("?"), parent);
    memo = new QPlainTextEdit(text, parent);
    memo->setReadOnly(true);
    memo->hide();
    connect(button, &QPushButton::clicked, memo, [memo] { memo->setVisible(memo->isHidden()); });
    return button;
}

QWidget *MailSetupWidget::gmailTab(const MailSetup &setup)
{
    auto *page = new QWidget(this);
    gmailUser = new QLineEdit(setup.gmail.userName, page);
    gmailPassword = passwordEdit(setup.gmail.password, page);
    gmailHelpButton = helpToggle(gmailHelp, GmailHelpText, page);
    gmailTestButton = new QPushButton(QStringLiteral("Send Test Email"), page);
    connect(gmailTestButton, &QPushButton::clicked, this, [this] {
        sendGmailTestMail(session_.prompt, transport_, {gmailUser->text(), gmailPassword->text()});
    });

    auto *form = new QFormLayout(page);
    form->addRow(QStringLiteral("Email"), gmailUser);
    form->addRow(QStringLiteral("Password"), gmailPassword);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(gmailHelpButton);
    buttons->addStretch();
    buttons->addWidget(gmailTestButton);
    form->addRow(buttons);
    form->addRow(gmailHelp);
    return page;
}

QWidget *MailSetupWidget::customTab(const MailSetup &setup)
{
    auto *page = new QWidget(this);
    auto *serverGroup = new QGroupBox(QStringLiteral("Server"), page);
    server = new QLineEdit(setup.server, serverGroup);
    port = new QLineEdit(setup.port, serverGroup);
    tlsList = new QComboBox(serverGroup);
    tlsList->addItems({QStringLiteral("sslvTLSv1"), QStringLiteral("sslvTLSv1_1"),
                       QStringLiteral("sslvTLSv1_2")});
    tlsList->setCurrentIndex(setup.tlsChoice);
    auto *serverForm = new QFormLayout(serverGroup);
    serverForm->addRow(QStringLiteral("Server"), server);
    serverForm->addRow(QStringLiteral("Port"), port);
    serverForm->addRow(QStringLiteral("Method"), tlsList);

    auto *mailGroup = new QGroupBox(QStringLiteral("Email"), page);
    customUser = new QLineEdit(setup.custom.userName, mailGroup);
    customPassword = passwordEdit(setup.custom.password, mailGroup);
    auto *mailForm = new QFormLayout(mailGroup);
    mailForm->addRow(QStringLiteral("Email"), customUser);
    mailForm->addRow(QStringLiteral("Password"), customPassword);

    customHelpButton = helpToggle(customHelp, CustomHelpText, page);
    customTestButton = new QPushButton(QStringLiteral("Send Test Email"), page);
    connect(customTestButton, &QPushButton::clicked, this, [this] {
        sendCustomTestMail(session_.prompt, transport_, server->text(), port->text(),
                           tlsList->currentIndex(), {customUser->text(), customPassword->text()});
    });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(customHelpButton);
    buttons->addStretch();
    buttons->addWidget(customTestButton);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(serverGroup);
    layout->addWidget(mailGroup);
    layout->addLayout(buttons);
    layout->addWidget(customHelp);
    layout->addStretch();
    return page;
}

QWidget *MailSetupWidget::mailboxesTab(const MailSetup &setup)
{
    auto *page = new QWidget(this);
    uifMailbox = new QLineEdit(setup.uifMailbox, page);
    supportMailbox = new QLineEdit(setup.supportMailbox, page);
    auto *uif = new QHBoxLayout;
    uif->addWidget(uifMailbox, 1);
    uif->addWidget(new QLabel(MailSettings::DefaultUifMailbox, page));
    auto *form = new QFormLayout(page);
    form->addRow(QStringLiteral("UIF Declarations"), uif);
    form->addRow(QStringLiteral("Velder Lone Support"), supportMailbox);
    return page;
}

void MailSetupWidget::showStoredPasswords(SecretStore &secrets)
{
    if (shownPasswords_)
        return;
    MailSetup stored;
    readMailPasswords(secrets, stored);
    gmailPassword->setText(stored.gmail.password);
    customPassword->setText(stored.custom.password);
    shownPasswords_ = stored;
}

MailSetup MailSetupWidget::setup() const
{
    MailSetup setup;
    setup.method = methodList->currentIndex();
    setup.uifMailbox = uifMailbox->text();
    setup.supportMailbox = supportMailbox->text();
    setup.gmail = {gmailUser->text(), gmailPassword->text()};
    setup.server = server->text();
    setup.port = port->text();
    setup.tlsChoice = tlsList->currentIndex();
    setup.custom = {customUser->text(), customPassword->text()};
    return setup;
}

} // namespace velder
