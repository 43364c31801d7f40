// The pages of the journal dialog, laid out in the order of pageTabs.
#include "returns/journal/journal_dialog.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payrolls/create/duplicate_payroll.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/pieces/not_built_yet.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"
#include "platform/report/report_preview_dialog.h"
#include "platform/taxtables/tax_table.h"
#include "returns/certificates/certificate_confirmation.h"
#include "returns/certificates/certificate_lines_page_gui.h"
#include "returns/certificates/certificate_process_widget.h"
#include "returns/certificates/eti_months_page_gui.h"
#include "returns/journal/journal_documents.h"
#include "returns/journal/periods_page_gui.h"
#include "returns/journal/registration_file_page_gui.h"
#include "returns/journal/sars_file_page_gui.h"
#include "returns/namibia/namibia_page_gui.h"
#include "returns/sars/sars_file_run.h"
#include "returns/uif/declaration/uif_declaration_pages_gui.h"
#include "returns/uif/namelist/uif_name_list_page_gui.h"
#include "returns/uif/ui19/old_ui19_page_gui.h"
#include "returns/uif/ui19/ui19_monthly_page_gui.h"
#include "returns/uif/uif_figures.h"
#include "returns/uif/workschedule/work_schedule_page_gui.h"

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
                [this, &document] { openProcedureDocument(opener_, session_.dataRoot, document); });
        layout->addWidget(open, index % rows, index / rows);
        ++index;
    }
    int row = rows;
    clearWarningsButton = button(QStringLiteral("Clear Warnings"), "clearWarningsButton", page);
    connect(clearWarningsButton, &QPushButton::clicked, this, [this] {
        viewFile(warningsMemo, [this] { return readWarnings(session_.payrollFolder); });
    });
    layout->addWidget(clearWarningsButton, row++, 0);
    layout->addWidget(label(QStringLiteral("NOTE : If the buttons above do not open the requested "
                                           "file, please find the pdf version in the Lone folder, "
                                           "example : c:\\v_lone"),
                            "procedureNoteLabel", page),
                      row++, 0, 1, 2);
    helpMemo = viewerMemo("helpMemo", page);
    helpMemo->hide();
    layout->addWidget(helpMemo, row, 0, 1, 2);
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
    } buttons[] = {
        {"duplicateAugustButton", "Create Duplicate Payroll for End of August", Irp5Month::August},
        {"duplicateFebruaryButton", "Create Duplicate Payroll for End of February",
         Irp5Month::February}};
    for (const auto &entry : buttons) {
        QPushButton *duplicate = button(QString::fromLatin1(entry.caption), entry.name, page);
        const Irp5Month month = entry.month;
        // The views were closed for the copy: the payroll is closed after the dialog.
        connect(duplicate, &QPushButton::clicked, this, [this, month] {
            confirmDuplicatePayroll(session_, data_, month);
            if (session_.exitPayroll)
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
    layout->addRow(label(QStringLiteral("Generasie nommer"), "generationLabel", page),
                   creator_.display(QStringLiteral("Generasie"), page));
    layout->addRow(
        label(QStringLiteral("Datum waarop SARS lêer laaste geskep is"), "creationDateLabel", page),
        creator_.dateEdit(QStringLiteral("Datum"), page));
    QPlainTextEdit *history = creator_.memo(QStringLiteral("GenerasieRekord"), page);
    history->setReadOnly(true);
    layout->addRow(
        label(QStringLiteral("Generasie nommer geskiedenis"), "generationHistoryLabel", page),
        history);
    layout->addRow(postingNavigator(company_, page));
    for (const auto &entry : CompanyFields)
        layout->addRow(QString::fromLatin1(entry.label),
                       company_.lineEdit(QString::fromLatin1(entry.field), page));
    layout->addRow(QStringLiteral("2037 :Diplomatic indemnity"), diplomaticIndemnity(page));
    layout->addRow(QStringLiteral("2081 : Country Code"),
                   new QLabel(QStringLiteral("(ZA for South Africa)"), page));
    layout->addRow(QString(), new QLabel(QStringLiteral("Use the 5-digit sub-class"), page));
    printCertificatesButton = button(pick(session_.english, QStringLiteral("Druk sertifikate"),
                                          QStringLiteral("Print certificates")),
                                     "printCertificatesButton", page);
    printCertificatesButton->hide();
    connect(printCertificatesButton, &QPushButton::clicked, this,
            [this] { runStep([this] { confirmCertificates(data_, CertificateUse::Print); }); });
    layout->addRow(printCertificatesButton);
    return page;
}

// The field with its "i" button, which shows and hides the help box diplomaticHelpMemo
// below them.
QWidget *JournalDialog::diplomaticIndemnity(QWidget *page)
{
    auto *box = new QWidget(page);
    auto *layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(company_.comboBox(QStringLiteral("Diplomatic"), {"Y", "N"}, box), 0, 0);
    QPushButton *information = button(QStringLiteral("i"), "diplomaticInfoButton", box);
    information->setToolTip(QStringLiteral("More information on daily worked hours"));
    layout->addWidget(information, 0, 1);
    QPlainTextEdit *help = viewerMemo("diplomaticHelpMemo", box);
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
    irp5StepTabs = pageControl(QStringLiteral("irp5StepTabs"), {});
    irp5StepTabs->addTab(taxPeriodPage(), QStringLiteral("Tax Period"));
    auto *process = new CertificateProcessWidget(
        session_, data_, life_.returnState, [this] { return selectedReconPeriod(); },
        [this] { viewFile(warningsMemo, [this] { return readWarnings(session_.payrollFolder); }); },
        page);
    processPage = process;
    connect(process->reconciliationButton, &QPushButton::clicked, this,
            &JournalDialog::showReconciliation);
    irp5StepTabs->addTab(process, QStringLiteral("Process and Recon"));
    minimumWageEdit = new QLineEdit(DefaultMinimumWage, this);
    minimumWageEdit->setObjectName(QStringLiteral("minimumWageEdit"));
    const auto showFiles = [this](const QString &log, const QString &file) {
        warningsMemo->clear();
        textFileMemo->clear();
        warningsMemo->setPlainText(readViewerFile(session_.payrollFolder, log));
        if (file.isEmpty()) {
            pageTabs->setCurrentIndex(WarningsPage);
            return;
        }
        textFileMemo->setPlainText(readViewerFile(session_.payrollFolder, file));
    };
    sarsFilePage = new SarsFilePage(
        session_, data_, life_.returnState, company_, creator_,
        [this] { return selectedReconPeriod(); }, [this] { return minimumWageEdit->text(); },
        showFiles, page);
    sarsFileNameEdit = sarsFilePage->fileNameEdit;
    irp5StepTabs->addTab(sarsFilePage, QStringLiteral("Create SARS File"));
    registrationFilePage = new RegistrationFilePage(
        session_, data_, company_, creator_, [this] { return selectedReconPeriod(); }, showFiles,
        page);
    irp5StepTabs->addTab(registrationFilePage, QStringLiteral("ITReg"));
    layout->addWidget(irp5StepTabs);

    irp5DetailTabs = pageControl(QStringLiteral("irp5DetailTabs"), {});
    certificateLines = new CertificateLinesPage(session_, data_, opener_, page);
    for (QPushButton *changesLines :
         {process->rebuildPaySheetButton, process->processHistoryButton, process->onePassButton})
        connect(changesLines, &QPushButton::clicked, certificateLines,
                &CertificateLinesPage::showLines);
    irp5DetailTabs->addTab(certificateLines, QStringLiteral("Certificate"));
    irp5DetailTabs->addTab(etiPage(), QStringLiteral("ETI"));
    irp5DetailTabs->addTab(namibiaPage(), QStringLiteral("Namibia"));
    irp5DetailTabs->addTab(NamibiaPage::helpPage(this), QStringLiteral("Namibia Help"));
    layout->addWidget(irp5DetailTabs);
    // the pages the dialog was designed on; the entries choose their own
    irp5StepTabs->setCurrentIndex(3);
    irp5DetailTabs->setCurrentIndex(2);
    return page;
}

// The ETI page: the minimum wage the SARS file's 7003 lines carry and the
// pay-sheet employee's ETI months.
QWidget *JournalDialog::etiPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QFormLayout(page);
    layout->addRow(QStringLiteral("Minimum Wage pm"), minimumWageEdit);
    etiMonthsPage = new EtiMonthsPage(session_, data_, opener_, page);
    layout->addRow(etiMonthsPage);
    return page;
}

QWidget *JournalDialog::taxPeriodPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QGridLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("2031 : Period of Reconciliation"), page), 0, 0);
    reconPeriodBox = new QComboBox(page);
    reconPeriodBox->setObjectName(QStringLiteral("reconPeriodBox"));
    reconPeriodBox->addItems(reconciliationPeriods());
    reconPeriodBox->setMaxVisibleItems(10);
    connect(reconPeriodBox, &QComboBox::currentIndexChanged, this,
            [this] { reconPeriodChanged(); });
    layout->addWidget(reconPeriodBox, 0, 1);
    returnNameLabel = label(QString(), "returnNameLabel", page);
    layout->addWidget(returnNameLabel, 0, 2);

    layout->addWidget(new QLabel(QStringLiteral("2030 : Select Tax Year "), page), 1, 0);
    taxYearBox = company_.comboBox(QStringLiteral("Belastingjaar"), taxYearChoices(), page);
    connect(taxYearBox, &QComboBox::activated, this, [this] { taxYearChanged(); });
    layout->addWidget(taxYearBox, 1, 1);
    layout->addWidget(postingNavigator(company_, page), 1, 2);

    layout->addWidget(label(QStringLiteral("First day of tax period"), "firstDayLabel", page), 2,
                      0);
    firstDayDisplay = creator_.display(QStringLiteral("FindatumEerste"), page);
    layout->addWidget(firstDayDisplay, 2, 1);
    layout->addWidget(postingNavigator(creator_, page), 2, 2);
    layout->addWidget(label(QStringLiteral("Last day of tax period"), "lastDayLabel", page), 3, 0);
    lastDayDisplay = creator_.display(QStringLiteral("FindatumLaaste"), page);
    lastDayMenu = new QMenu(lastDayDisplay);
    lastDayMenu->addAction(QStringLiteral("Set Period for Aug 2013"), this, [this] {
        runStep([this] { setPeriodForAugust2013(data_.payrollCreator); });
        creator_.read();
    });
    lastDayDisplay->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lastDayDisplay, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { lastDayMenu->popup(lastDayDisplay->mapToGlobal(at)); });
    layout->addWidget(lastDayDisplay, 3, 1);

    layout->addWidget(label(QStringLiteral("Ensure First and Last Day of Tax Period is correct :"),
                            "checkTaxPeriodLabel", page),
                      4, 0, 1, 2);
    changeTaxPeriodButton =
        button(QStringLiteral("Change TaxPeriod"), "changeTaxPeriodButton", page);
    connect(changeTaxPeriodButton, &QPushButton::clicked, this, [this] { taxYearChanged(); });
    layout->addWidget(changeTaxPeriodButton, 5, 0);
    endOfAugustButton = button(QStringLiteral("Change Last Day to End of August of AUG RETURN"),
                               "endOfAugustButton", page);
    endOfAugustButton->setEnabled(false); // run by the tax-year change only
    layout->addWidget(endOfAugustButton, 5, 1);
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
        session_, data_,
        [this](const PositionedDocument &document) { previewCertificates(document); }, this);
    namibiaMedicalAidButton = namibia->medicalAidCertificatesButton;
    return namibia;
}

QWidget *JournalDialog::uifPage()
{
    uifDeclaration =
        new UifDeclarationPages(session_, data_, opener_, life_.uifMoreThanOneMonth, this);
    uifDeclarationTabs = pageControl(QStringLiteral("uifDeclarationTabs"), {});
    uifDeclarationTabs->addTab(uifOfficePage(), QStringLiteral("UIF Office Details"));
    uifDeclarationTabs->addTab(uifEmployerPage(), QStringLiteral("Employer UIF Details"));
    uifDeclarationTabs->addTab(uifProcedurePage(), QStringLiteral("Procedure"));
    uifDeclarationTabs->addTab(uifFilePage(), QStringLiteral("Create and Send UIF File"));
    uifDeclarationTabs->addTab(uifDeclaration->reportsPage(), QStringLiteral("Other UIF Reports"));
    uifDeclarationTabs->addTab(uifPreviewPage(), QStringLiteral("UIF Text File Preview"));

    uifTabs = pageControl(QStringLiteral("uifTabs"), {});
    nameListPage = new UifNameListPage(session_, data_, this);
    connect(nameListPage->closeButton, &QPushButton::clicked, this, &QDialog::accept);
    uifTabs->addTab(nameListPage, QStringLiteral("Naamlys"));
    uifTabs->addTab(uifDeclarationTabs, QStringLiteral("UIFDeclaration"));
    oldUi19Page = new OldUi19Page(session_, data_, this);
    uifTabs->addTab(oldUi19Page, QStringLiteral("Old UI19a Report"));
    ui19Page = new Ui19MonthlyPage(session_, data_, life_.uifMoreThanOneMonth, this);
    ui19Page->checkMonthPeriods = [this] { checkMonthPeriods(); };
    ui19Page->showCeiling = [this](Money ceiling) {
        uifDeclaration->ceilingEdit->setText(ceilingText(ceiling));
    };
    uifTabs->addTab(ui19Page, QStringLiteral("UI19 Monthly Report"));
    workSchedulePage = new WorkSchedulePage(session_, data_, life_.uifMoreThanOneMonth, this);
    workSchedulePage->checkMonthPeriods = ui19Page->checkMonthPeriods;
    workSchedulePage->showCeiling = ui19Page->showCeiling;
    oldUi19Page->showCeiling = ui19Page->showCeiling;
    uifTabs->addTab(workSchedulePage, QStringLiteral("Workschedule"));
    periodsPage = new PeriodsPage(session_, this);
    uifTabs->addTab(periodsPage, QStringLiteral("Periods"));
    uifTabs->setTabVisible(2, false); // "Old UI19a Report"
    uifDeclarationTabs->setCurrentIndex(3);
    return uifTabs;
}

QWidget *JournalDialog::warningsPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    warningsMemo = viewerMemo("warningsMemo", page);
    warningsMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    warningsMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(warningsMemo);
    return page;
}

QWidget *JournalDialog::textFilesPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QGridLayout(page);
    layout->addWidget(
        new QLabel(pick(session_.english, QStringLiteral("Lêernaam"), QStringLiteral("File name")),
                   page),
        0, 0);
    textFileEdit = new QLineEdit(page);
    textFileEdit->setObjectName(QStringLiteral("textFileEdit"));
    layout->addWidget(textFileEdit, 0, 1);
    viewIrp5FileButton = button(pick(session_.english, QStringLiteral("Besigtig IRP5 lêer"),
                                     QStringLiteral("View IRP5 file")),
                                "viewIrp5FileButton", page);
    connect(viewIrp5FileButton, &QPushButton::clicked, this, [this] {
        viewFile(textFileMemo,
                 [this] { return readViewerFile(session_.payrollFolder, textFileEdit->text()); });
    });
    layout->addWidget(viewIrp5FileButton, 0, 2);
    viewUifFileButton = button(viewUifFileCaption(session_.english), "viewUifFileButton", page);
    connect(viewUifFileButton, &QPushButton::clicked, this,
            [this] { showDeclarationFile(uifFileEdit->text()); });
    layout->addWidget(viewUifFileButton, 0, 3);
    textFileMemo = viewerMemo("textFileMemo", page);
    layout->addWidget(textFileMemo, 1, 0, 1, 4);
    return page;
}

} // namespace velder
