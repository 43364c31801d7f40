// The pages of the journal dialog, laid out in the order of PageControl3.
#include "returns/journal/journal_dialog.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/navigator_widget.h"
#include "platform/forms/not_built_yet.h"
#include "platform/forms/show_errors.h"
#include "platform/forms/typed_date_edit_gui.h"
#include "platform/i18n/texts.h"
#include "platform/report/report_preview_dialog.h"
#include "payrolls/duplicate_payroll.h"
#include "returns/journal/certificate_confirmation.h"
#include "returns/journal/certificate_lines_page_gui.h"
#include "returns/journal/certificate_process_widget.h"
#include "returns/journal/eti_months_page_gui.h"
#include "returns/journal/journal_documents.h"
#include "returns/journal/namibia_page_gui.h"
#include "returns/journal/periods_page_gui.h"
#include "returns/journal/registration_file_page_gui.h"
#include "returns/journal/sars_file_page_gui.h"
#include "returns/sars/sars_file_run.h"
#include "returns/uif/old_ui19_page_gui.h"
#include "returns/uif/ui19_monthly_page_gui.h"
#include "returns/uif/uif_declaration_pages_gui.h"
#include "returns/uif/uif_figures.h"
#include "returns/uif/uif_name_list_page_gui.h"
#include "returns/uif/work_schedule_page_gui.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velder {

namespace {

// The company record's fields on "Creator info" with their SARS labels.
const struct {
    const char *field;
    const char *label;
} CompanyFields[] = {
    {"FirmaNaam", "2010: Name of company"},
    {"LBSnommer", "2020 : PAYE number"},
    {"SDLRefNo", "2022 : SDL Reference number"},
    {"UIFRefNo", "2024 : UIF Reference number"},
    {"TradeClass", "2035 : Trade Classification"},
    {"Surname", "2036 : Contact person's surname"},
    {"Diplomatiek", "Diplomatiek"},
    {"Position", "2038 : Contact person's position in firm"},
    {"Faks", "2039 :Office Fax"},
    {"Fax", "2040 : Contact person's cell number"},
    {"ComplexNo", "2061:Complex Nr"},
    {"Complex", "2062:Complex Name"},
    {"Adreslyn1", "2063:Streetnr"},
    {"Adreslyn2", "2064:Street"},
    {"Adreslyn3", "2065:Suburb"},
    {"Adreslyn4", "2066:City"},
    {"Poskode", "2080:Postal code"},
    {"SIC", "2082 : Employer Industry Classification code"},
};

QPushButton *button(const QString &caption, const char *name, QWidget *parent)
{
    auto *pushButton = new QPushButton(caption, parent);
    pushButton->setObjectName(QString::fromLatin1(name));
    return pushButton;
}

QLabel *label(const QString &text, const char *name, QWidget *parent)
{
    auto *shown = new QLabel(text, parent);
    shown->setObjectName(QString::fromLatin1(name));
    return shown;
}

QPlainTextEdit *viewerMemo(const char *name, QWidget *parent)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    return memo;
}

NavigatorWidget *postingNavigator(FieldEditors &editors, QWidget *parent)
{
    auto *navigator = new NavigatorWidget(
        {NavigatorButton::First, NavigatorButton::Post, NavigatorButton::Cancel}, parent);
    navigator->onPress(NavigatorButton::First, [&editors] { editors.first(); });
    navigator->onPress(NavigatorButton::Post, [&editors] { editors.post(); });
    navigator->onPress(NavigatorButton::Cancel, [&editors] { editors.cancel(); });
    return navigator;
}

} // namespace

QWidget *JournalDialog::notBuiltPage(const QString &caption)
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(notBuiltYetText(caption), page));
    layout->addStretch();
    return page;
}

QTabWidget *JournalDialog::pageControl(const QString &name, const QStringList &notBuilt)
{
    auto *pages = new QTabWidget(this);
    pages->setObjectName(name);
    for (const QString &caption : notBuilt)
        pages->addTab(notBuiltPage(caption), caption);
    return pages;
}

QWidget *JournalDialog::procedurePage()
{
    auto *page = new QWidget(this);
    auto *layout = new QGridLayout(page);
    const auto documents = procedureDocuments();
    const int rows = static_cast<int>((documents.size() + 1) / 2);
    int index = 0;
    for (const ProcedureDocument &document : documents) {
        QPushButton *open = button(QString::fromLatin1(document.caption), document.button, page);
        connect(open, &QPushButton::clicked, this,
                [this, &document] { openProcedureDocument(opener_, session_.DataRoot, document); });
        layout->addWidget(open, index % rows, index / rows);
        ++index;
    }
    int row = rows;
    BitBtn7 = button(QStringLiteral("Clear Warnings"), "BitBtn7", page);
    connect(BitBtn7, &QPushButton::clicked, this,
            [this] { viewFile(Memo1, [this] { return readWarnings(session_.PayrollFolder); }); });
    layout->addWidget(BitBtn7, row++, 0);
    layout->addWidget(label(QStringLiteral("NOTE : If the buttons above do not open the requested "
                                           "file, please find the pdf version in the Lone folder, "
                                           "example : c:\\v_lone"),
                            "Label76", page),
                      row++, 0, 1, 2);
    RichEdit1 = viewerMemo("RichEdit1", page);
    RichEdit1->hide();
    layout->addWidget(RichEdit1, row, 0, 1, 2);
    return page;
}

QWidget *JournalDialog::duplicatePage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    const struct {
        const char *name;
        const char *caption;
        Irp5Month month;
    } buttons[] = {{"Button13", "Create Duplicate Payroll for End of August", Irp5Month::August},
                   {"Button14", "Create Duplicate Payroll for End of February",
                    Irp5Month::February}};
    for (const auto &entry : buttons) {
        QPushButton *duplicate = button(QString::fromLatin1(entry.caption), entry.name, page);
        const Irp5Month month = entry.month;
        // The views were closed for the copy: the payroll is closed after the dialog.
        connect(duplicate, &QPushButton::clicked, this, [this, month] {
            confirmDuplicatePayroll(session_, data_, month);
            if (session_.ExitPayRoll)
                accept();
        });
        layout->addWidget(duplicate);
    }
    layout->addStretch();
    return page;
}

QWidget *JournalDialog::creatorPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QFormLayout(page);
    layout->addRow(QStringLiteral("2025 : Contact person's name"),
                   creator_.lineEdit(QStringLiteral("Kontakpersoon"), page));
    layout->addRow(QStringLiteral("2026 :Office Landline"),
                   creator_.lineEdit(QStringLiteral("Telefoon"), page));
    layout->addRow(label(QStringLiteral("Generasie nommer"), "Label19", page),
                   creator_.display(QStringLiteral("Generasie"), page));
    layout->addRow(
        label(QStringLiteral("Datum waarop SARS lêer laaste geskep is"), "Label18", page),
        creator_.dateEdit(QStringLiteral("Datum"), page));
    QPlainTextEdit *history = creator_.memo(QStringLiteral("GenerasieRekord"), page);
    history->setReadOnly(true);
    layout->addRow(label(QStringLiteral("Generasie nommer geskiedenis"), "Label25", page), history);
    layout->addRow(postingNavigator(company_, page));
    for (const auto &entry : CompanyFields)
        layout->addRow(QString::fromLatin1(entry.label),
                       company_.lineEdit(QString::fromLatin1(entry.field), page));
    layout->addRow(QStringLiteral("2037 :Diplomatic indemnity"), diplomaticIndemnity(page));
    layout->addRow(QStringLiteral("2081 : Country Code"),
                   new QLabel(QStringLiteral("(ZA for South Africa)"), page));
    layout->addRow(QString(), new QLabel(QStringLiteral("Use the 5-digit sub-class"), page));
    SpeedButton3 = button(pick(session_.Eng, QStringLiteral("Druk sertifikate"),
                               QStringLiteral("Print certificates")),
                          "SpeedButton3", page);
    SpeedButton3->hide();
    connect(SpeedButton3, &QPushButton::clicked, this,
            [this] { runStep([this] { confirmCertificates(data_, CertificateUse::Print); }); });
    layout->addRow(SpeedButton3);
    return page;
}

// The field with its "i" button, which shows and hides the help box Memo11
// below them.
QWidget *JournalDialog::diplomaticIndemnity(QWidget *page)
{
    auto *box = new QWidget(page);
    auto *layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(company_.comboBox(QStringLiteral("Diplomatic"), {"Y", "N"}, box), 0, 0);
    QPushButton *information = button(QStringLiteral("i"), "BitBtn45", box);
    information->setToolTip(QStringLiteral("More information on daily worked hours"));
    layout->addWidget(information, 0, 1);
    QPlainTextEdit *help = viewerMemo("Memo11", box);
    help->setPlainText(QStringLiteral("HULP SKERM\n\n\nDIPLOMATIEKE VRYWARING\n"
                                      "Sien werknemersbelasting IRP 10(a)"));
    help->hide();
    layout->addWidget(help, 1, 0, 1, 2);
    connect(information, &QPushButton::clicked, help,
            [help] { help->setHidden(!help->isHidden()); });
    return box;
}

QWidget *JournalDialog::certificatePage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    PageControl5 = pageControl(QStringLiteral("PageControl5"), {});
    PageControl5->addTab(taxPeriodPage(), QStringLiteral("Tax Period"));
    auto *process = new CertificateProcessWidget(
        session_, data_, life_.returnState, [this] { return selectedReconPeriod(); },
        [this] { viewFile(Memo1, [this] { return readWarnings(session_.PayrollFolder); }); }, page);
    processPage = process;
    connect(process->SpeedButton5, &QPushButton::clicked, this,
            &JournalDialog::SpeedButton5Click);
    PageControl5->addTab(process, QStringLiteral("Process and Recon"));
    Edit15 = new QLineEdit(DefaultMinimumWage, this);
    Edit15->setObjectName(QStringLiteral("Edit15"));
    const auto showFiles = [this](const QString &log, const QString &file) {
        Memo1->clear();
        Memo2->clear();
        Memo1->setPlainText(readViewerFile(session_.PayrollFolder, log));
        if (file.isEmpty()) {
            PageControl3->setCurrentIndex(WarningsPage);
            return;
        }
        Memo2->setPlainText(readViewerFile(session_.PayrollFolder, file));
    };
    sarsFilePage = new SarsFilePage(
        session_, data_, life_.returnState, company_, creator_,
        [this] { return selectedReconPeriod(); }, [this] { return Edit15->text(); },
        showFiles,
        page);
    Edit16 = sarsFilePage->Edit16;
    PageControl5->addTab(sarsFilePage, QStringLiteral("Create SARS File"));
    registrationFilePage = new RegistrationFilePage(
        session_, data_, company_, creator_, [this] { return selectedReconPeriod(); }, showFiles,
        page);
    PageControl5->addTab(registrationFilePage, QStringLiteral("ITReg"));
    layout->addWidget(PageControl5);

    PageControl2 = pageControl(QStringLiteral("PageControl2"), {});
    certificateLines = new CertificateLinesPage(session_, data_, opener_, page);
    for (QPushButton *changesLines :
         {process->SpeedButton11, process->SpeedButton6, process->SpeedButton2})
        connect(changesLines, &QPushButton::clicked, certificateLines,
                &CertificateLinesPage::showLines);
    PageControl2->addTab(certificateLines, QStringLiteral("Certificate"));
    PageControl2->addTab(etiPage(), QStringLiteral("ETI"));
    PageControl2->addTab(namibiaPage(), QStringLiteral("Namibia"));
    PageControl2->addTab(NamibiaPage::helpPage(this), QStringLiteral("Namibia Help"));
    layout->addWidget(PageControl2);
    // the pages the dialog was designed on; the entries choose their own
    PageControl5->setCurrentIndex(3);
    PageControl2->setCurrentIndex(2);
    return page;
}

// The ETI page: the minimum wage the SARS file's 7003 lines carry and the
// pay-sheet employee's ETI months.
QWidget *JournalDialog::etiPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QFormLayout(page);
    layout->addRow(QStringLiteral("Minimum Wage pm"), Edit15);
    etiMonthsPage = new EtiMonthsPage(session_, data_, opener_, page);
    layout->addRow(etiMonthsPage);
    return page;
}

QWidget *JournalDialog::taxPeriodPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QGridLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("2031 : Period of Reconciliation"), page), 0, 0);
    ComboBox3 = new QComboBox(page);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->addItems(reconciliationPeriods());
    ComboBox3->setMaxVisibleItems(10);
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, [this] { reconPeriodChanged(); });
    layout->addWidget(ComboBox3, 0, 1);
    Label7 = label(QString(), "Label7", page);
    layout->addWidget(Label7, 0, 2);

    layout->addWidget(new QLabel(QStringLiteral("2030 : Select Tax Year "), page), 1, 0);
    DBComboBox7 = company_.comboBox(QStringLiteral("Belastingjaar"),
                                    {"2022", "2023", "2024", "2025", "2026", "2027"}, page);
    connect(DBComboBox7, &QComboBox::activated, this, [this] { taxYearChanged(); });
    layout->addWidget(DBComboBox7, 1, 1);
    layout->addWidget(postingNavigator(company_, page), 1, 2);

    layout->addWidget(label(QStringLiteral("First day of tax period"), "Label22", page), 2, 0);
    DBEdit17 = creator_.display(QStringLiteral("FindatumEerste"), page);
    layout->addWidget(DBEdit17, 2, 1);
    layout->addWidget(postingNavigator(creator_, page), 2, 2);
    layout->addWidget(label(QStringLiteral("Last day of tax period"), "Label23", page), 3, 0);
    DBEdit18 = creator_.display(QStringLiteral("FindatumLaaste"), page);
    PopupMenu3 = new QMenu(DBEdit18);
    PopupMenu3->addAction(QStringLiteral("Set Period for Aug 2013"), this, [this] {
        runStep([this] { setPeriodForAugust2013(data_.payrollCreator); });
        creator_.read();
    });
    DBEdit18->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBEdit18, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu3->popup(DBEdit18->mapToGlobal(at)); });
    layout->addWidget(DBEdit18, 3, 1);

    layout->addWidget(label(QStringLiteral("Ensure First and Last Day of Tax Period is correct :"),
                            "Label21", page),
                      4, 0, 1, 2);
    Button1 = button(QStringLiteral("Change TaxPeriod"), "Button1", page);
    connect(Button1, &QPushButton::clicked, this, [this] { taxYearChanged(); });
    layout->addWidget(Button1, 5, 0);
    Button7 =
        button(QStringLiteral("Change Last Day to End of August of AUG RETURN"), "Button7", page);
    Button7->setEnabled(false); // run by the tax-year change only
    layout->addWidget(Button7, 5, 1);
    QLabel *hint = new QLabel(QStringLiteral("Select 2027 for Aug 2026 and Feb2027"), page);
    hint->hide();
    layout->addWidget(hint, 6, 0);
    layout->setRowStretch(7, 1);
    return page;
}

QWidget *JournalDialog::namibiaPage()
{
    previewCertificates = [this](const PositionedDocument &document) {
        previewPositioned(document, session_.prompt, this);
    };
    namibia = new NamibiaPage(
        session_, data_, [this](const PositionedDocument &document) { previewCertificates(document); },
        this);
    Button4 = namibia->Button4;
    return namibia;
}

QWidget *JournalDialog::uifPage()
{
    uifDeclaration =
        new UifDeclarationPages(session_, data_, opener_, life_.uifMoreThanOneMonth, this);
    PageControl4 = pageControl(QStringLiteral("PageControl4"), {});
    PageControl4->addTab(uifOfficePage(), QStringLiteral("UIF Office Details"));
    PageControl4->addTab(uifEmployerPage(), QStringLiteral("Employer UIF Details"));
    PageControl4->addTab(uifProcedurePage(), QStringLiteral("Procedure"));
    PageControl4->addTab(uifFilePage(), QStringLiteral("Create and Send UIF File"));
    PageControl4->addTab(uifDeclaration->reportsPage(), QStringLiteral("Other UIF Reports"));
    PageControl4->addTab(uifPreviewPage(), QStringLiteral("UIF Text File Preview"));

    PageControl1 = pageControl(QStringLiteral("PageControl1"), {});
    TabSheet1 = new UifNameListPage(session_, data_, this);
    connect(TabSheet1->closeButton, &QPushButton::clicked, this, &QDialog::accept);
    PageControl1->addTab(TabSheet1, QStringLiteral("Naamlys"));
    PageControl1->addTab(PageControl4, QStringLiteral("UIFDeclaration"));
    oldUi19Page = new OldUi19Page(session_, data_, this);
    PageControl1->addTab(oldUi19Page, QStringLiteral("Old UI19a Report"));
    ui19Page = new Ui19MonthlyPage(session_, data_, life_.uifMoreThanOneMonth, this);
    ui19Page->checkMonthPeriods = [this] { CheckMonthPeriods(); };
    ui19Page->showCeiling = [this](Money ceiling) {
        uifDeclaration->ceilingEdit->setText(ceilingText(ceiling));
    };
    PageControl1->addTab(ui19Page, QStringLiteral("UI19 Monthly Report"));
    workSchedulePage = new WorkSchedulePage(session_, data_, life_.uifMoreThanOneMonth, this);
    workSchedulePage->checkMonthPeriods = ui19Page->checkMonthPeriods;
    workSchedulePage->showCeiling = ui19Page->showCeiling;
    oldUi19Page->showCeiling = ui19Page->showCeiling;
    PageControl1->addTab(workSchedulePage, QStringLiteral("Workschedule"));
    periodsPage = new PeriodsPage(session_, this);
    PageControl1->addTab(periodsPage, QStringLiteral("Periods"));
    PageControl1->setTabVisible(2, false); // "Old UI19a Report"
    PageControl4->setCurrentIndex(3);
    return PageControl1;
}

QWidget *JournalDialog::warningsPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    Memo1 = viewerMemo("Memo1", page);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(Memo1);
    return page;
}

QWidget *JournalDialog::textFilesPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QGridLayout(page);
    layout->addWidget(
        new QLabel(pick(session_.Eng, QStringLiteral("Lêernaam"), QStringLiteral("File name")),
                   page),
        0, 0);
    Edit3 = new QLineEdit(page);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    layout->addWidget(Edit3, 0, 1);
    BitBtn8 = button(
        pick(session_.Eng, QStringLiteral("Besigtig IRP5 lêer"), QStringLiteral("View IRP5 file")),
        "BitBtn8", page);
    connect(BitBtn8, &QPushButton::clicked, this, [this] {
        viewFile(Memo2, [this] { return readViewerFile(session_.PayrollFolder, Edit3->text()); });
    });
    layout->addWidget(BitBtn8, 0, 2);
    BitBtn10 = button(viewUifFileCaption(session_.Eng), "BitBtn10", page);
    connect(BitBtn10, &QPushButton::clicked, this, [this] { showDeclarationFile(Edit1->text()); });
    layout->addWidget(BitBtn10, 0, 3);
    Memo2 = viewerMemo("Memo2", page);
    layout->addWidget(Memo2, 1, 0, 1, 4);
    return page;
}

} // namespace velder
