// The UIF declaration file's pages of the journal dialog: "UIF Office
// Details", "Employer UIF Details", "Procedure", the file's controls on
// "Create and Send UIF File" and "UIF Text File Preview", with their
// handlers.  The file itself is written by uif_declaration_file.h.
#include "returns/journal/journal_dialog.h"

#include "core/session.h"
#include "core/uif_reference.h"
#include "data/data_module.h"
#include "platform/forms/show_errors.h"
#include "platform/forms/text_field_check_gui.h"
#include "platform/i18n/texts.h"
#include "platform/launcher/document_opener.h"
#include "platform/mail/mail_settings.h"
#include "platform/mail/mail_transport.h"
#include "platform/prompt/prompt.h"
#include "returns/journal/journal_documents.h"
#include "returns/uif/uif_declaration_build.h"
#include "returns/uif/uif_declaration_mail.h"
#include "returns/uif/uif_declaration_pages_gui.h"
#include "returns/uif/uif_report_workbook.h"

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
    DBEdit15 = company_.lineEdit(QStringLiteral("WVFNommer"), page);
    DBEdit15->setObjectName(QStringLiteral("DBEdit15"));
    checkTextWhenLeft(DBEdit15, session_.prompt, [this](const QString &typed) {
        return typedUifNumberFault(data_.company, typed, session_.Eng);
    });
    layout->addRow(QStringLiteral("UIF Number :"), DBEdit15);
    layout->addRow(
        QString(),
        new QLabel(QStringLiteral("Enter the number provided by the UIF Office, not SARS"), page));
    ComboBox2 = new QComboBox(page);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    for (int suffix = 1; suffix <= 20; ++suffix)
        ComboBox2->addItem(QStringLiteral("%1").arg(suffix, 3, 10, QLatin1Char('0')));
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    layout->addRow(QStringLiteral("Unique Payroll ID :"), ComboBox2);
    layout->addRow(QString(),
                   new QLabel(QStringLiteral("Select a different number for each payroll."), page));
    Label13 = new QLabel(
        QStringLiteral("Name of the UIF DECLARATIONS file that will be created automatically :"),
        page);
    layout->addRow(Label13);
    Edit1 = namedEdit("Edit1", true, page);
    layout->addRow(Edit1);
    Edit21 = namedEdit("Edit21", true, page);
    layout->addRow(QStringLiteral("UIF Email Address :"), Edit21);
    Edit26 = namedEdit("Edit26", false, page);
    Edit26->setText(QStringLiteral("Declarations"));
    layout->addRow(QStringLiteral("Subject :"), Edit26);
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
    Button9 = namedButton(QStringLiteral("Hulp prosedure"), "Button9", page);
    connect(Button9, &QPushButton::clicked, this,
            [this] { opener_.open(QDir(session_.DataRoot).filePath(ProcedureDocumentName)); });
    layout->addWidget(Button9);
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
    connect(build, &QPushButton::clicked, this, [this] { BitBtn9Click(); });
    uifDeclaration->writeFile = [this] { BitBtn4Click(); };

    auto *fields = new QFormLayout;
    DBComboBox5 = creator_.comboBox(QStringLiteral("Indikator"), {"LIVE", "TEST"}, page);
    DBComboBox5->setObjectName(QStringLiteral("DBComboBox5"));
    fields->addRow(QStringLiteral("Select LIVE or TEST"), DBComboBox5);
    Edit4 = namedEdit("Edit4", true, page);
    fields->addRow(QStringLiteral("Previous return"), Edit4);
    fields->addRow(uifMailBox(page));
    layout->addLayout(fields);

    BitBtn4 = namedButton(QString(), "BitBtn4", page);
    BitBtn4->hide();
    connect(BitBtn4, &QPushButton::clicked, this, [this] { runStep([this] { BitBtn4Click(); }); });
    BitBtn5 = namedButton(QStringLiteral("Send E-Mail"), "BitBtn5", page);
    BitBtn12 = namedButton(QStringLiteral("Export To Excel"), "BitBtn12", page);
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(BitBtn12, &QPushButton::clicked, this, [this] { BitBtn12Click(); });
    BitBtn48 = namedButton(QStringLiteral("Preview"), "BitBtn48", page);
    connect(BitBtn48, &QPushButton::clicked, this, [this] { BitBtn48Click(); });
    BitBtn20 = namedButton(QStringLiteral("OLD Send UIF File - do not use"), "BitBtn20", page);
    BitBtn20->hide();
    connect(BitBtn20, &QPushButton::clicked, this,
            [this] { runStep([this] { startUifSender(*launcher, session_.prompt); }); });
    for (QPushButton *unlocked : {BitBtn4, BitBtn5, BitBtn12, BitBtn48, BitBtn20}) {
        unlocked->setEnabled(unlocked == BitBtn4);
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
    Edit23 = namedEdit("Edit23", true, box);
    recipient->addWidget(Edit23);
    BitBtn46 = namedButton(QStringLiteral("Edit"), "BitBtn46", box);
    connect(BitBtn46, &QPushButton::clicked, this, [this] { BitBtn46Click(); });
    recipient->addWidget(BitBtn46);
    BitBtn47 = namedButton(QStringLiteral("Save"), "BitBtn47", box);
    connect(BitBtn47, &QPushButton::clicked, this, [this] { BitBtn47Click(); });
    recipient->addWidget(BitBtn47);
    layout->addRow(QStringLiteral("UIF Email Address"), recipient);
    setRecipientEditable(false);
    Edit24 = namedEdit("Edit24", true, box);
    layout->addRow(QStringLiteral("Sender Email Address"), Edit24);
    layout->addRow(new QLabel(QStringLiteral("Email Subject : Declarations"), box));
    for (const char *note : {"\"Send E-Mail\" is working please use it.",
                             "You should receive a copy of the mail sent.",
                             "If not, contact us to help with the Email setup."})
        layout->addRow(new QLabel(QString::fromLatin1(note), box));
    return box;
}

QWidget *JournalDialog::uifPreviewPage()
{
    TabSheet28 = new QWidget(this);
    auto *layout = new QVBoxLayout(TabSheet28);
    auto *top = new QHBoxLayout;
    Edit25 = namedEdit("Edit25", true, TabSheet28);
    top->addWidget(Edit25);
    BitBtn49 = namedButton(viewUifFileCaption(session_.Eng), "BitBtn49", TabSheet28);
    connect(BitBtn49, &QPushButton::clicked, this, [this] { BitBtn49Click(); });
    top->addWidget(BitBtn49);
    layout->addLayout(top);
    Memo12 = new QPlainTextEdit(TabSheet28);
    Memo12->setObjectName(QStringLiteral("Memo12"));
    Memo12->setReadOnly(true);
    Memo12->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(Memo12);
    return TabSheet28;
}

void JournalDialog::ComboBox2Change()
{
    runStep([this] { Edit1->setText(life_.changeUifSuffix(ComboBox2->currentText())); });
}

// "Bou UIF lêer": Send E-Mail and Preview only for a file the office
// accepts, since no other is written.
void JournalDialog::BitBtn9Click()
{
    UifBuildOutcome outcome = UifBuildOutcome::NotBuilt;
    runStep([this, &outcome] {
        outcome = buildUifDeclaration(session_, uifDeclaration->reportMonthCombo->currentText(),
                                      [this] { return BitBtn4Click(); });
    });
    if (outcome == UifBuildOutcome::NotBuilt)
        return;
    BitBtn5->setEnabled(outcome == UifBuildOutcome::Accepted);
    BitBtn12->setEnabled(true);
    BitBtn48->setEnabled(outcome == UifBuildOutcome::Accepted);
}

// The writer, with what was typed on the pages posted first so that it
// counts; the warnings and the file written are shown on their pages.
UifDeclarationFile JournalDialog::BitBtn4Click()
{
    return writeShown(writeUifDeclaration);
}

UifDeclarationFile JournalDialog::writeShown(const DeclarationWriter &write)
{
    Label13->show();
    Edit1->show();
    company_.post();
    if (data_.payrollCreator.isActive())
        creator_.post();
    const UifDeclarationFile file = write(
        session_, data_, uifDeclaration->reportMonthCombo->currentText(), ComboBox2->currentText());
    Edit1->setText(file.path);
    uifDeclaration->totalsChanged();
    viewFile(Memo1, [this] { return readWarnings(session_.PayrollFolder); });
    if (file.rejected)
        Memo2->clear();
    else
        showDeclarationFile(file.path);
    return file;
}

// "Send E-Mail": the payroll id is kept whatever the send did, the month
// only when the UIF mailbox took the file.
void JournalDialog::BitBtn5Click()
{
    bool sent = false;
    runStep([this, &sent] {
        sent = EmailUIFFile(session_.prompt, *mailTransport, mail_, Edit1->text());
    });
    runStep([this, sent] {
        keepUifSend(session_.PayrollFolder, ComboBox2->currentText(),
                    uifDeclaration->reportMonthCombo->currentText(), sent);
    });
}

// "Export To Excel": any failure says "Error", with its reason below.
void JournalDialog::BitBtn12Click()
{
    try {
        ExportUIFReportToExcel(session_.PayrollFolder, opener_);
    } catch (const std::exception &error) {
        session_.prompt.inform(QStringLiteral("Error\n") + QString::fromUtf8(error.what()));
    }
}

void JournalDialog::BitBtn46Click()
{
    setRecipientEditable(true);
}

// "Save": the recipient as "Emails.ini" now holds it, in both boxes.
void JournalDialog::BitBtn47Click()
{
    runStep([this] {
        mail_.writeUifMailbox(Edit23->text());
        const QString recipient = mail_.uifMailbox();
        Edit21->setText(recipient);
        Edit23->setText(recipient);
    });
    setRecipientEditable(false);
}

void JournalDialog::setRecipientEditable(bool editable)
{
    Edit23->setReadOnly(!editable);
    Edit23->setStyleSheet(editable ? QStringLiteral("QLineEdit { background: white; }")
                                   : QStringLiteral("QLineEdit { background: silver; }"));
    BitBtn46->setEnabled(!editable);
    BitBtn47->setEnabled(editable);
}

void JournalDialog::BitBtn48Click()
{
    PageControl4->setCurrentWidget(TabSheet28);
    BitBtn49Click();
}

void JournalDialog::BitBtn49Click()
{
    const QString name = Edit1->text();
    if (viewFile(Memo12, [this, &name] { return readViewerFile(session_.PayrollFolder, name); }))
        Edit25->setText(name);
}

void JournalDialog::showDeclarationFile(const QString &name)
{
    if (viewFile(Memo2, [this, &name] { return readViewerFile(session_.PayrollFolder, name); }))
        Edit3->setText(name);
}

} // namespace velder
