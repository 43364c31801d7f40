// The ETI form's life, its top panel and the commands it runs itself.
#include "incentives/etiform/eti_form.h"

#include "core/help_links.h"
#include "core/session.h"
#include "data/data_module.h"
#include "incentives/etiform/eti_hidden_commands.h"
#include "incentives/etiform/eti_month_marks.h"
#include "incentives/etiposting/eti_acceptance.h"
#include "incentives/etiposting/eti_posting.h"
#include "incentives/etiposting/eti_processing.h"
#include "incentives/etipreparation/eti_preparation.h"
#include "incentives/etipreparation/eti_service_dates.h"
#include "incentives/etipreparation/eti_working_tables.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/launcher/document_opener.h"
#include "platform/prompt/prompt.h"
#include "setup/payrules/line_one_pay.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velder {

EtiForm::EtiForm(Session &session, DataModule &data, DocumentOpener &opener, QWidget *parent)
    : QDialog(parent), session_(session), data_(data), opener_(opener)
{
    setWindowTitle(QStringLiteral("ETI Monthly distribution"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildTopPanel());
    buildPages();
    layout->addWidget(pageTabs, 1);
    buildMenus();
    // Set up once, as the form is made.
    pageTabs->setTabVisible(pageTabs->indexOf(noticeTab), false);
    showingErrors(session_.prompt, [this] {
        processTaxYearButton->setText(processEtiCaption());
        minimumWageEdit->setText(readMinWage(session_.payrollFolder));
    });
    resize(1100, 720);
}

EtiForm::~EtiForm() = default;

QWidget *EtiForm::buildTopPanel()
{
    auto *panel = new QWidget(this);
    followProcedureLabel =
        new QLabel(QStringLiteral("Please follow the steps in the sequence as described in "
                                  "the tab \"PROCEDURE\""),
                   panel);
    checkPeriodsLabel =
        new QLabel(QStringLiteral("Please check correctness of the Start- and End Period "
                                  "numbers for each month number in the \"Personal File "
                                  "Summary\" page below. Please contact us if not."),
                   panel);
    checkPeriodsLabel->setWordWrap(true);
    minimumWageEdit = new QLineEdit(panel);
    minimumWageEdit->setObjectName(QStringLiteral("minimumWageEdit"));
    employeeNavigator = new NavigatorWidget({NavigatorButton::First, NavigatorButton::Prior,
                                             NavigatorButton::Next, NavigatorButton::Last},
                                            panel);
    const std::pair<NavigatorButton, void (Table::*)()> moves[] = {
        {NavigatorButton::First, &Table::first},
        {NavigatorButton::Prior, &Table::prior},
        {NavigatorButton::Next, &Table::next},
        {NavigatorButton::Last, &Table::last},
    };
    for (const auto &[which, move] : moves)
        employeeNavigator->onPress(which, [this, move = move] {
            run([this, move = move] { (data_.employees.*move)(); });
        });
    employeeNumberEdit = new QLineEdit(panel);
    employeeNameEdit = new QLineEdit(panel);
    for (QLineEdit *box : {employeeNumberEdit, employeeNameEdit})
        box->setReadOnly(true);
    disableWithoutIdButton = button(QStringLiteral("disableWithoutIdButton"),
                                    QStringLiteral("Disable ETI for workers with no ID"));
    prepareButton = button(QStringLiteral("prepareButton"), QStringLiteral("Prepare ETI data"));
    prepareButton->setStyleSheet(QStringLiteral("background: lime;"));
    processTaxYearButton = button(QStringLiteral("processTaxYearButton"), QString());
    processTaxYearButton->setStyleSheet(QStringLiteral("background: yellow;"));
    resetButton = button(QStringLiteral("resetButton"), QStringLiteral("Reset"));
    resetButton->setToolTip(QStringLiteral("Create new working tables"));
    ignoreHoursButton =
        button(QStringLiteral("ignoreHoursButton"), QStringLiteral("Ignore Working Hrs"));
    helpFileButton = button(QStringLiteral("helpFileButton"), QStringLiteral("Help file"));
    progressLabel = new QLabel(QStringLiteral("Progress indicator"), panel);
    progressBar = new QProgressBar(panel);
    for (QWidget *hidden :
         {static_cast<QWidget *>(resetButton), static_cast<QWidget *>(ignoreHoursButton),
          static_cast<QWidget *>(helpFileButton), static_cast<QWidget *>(progressLabel),
          static_cast<QWidget *>(progressBar)})
        hidden->setVisible(false);
    connect(disableWithoutIdButton, &QPushButton::clicked, this, &EtiForm::disableEtiWithoutId);
    connect(prepareButton, &QPushButton::clicked, this, &EtiForm::prepareEtiData);
    connect(processTaxYearButton, &QPushButton::clicked, this,
            [this] { runRuleSet(etiCurrentRuleSet()); });
    connect(resetButton, &QPushButton::clicked, this, &EtiForm::resetWorkingTables);
    connect(ignoreHoursButton, &QPushButton::clicked, this, &EtiForm::ignoreWorkingHours);
    connect(helpFileButton, &QPushButton::clicked, this,
            [this] { opener_.open(etiHelpDocument(session_.dataRoot)); });

    auto *layout = new QGridLayout(panel);
    layout->addWidget(followProcedureLabel, 0, 0, 1, 4);
    layout->addWidget(checkPeriodsLabel, 1, 0, 1, 4);
    layout->addWidget(new QLabel(QStringLiteral("Minimum Wage pm     R"), panel), 2, 0);
    layout->addWidget(minimumWageEdit, 2, 1);
    layout->addWidget(employeeNavigator, 3, 0);
    layout->addWidget(employeeNumberEdit, 3, 1);
    layout->addWidget(employeeNameEdit, 3, 2);
    layout->addWidget(disableWithoutIdButton, 2, 2);
    layout->addWidget(prepareButton, 2, 3);
    layout->addWidget(processTaxYearButton, 3, 3);
    layout->addWidget(resetButton, 4, 0);
    layout->addWidget(ignoreHoursButton, 4, 1);
    layout->addWidget(helpFileButton, 4, 2);
    layout->addWidget(progressLabel, 5, 0);
    layout->addWidget(progressBar, 5, 1, 1, 3);
    return panel;
}

// The current rule set serves every year since March 2022; its button names
// the payroll's tax year.
QString EtiForm::processEtiCaption()
{
    Table &company = data_.company;
    const int companyYear = company.isActive() && !company.isEmpty()
                                ? int(company.field("Belastingjaar").asInteger())
                                : 0;
    return QStringLiteral("Process ETI %1")
        .arg(etiTaxYear(readEtiPeriods(data_.periods), companyYear, session_.now().date()));
}

QPushButton *EtiForm::button(const QString &name, const QString &caption)
{
    auto *made = new QPushButton(caption, this);
    made->setObjectName(name);
    return made;
}

void EtiForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!shown_) {
        shown_ = true;
        loadAndShow();
    }
}

// The steps stop at the first error, which is shown; the form opens all the same.
void EtiForm::loadAndShow()
{
    showingErrors(session_.prompt, [this] {
        accountFlags_ = readEtiAccountFlags(data_.accounts);
        pageTabs->setCurrentWidget(periodsTab);
        // Each preparation reads them again; hours that are no number are said now.
        readLineOneHoursPerDay(session_.payrollFolder);
        copyServiceDates(session_, data_);
        data_.employees.first();
    });
    pageTabs->setCurrentWidget(procedureTab);
    showTables();
}

// Hours of a day that are no number are refused before anything is asked;
// the preparation reads them again as it runs.
EtiSetup EtiForm::preparationSetup()
{
    readLineOneHoursPerDay(session_.payrollFolder);
    return {accountFlags_};
}

void EtiForm::done(int result)
{
    showingErrors(session_.prompt,
                  [this] { writeMinWage(session_.payrollFolder, minimumWageEdit->text()); });
    QDialog::done(result);
}

void EtiForm::run(const std::function<void()> &command)
{
    showingErrors(session_.prompt, command);
    showTables();
}

void EtiForm::showTables()
{
    showingErrors(session_.prompt, [this] {
        for (GridModel *model : models_)
            model->reload();
        summaryEmployeesGrid->showCurrent();
        employeeNumberEdit->setText(data_.employees.field("Nommer").asString());
        employeeNameEdit->setText(data_.employees.field("Van & voorletters").asString());
    });
}

void EtiForm::acceptNewEti()
{
    run([this] {
        velder::acceptNewEti(data_, {firstMonthEdit->text(), lastMonthEdit->text(),
                                     firstEmployeeEdit->text(), lastEmployeeEdit->text()});
    });
}

void EtiForm::zeroBelowMinimumWage()
{
    notesMemo->clear();
    run([this] {
        for (const QString &line : velder::zeroBelowMinimumWage(data_, minimumWageEdit->text()))
            notesMemo->appendPlainText(line);
    });
}

void EtiForm::prepareEtiData()
{
    run([this] {
        const auto totals =
            velder::prepareEtiData(session_, data_, preparationSetup(), monthRanges_);
        if (!totals)
            return;
        pageTabs->setCurrentWidget(personalSummaryTab);
        showYearTotals(*totals);
        generateReportButton->setEnabled(true);
    });
}

void EtiForm::prepareEtiByMonth()
{
    run([this] {
        if (velder::prepareEtiByMonth(session_, data_, preparationSetup(), monthRanges_))
            pageTabs->setCurrentWidget(personalSummaryTab);
    });
}

void EtiForm::prepareEtiTables()
{
    run([this] {
        if (const auto ranges = velder::prepareEtiTables(session_, data_))
            monthRanges_ = *ranges;
    });
}

void EtiForm::summarizeEti()
{
    run([this] {
        if (const auto totals = velder::summarizeEti(session_, data_))
            showYearTotals(*totals);
    });
}

void EtiForm::addUpEtiMonths()
{
    run([this] {
        const EtiYearTotals totals = velder::addUpEtiMonths(data_);
        checkPostedEdit->setText(etiTotalText(totals.posted));
        checkComputedEdit->setText(etiTotalText(totals.computed));
    });
}

void EtiForm::showYearTotals(const EtiYearTotals &totals)
{
    periodBasedTotalEdit->setText(etiTotalText(totals.posted));
    monthlyBasedTotalEdit->setText(etiTotalText(totals.computed));
    differenceEdit->setText(etiTotalText(totals.posted - totals.computed));
}

void EtiForm::runRuleSet(const EtiRuleSet &rules)
{
    pageTabs->setCurrentWidget(accountsTab);
    run([this, &rules] {
        const auto notes = runEtiRuleSet(session_, data_, rules, minimumWageEdit->text());
        if (!notes)
            return;
        pageTabs->setCurrentWidget(personalSummaryTab);
        if (!rules.current)
            return;
        notesMemo->clear();
        for (const QString &line : *notes)
            notesMemo->appendPlainText(line);
        generateReportButton->setEnabled(false);
    });
}

void EtiForm::runRelief(const EtiReliefSet &relief)
{
    pageTabs->setCurrentWidget(personalSummaryTab);
    run([this, &relief] { runEtiRelief(session_, data_, relief); });
}

void EtiForm::calculateEMonths()
{
    run([this] { velder::calculateEMonths(session_, data_); });
}

void EtiForm::resetWorkingTables()
{
    run([this] {
        if (const auto ranges = velder::resetWorkingTables(session_, data_))
            monthRanges_ = *ranges;
    });
}

void EtiForm::resetMonthMarks()
{
    run([this] { velder::resetMonthMarks(session_, data_); });
}

void EtiForm::disableEtiWithoutId()
{
    pageTabs->setCurrentWidget(employeesTab);
    run([this] { velder::disableEtiWithoutId(session_, data_); });
}

void EtiForm::copyMonthMarks()
{
    run([this] {
        velder::copyMonthMarks(session_, data_, copyFromComboBox->currentIndex() + 1,
                               copyToComboBox->currentIndex() + 1);
    });
}

void EtiForm::ignoreWorkingHours()
{
    run([this] {
        if (!velder::ignoreWorkingHours(session_, data_))
            return;
        pageTabs->setCurrentWidget(accountsTab);
        pageTabs->setCurrentWidget(personalSummaryTab);
        session_.prompt.inform(QStringLiteral("Done"));
    });
}

void EtiForm::postOrAdjustEti()
{
    run([this] {
        const auto totals = velder::postOrAdjustEti(
            session_, data_,
            {firstMonthEdit->text(), lastMonthEdit->text(), firstEmployeeEdit->text(),
             lastEmployeeEdit->text()},
            correctionRadioButton->isChecked() ? CorrectionEtiWording : NewMonthEtiWording);
        if (!totals)
            return;
        showYearTotals(*totals);
        generateReportButton->setEnabled(true);
    });
}

void EtiForm::postEtiFromPaySheet()
{
    run([this] {
        velder::postEtiFromPaySheet(session_, data_, postMonthComboBox->currentIndex() + 1);
    });
}

} // namespace velder
