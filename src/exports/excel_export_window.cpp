// "Export To Excel": its three panels and the frame every export runs in.
#include "exports/excel_export_window.h"

#include "core/session.h"
#include "data/data_module.h"
#include "exports/excel_export.h"
#include "exports/period_month_setup_dialog.h"
#include "platform/forms/pieces/not_built_yet.h"
#include "platform/forms/progress/bar_progress_gui.h"
#include "platform/forms/show_errors.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

constexpr int ClientWidth = 552;
constexpr int ButtonsHeight = 180;
constexpr int ProgressHeight = 105;

QPushButton *button(const char *name, const QString &caption, QWidget *parent)
{
    auto *made = new QPushButton(caption, parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setAutoDefault(false);
    return made;
}

QLabel *heading(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

ExcelExportWindow::ExcelExportWindow(Session &session, DataModule &data, DocumentOpener &opener,
                                     ExportWindowHooks hooks, const QString &payrollName,
                                     QWidget *parent)
    : QDialog(parent), session_(session), data_(data), opener_(opener), hooks_(std::move(hooks)),
      state_(std::make_unique<ExcelExport>(session, data, payrollName))
{
    setObjectName(QStringLiteral("FormExcelExport"));
    setWindowTitle(QStringLiteral("Export To Excel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    buildButtonPanel();
    buildPeriodPanel();
    buildProgressPanel();
    for (QWidget *panel : {buttonPanel, periodPanel, progressPanel})
        layout->addWidget(panel);
    showOnly(buttonPanel, ButtonsHeight);
}

ExcelExportWindow::~ExcelExportWindow() = default;

void ExcelExportWindow::buildButtonPanel()
{
    buttonPanel = new QWidget(this);
    buttonPanel->setObjectName(QStringLiteral("buttonPanel"));
    auto *grid = new QGridLayout(buttonPanel);
    uneditedHeading =
        heading("uneditedHeading", QStringLiteral("PAYSHEET HISTORY UNEDITED"), buttonPanel);
    correctedHeading = heading(
        "correctedHeading", QStringLiteral("PAYSHEET DATA  AFTER  ANY CORRECTIONS"), buttonPanel);
    paysheetHistoryButton =
        button("paysheetHistoryButton", QStringLiteral("Paysheet History"), buttonPanel);
    summaryOfEarningsButton =
        button("summaryOfEarningsButton", QStringLiteral("Summary of Earnings"), buttonPanel);
    twelveMonthAnalysisButton =
        button("twelveMonthAnalysisButton", QStringLiteral("12 Month Analysis"), buttonPanel);
    coidaReportButton = button("coidaReportButton", QStringLiteral("COIDA Report"), buttonPanel);
    summaryPerPeriodButton =
        button("summaryPerPeriodButton", QStringLiteral("Summary Per Period"), buttonPanel);
    summaryPerMonthButton =
        button("summaryPerMonthButton", QStringLiteral("Summary Per Month"), buttonPanel);
    equityReportButton = button("equityReportButton", QStringLiteral("Equity Report"), buttonPanel);
    closeButton = button("closeButton", QStringLiteral("Close"), buttonPanel);
    grid->addWidget(uneditedHeading, 0, 0, 1, 4);
    int column = 0;
    for (QPushButton *first : {paysheetHistoryButton, summaryOfEarningsButton,
                               twelveMonthAnalysisButton, coidaReportButton})
        grid->addWidget(first, 1, column++);
    grid->addWidget(correctedHeading, 2, 0, 1, 4);
    column = 0;
    for (QPushButton *second :
         {summaryPerPeriodButton, summaryPerMonthButton, equityReportButton, closeButton})
        grid->addWidget(second, 3, column++);
    monthMapNotice = new QLabel(buttonPanel);
    monthMapNotice->setObjectName(QStringLiteral("MonthMapNotice"));
    monthMapNotice->setWordWrap(true);
    grid->addWidget(monthMapNotice, 4, 0, 1, 4);

    const std::optional<QString> &problem = state_->monthMapProblem();
    monthMapNotice->setText(problem.value_or(QString()));
    monthMapNotice->setVisible(problem.has_value());
    for (QPushButton *monthly :
         {twelveMonthAnalysisButton, coidaReportButton, summaryPerMonthButton})
        monthly->setEnabled(!problem);

    connect(paysheetHistoryButton, &QPushButton::clicked, this, [this] { choosePeriods(1); });
    connect(summaryOfEarningsButton, &QPushButton::clicked, this, [this] { choosePeriods(2); });
    connect(twelveMonthAnalysisButton, &QPushButton::clicked, this,
            [this] { runExport(twelveMonthAnalysisButton, hooks_.twelveMonthAnalysis, true); });
    connect(coidaReportButton, &QPushButton::clicked, this,
            [this] { runExport(coidaReportButton, hooks_.coidaReport, true); });
    connect(summaryPerPeriodButton, &QPushButton::clicked, this,
            [this] { runExport(summaryPerPeriodButton, hooks_.summaryPerPeriod, false); });
    connect(summaryPerMonthButton, &QPushButton::clicked, this,
            [this] { runExport(summaryPerMonthButton, hooks_.summaryPerMonth, true); });
    connect(equityReportButton, &QPushButton::clicked, this, [this] {
        if (hooks_.equityReport && runInProgressFrame(hooks_.equityReport))
            accept();
        else if (!hooks_.equityReport)
            showNotBuiltYet(session_.prompt, equityReportButton->text());
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

void ExcelExportWindow::buildPeriodPanel()
{
    periodPanel = new QWidget(this);
    periodPanel->setObjectName(QStringLiteral("periodPanel"));
    auto *grid = new QGridLayout(periodPanel);
    beginPer = new QComboBox(periodPanel);
    eindPer = new QComboBox(periodPanel);
    beginPer->setObjectName(QStringLiteral("BeginPer"));
    eindPer->setObjectName(QStringLiteral("EindPer"));
    grid->addWidget(new QLabel(QStringLiteral("From Period:"), periodPanel), 0, 0);
    grid->addWidget(beginPer, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("To Period:"), periodPanel), 1, 0);
    grid->addWidget(eindPer, 1, 1, 1, 2);
    cancelButton = button("cancelButton", QStringLiteral("Cancel"), periodPanel);
    exportButton = button("exportButton", QStringLiteral("Export"), periodPanel);
    grid->addWidget(cancelButton, 2, 1);
    grid->addWidget(exportButton, 2, 2);
    fillPeriodLists();
    connect(beginPer, &QComboBox::currentIndexChanged, this, [this] {
        state_->periodChoice.firstPeriod = beginPer->currentData().isValid()
                                               ? std::optional(beginPer->currentData().toInt())
                                               : std::nullopt;
    });
    connect(eindPer, &QComboBox::currentIndexChanged, this, [this] {
        state_->periodChoice.lastPeriod = eindPer->currentData().isValid()
                                              ? std::optional(eindPer->currentData().toInt())
                                              : std::nullopt;
    });
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        state_->exportKind = 0;
        showOnly(buttonPanel, ButtonsHeight);
    });
    connect(exportButton, &QPushButton::clicked, this, [this] {
        if (state_->exportKind == 1)
            runExport(paysheetHistoryButton, hooks_.paysheetHistory, false);
        else if (state_->exportKind == 2)
            runExport(summaryOfEarningsButton, hooks_.summaryOfEarnings, false);
    });
}

// The lookup lists over PERIODES: the period number with its dates, none
// chosen until the clerk picks one.
void ExcelExportWindow::fillPeriodLists()
{
    Table &periods = data_.periods;
    for (QComboBox *list : {beginPer, eindPer})
        list->addItem(QString());
    for (periods.first(); !periods.eof(); periods.next()) {
        const int number = int(periods.field("Periodenr").asInteger());
        const QString shown = QStringLiteral("%1   %2 - %3")
                                  .arg(number)
                                  .arg(periods.field("Begindatum").asDate().toString(u"yyyy/MM/dd"),
                                       periods.field("Einddatum").asDate().toString(u"yyyy/MM/dd"));
        for (QComboBox *list : {beginPer, eindPer})
            list->addItem(shown, number);
    }
    periods.first();
}

void ExcelExportWindow::buildProgressPanel()
{
    progressPanel = new QWidget(this);
    progressPanel->setObjectName(QStringLiteral("progressPanel"));
    auto *layout = new QVBoxLayout(progressPanel);
    layout->addWidget(heading("exportingHeading", QStringLiteral("Exporting..."), progressPanel));
    progressBar = new QProgressBar(progressPanel);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setRange(0, 0);
    layout->addWidget(progressBar);
}

void ExcelExportWindow::showOnly(QWidget *panel, int height)
{
    for (QWidget *each : {progressPanel, periodPanel, buttonPanel})
        each->setVisible(each == panel);
    setFixedSize(ClientWidth, height);
}

void ExcelExportWindow::choosePeriods(int kind)
{
    state_->exportKind = kind;
    showOnly(periodPanel, ButtonsHeight);
}

void ExcelExportWindow::runExport(QPushButton *button, const ExportStep &step, bool monthly)
{
    if (!step) {
        showNotBuiltYet(session_.prompt, button->text());
        showOnly(buttonPanel, ButtonsHeight);
        return;
    }
    if (monthly && !monthSetupAccepted(session_, data_, this))
        return;
    runInProgressFrame(step);
}

// Whatever the export's end, the button panel comes back at its height.
bool ExcelExportWindow::runInProgressFrame(const ExportStep &step)
{
    showOnly(progressPanel, ProgressHeight);
    progressBar->setValue(0);
    exporting_ = true;
    BarProgress progress(progressBar);
    ExportRun run{session_, data_, opener_, *state_, progress};
    const bool done = showingErrors(session_.prompt, [&step, &run] { step(run); });
    exporting_ = false;
    progressBar->setValue(0);
    showOnly(buttonPanel, ButtonsHeight);
    return done;
}

void ExcelExportWindow::reject()
{
    if (!exporting_)
        QDialog::reject();
}

void ExcelExportWindow::closeEvent(QCloseEvent *event)
{
    if (exporting_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void runExcelExport(Session &session, DataModule &data, DocumentOpener &opener,
                    const ExportWindowHooks &hooks, const QString &payrollName, QWidget *parent)
{
    std::unique_ptr<ExcelExportWindow> window;
    if (!showingErrors(session.prompt, [&] {
            window = std::make_unique<ExcelExportWindow>(session, data, opener, hooks, payrollName,
                                                         parent);
        }))
        return;
    window->exec();
}

} // namespace velder
