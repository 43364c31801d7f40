// The company dialog "OPSTELLING" (English "Setup"): the company record, the
// employer's signature, the e-mail settings, the upload folder with its file
// server, and the raw table editor, one page each.
//
// Creating it opens the eleven tables it works on (closed again with it) and
// reads the settings files; closing it, however it closes, writes the upload
// folder, the file server and the mail settings back (the passwords to the
// secret store).
// "Done" posts what was typed into the company records first; the close box
// (or Esc) asks whether to.  A refused post keeps the dialog open.
#pragma once

#include "core/scoped_open.h"

#include <QDialog>
#include <array>
#include <memory>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace velder {

class CompanyRecordWidget;
class MailSetupWidget;
class MailTransport;
class SecretStore;
class DataModule;
class TableEditorWidget;
class UploadSetupWidget;
struct Session;

class CompanyDialog : public QDialog {
public:
    CompanyDialog(Session &session, DataModule &data, MailTransport &transport,
                  SecretStore &secrets, QWidget *parent = nullptr);
    ~CompanyDialog() override;

    void done(int result) override;
    void reject() override;

    QTabWidget *pageTabs;
    CompanyRecordWidget *company;
    MailSetupWidget *mailPage;
    UploadSetupWidget *upload;
    QLineEdit *uploadFolder; // the upload page's folder
    TableEditorWidget *tables;
    QPushButton *closeButton;

private:
    void postAndClose();
    // Posts the company page's typing; false when it was refused (and shown).
    bool postTyping();

    Session &session_;
    SecretStore &secrets_;
    std::array<std::unique_ptr<ScopedOpen>, 11> openTables_;
};

// "Company &Information": shows the dialog modally.
void runCompanyDialog(Session &session, DataModule &data, MailTransport &transport,
                      SecretStore &secrets, QWidget *parent);

} // namespace velder
