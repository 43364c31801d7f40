// The UIF declaration file's pages of the journal dialog: "UIF Office
// Details", "Employer UIF Details", "Procedure", the file's controls on
// "Create and Send UIF File" and "UIF Text File Preview", with their
// handlers.  The file itself is written by uif_declaration_file.h.
#include "returns/journal/journal_dialog.h"

#include "core/session.h"
#include "core/uif_reference.h"
#include "data/data_module.h"
#include "platform/forms/editors/text_field_check_gui.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"
#include "platform/launcher/document_opener.h"
#include "platform/mail/mail_settings.h"
#include "platform/mail/mail_transport.h"
#include "platform/prompt/prompt.h"
#include "returns/journal/journal_documents.h"
#include "returns/uif/declaration/uif_declaration_build.h"
#include "returns/uif/declaration/uif_declaration_mail.h"
#include "returns/uif/declaration/uif_declaration_pages_gui.h"
#include "returns/uif/declaration/uif_report_workbook.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velder {

namespace {

const QString ProcedureDocumentName = QStringLiteral("WVFDeklarasie.pdf");

QPushButton *namedButton(const QString &caption, const char *name, QWidget *parent)
{
    auto *pushButton = new QPushButton(caption, parent);
    pushButton->setObjectName(QString::fromLatin1(name));
    return pushButton;
}

QLineEdit *namedEdit(const char *name, bool readOnly, QWidget *parent)
{
    auto *lineEdit = new QLineEdit(parent);
    lineEdit->setObjectName(QString::fromLatin1(name));
    lineEdit->setReadOnly(readOnly);
    return lineEdit;
}

} // namespace

QWidget *JournalDialog::uifOfficePage()
{
    auto *page = new QWidget(this);
    auto *layout = new QFormLayout(page);
    uifNumberEdit = company_.lineEdit(QStringLiteral("WVFNommer"), page);
    uifNumberEdit->setObjectName(QStringLiteral("uifNumberEdit"));
    checkTextWhenLeft(uifNumberEdit, session_.prompt, [this](const QString &typed) {
        return typedUifNumberFault(data_.company, typed, session_.english);
    });
    layout->addRow(QStringLiteral("UIF Number :"), uifNumberEdit);
    layout->addRow(
        QString(),
        new QLabel(QStringLiteral("Enter the number provided by the UIF Office, not SARS"), page));
    payrollIdBox = new QComboBox(page);
    payrollIdBox->setObjectName(QStringLiteral("payrollIdBox"));
    payrollIdBox->setEditable(true);
    for (int suffix = 1; suffix <= 20; ++suffix)
        payrollIdBox->addItem(QStringLiteral("%1").arg(suffix, 3, 10, QLatin1Char('0')));
    connect(payrollIdBox, &QComboBox::activated, this, [this] { payrollIdChanged(); });
    layout->addRow(QStringLiteral("Unique Payroll ID :"), payrollIdBox);
    layout->addRow(QString(),
                   new QLabel(QStringLiteral("Select a different number for each payroll."), page));
    uifFileNameLabel = new QLabel(
        QStringLiteral("Name of the UIF DECLARATIONS file that will be created automatically :"),
        page);
    layout->addRow(uifFileNameLabel);
    uifFileEdit = namedEdit("uifFileEdit", true, page);
    layout->addRow(uifFileEdit);
    uifMailboxEdit = namedEdit("uifMailboxEdit", true, page);
    layout->addRow(QStringLiteral("UIF Email Address :"), uifMailboxEdit);
    subjectEdit = namedEdit("subjectEdit", false, page);
    subjectEdit->setText(QStringLiteral("Declarations"));
    layout->addRow(QStringLiteral("Subject :"), subjectEdit);
    return page;
}

QWidget *JournalDialog::uifEmployerPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QFormLayout(page);
    layout->addRow(QStringLiteral("Contact Person :"),
                   creator_.lineEdit(QStringLiteral("Kontakpersoon"), page));
    layout->addRow(QStringLiteral("Contact Number :"),
                   creator_.lineEdit(QStringLiteral("Telefoon"), page));
    layout->addRow(QStringLiteral("PAYE Number :"),
                   company_.lineEdit(QStringLiteral("LBSnommer"), page));
    layout->addRow(QStringLiteral("Email Address :"),
                   company_.lineEdit(QStringLiteral("Epos"), page));
    return page;
}

QWidget *JournalDialog::uifProcedurePage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    procedureHelpButton =
        namedButton(QStringLiteral("Hulp prosedure"), "procedureHelpButton", page);
    connect(procedureHelpButton, &QPushButton::clicked, this,
            [this] { opener_.open(QDir(session_.dataRoot).filePath(ProcedureDocumentName)); });
    layout->addWidget(procedureHelpButton);
    layout->addStretch();
    return page;
}

// The UIF processing with the file's build, its mailbox and its follow-ups.
QWidget *JournalDialog::uifFilePage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(uifDeclaration->processingBox());
    QPushButton *build = uifDeclaration->buildFileButton;
    build->setToolTip(QStringLiteral("Die VERSLAG MAAND hierbo moet eers ingevul wees."));
    connect(build, &QPushButton::clicked, this, [this] { buildUifFile(); });
    uifDeclaration->writeFile = [this] { writeUifFile(); };

    auto *fields = new QFormLayout;
    uifIndicatorBox = creator_.comboBox(QStringLiteral("Indikator"), {"LIVE", "TEST"}, page);
    uifIndicatorBox->setObjectName(QStringLiteral("uifIndicatorBox"));
    fields->addRow(QStringLiteral("Select LIVE or TEST"), uifIndicatorBox);
    previousReturnEdit = namedEdit("previousReturnEdit", true, page);
    fields->addRow(QStringLiteral("Previous return"), previousReturnEdit);
    fields->addRow(uifMailBox(page));
    layout->addLayout(fields);

    writeUifFileButton = namedButton(QString(), "writeUifFileButton", page);
    writeUifFileButton->hide();
    connect(writeUifFileButton, &QPushButton::clicked, this,
            [this] { runStep([this] { writeUifFile(); }); });
    sendMailButton = namedButton(QStringLiteral("Send E-Mail"), "sendMailButton", page);
    exportToExcelButton =
        namedButton(QStringLiteral("Export To Excel"), "exportToExcelButton", page);
    connect(sendMailButton, &QPushButton::clicked, this, [this] { sendUifMail(); });
    connect(exportToExcelButton, &QPushButton::clicked, this, [this] { exportUifReport(); });
    previewButton = namedButton(QStringLiteral("Preview"), "previewButton", page);
    connect(previewButton, &QPushButton::clicked, this, [this] { previewUifFile(); });
    oldSendButton =
        namedButton(QStringLiteral("OLD Send UIF File - do not use"), "oldSendButton", page);
    oldSendButton->hide();
    connect(oldSendButton, &QPushButton::clicked, this,
            [this] { runStep([this] { startUifSender(*launcher, session_.prompt); }); });
    for (QPushButton *unlocked :
         {writeUifFileButton, sendMailButton, exportToExcelButton, previewButton, oldSendButton}) {
        unlocked->setEnabled(unlocked == writeUifFileButton);
        layout->addWidget(unlocked);
    }
    layout->addWidget(socialSecurityBox(page));
    layout->addStretch();
    return page;
}

// The e-mail's recipient, which "Edit" unlocks and "Save" keeps, and its sender.
QWidget *JournalDialog::uifMailBox(QWidget *page)
{
    auto *box = new QWidget(page);
    auto *layout = new QFormLayout(box);
    auto *recipient = new QHBoxLayout;
    recipientEdit = namedEdit("recipientEdit", true, box);
    recipient->addWidget(recipientEdit);
    editRecipientButton = namedButton(QStringLiteral("Edit"), "editRecipientButton", box);
    connect(editRecipientButton, &QPushButton::clicked, this, [this] { editRecipient(); });
    recipient->addWidget(editRecipientButton);
    saveRecipientButton = namedButton(QStringLiteral("Save"), "saveRecipientButton", box);
    connect(saveRecipientButton, &QPushButton::clicked, this, [this] { saveRecipient(); });
    recipient->addWidget(saveRecipientButton);
    layout->addRow(QStringLiteral("UIF Email Address"), recipient);
    setRecipientEditable(false);
    senderEdit = namedEdit("senderEdit", true, box);
    layout->addRow(QStringLiteral("Sender Email Address"), senderEdit);
    layout->addRow(new QLabel(QStringLiteral("Email Subject : Declarations"), box));
    for (const char *note : {"\"Send E-Mail\" is working please use it.",
                             "You should receive a copy of the mail sent.",
                             "If not, contact us to help with the Email setup."})
        layout->addRow(new QLabel(QString::fromLatin1(note), box));
    return box;
}

QWidget *JournalDialog::uifPreviewPage()
{
    uifPreviewTab = new QWidget(this);
    auto *layout = new QVBoxLayout(uifPreviewTab);
    auto *top = new QHBoxLayout;
    previewFileEdit = namedEdit("previewFileEdit", true, uifPreviewTab);
    top->addWidget(previewFileEdit);
    viewPreviewFileButton =
        namedButton(viewUifFileCaption(session_.english), "viewPreviewFileButton", uifPreviewTab);
    connect(viewPreviewFileButton, &QPushButton::clicked, this, [this] { viewPreviewFile(); });
    top->addWidget(viewPreviewFileButton);
    layout->addLayout(top);
    uifPreviewMemo = new QPlainTextEdit(uifPreviewTab);
    uifPreviewMemo->setObjectName(QStringLiteral("uifPreviewMemo"));
    uifPreviewMemo->setReadOnly(true);
    uifPreviewMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(uifPreviewMemo);
    return uifPreviewTab;
}

void JournalDialog::payrollIdChanged()
{
    runStep([this] { uifFileEdit->setText(life_.changeUifSuffix(payrollIdBox->currentText())); });
}

// "Bou UIF lêer": Send E-Mail and Preview only for a file the office
// accepts, since no other is written.
void JournalDialog::buildUifFile()
{
    UifBuildOutcome outcome = UifBuildOutcome::NotBuilt;
    runStep([this, &outcome] {
        outcome = buildUifDeclaration(session_, uifDeclaration->reportMonthCombo->currentText(),
                                      [this] { return writeUifFile(); });
    });
    if (outcome == UifBuildOutcome::NotBuilt)
        return;
    sendMailButton->setEnabled(outcome == UifBuildOutcome::Accepted);
    exportToExcelButton->setEnabled(true);
    previewButton->setEnabled(outcome == UifBuildOutcome::Accepted);
}

// The writer, with what was typed on the pages posted first so that it
// counts; the warnings and the file written are shown on their pages.
UifDeclarationFile JournalDialog::writeUifFile()
{
    return writeShown(writeUifDeclaration);
}

UifDeclarationFile JournalDialog::writeShown(const DeclarationWriter &write)
{
    uifFileNameLabel->show();
    uifFileEdit->show();
    company_.post();
    if (data_.payrollCreator.isActive())
        creator_.post();
    const UifDeclarationFile file =
        write(session_, data_, uifDeclaration->reportMonthCombo->currentText(),
              payrollIdBox->currentText());
    uifFileEdit->setText(file.path);
    uifDeclaration->totalsChanged();
    viewFile(warningsMemo, [this] { return readWarnings(session_.payrollFolder); });
    if (file.rejected)
        textFileMemo->clear();
    else
        showDeclarationFile(file.path);
    return file;
}

// "Send E-Mail": the payroll id is kept whatever the send did, the month
// only when the UIF mailbox took the file.
void JournalDialog::sendUifMail()
{
    bool sent = false;
    runStep([this, &sent] {
        sent = emailUIFFile(session_.prompt, *mailTransport, mail_, uifFileEdit->text());
    });
    runStep([this, sent] {
        keepUifSend(session_.payrollFolder, payrollIdBox->currentText(),
                    uifDeclaration->reportMonthCombo->currentText(), sent);
    });
}

// "Export To Excel": any failure says "Error", with its reason below.
void JournalDialog::exportUifReport()
{
    try {
        exportUIFReportToExcel(session_.payrollFolder, opener_);
    } catch (const std::exception &error) {
        session_.prompt.inform(QStringLiteral("Error\n") + QString::fromUtf8(error.what()));
    }
}

void JournalDialog::editRecipient()
{
    setRecipientEditable(true);
}

// "Save": the recipient as "Emails.ini" now holds it, in both boxes.
void JournalDialog::saveRecipient()
{
    runStep([this] {
        mail_.writeUifMailbox(recipientEdit->text());
        const QString recipient = mail_.uifMailbox();
        uifMailboxEdit->setText(recipient);
        recipientEdit->setText(recipient);
    });
    setRecipientEditable(false);
}

void JournalDialog::setRecipientEditable(bool editable)
{
    recipientEdit->setReadOnly(!editable);
    recipientEdit->setStyleSheet(editable ? QStringLiteral("QLineEdit { background: white; }")
                                          : QStringLiteral("QLineEdit { background: silver; }"));
    editRecipientButton->setEnabled(!editable);
    saveRecipientButton->setEnabled(editable);
}

void JournalDialog::previewUifFile()
{
    uifDeclarationTabs->setCurrentWidget(uifPreviewTab);
    viewPreviewFile();
}

void JournalDialog::viewPreviewFile()
{
    const QString name = uifFileEdit->text();
    if (viewFile(uifPreviewMemo,
                 [this, &name] { return readViewerFile(session_.payrollFolder, name); }))
        previewFileEdit->setText(name);
}

void JournalDialog::showDeclarationFile(const QString &name)
{
    if (viewFile(textFileMemo,
                 [this, &name] { return readViewerFile(session_.payrollFolder, name); }))
        textFileEdit->setText(name);
}

} // namespace velder
