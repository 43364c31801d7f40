// The commands of the ETI form's "Report" page.
#include "incentives/etiform/eti_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "incentives/etiform/eti_query_workbook.h"
#include "incentives/etiform/eti_report.h"
#include "incentives/etipreparation/eti_preparation.h"
#include "platform/forms/progress/bar_progress_gui.h"
#include "platform/report/report.h"
#include "platform/report/report_preview_dialog.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace velder {

// Ties the page's buttons to their handlers, which pass their work as a lambda to run. Generating
// fills the report table; printing and both exports work from what that table then holds and do
// not generate it again.
void EtiForm::connectReportButtons()
{
    connect(generateReportButton, &QPushButton::clicked, this, &EtiForm::generateReport);
    connect(prepareAndReportButton, &QPushButton::clicked, this,
            &EtiForm::prepareAndGenerateReport);
    connect(printReportButton, &QPushButton::clicked, this, &EtiForm::printReport);
    connect(exportCsvButton, &QPushButton::clicked, this, &EtiForm::exportCsv);
    connect(queryReportButton, &QPushButton::clicked, this, &EtiForm::exportQueryWorkbook);
}

// 0 while no month is chosen.
int EtiForm::chosenReportMonth() const
{
    // QComboBox counts from 0 and gives -1 for no choice, so index 3 becomes month 4.
    return reportMonthComboBox->currentIndex() + 1;
}

// The notes follow those already on the page.
void EtiForm::generateReport()
{
    run([this] {
        for (const QString &line : generateEtiReport(session_, data_, chosenReportMonth()))
            notesMemo->appendPlainText(line);
    });
}

void EtiForm::prepareAndGenerateReport()
{
    // generateReport only appends, so earlier notes are cleared here, before the preparation
    // starts.
    notesMemo->clear();
    run([this] {
        // A false result ends the command with the report table and the current tab unchanged.
        if (!velder::prepareEtiData(session_, data_, preparationSetup(), monthRanges_))
            return;
        for (const QString &line : generateEtiReport(session_, data_, chosenReportMonth()))
            notesMemo->appendPlainText(line);
        // Comes last, so an Error on the way leaves the user on the tab where the command began.
        pageTabs->setCurrentWidget(reportTab);
    });
}

void EtiForm::printReport()
{
    run([this] {
        // The period is worked out first, so a missing month raises its Error before a preview
        // appears.
        const Report report = etiReport(data_, etiReportPeriod(data_, chosenReportMonth()));
        ReportPreviewDialog(report, session_.prompt, this).exec();
    });
}

void EtiForm::exportCsv()
{
    run([this] { exportEtiCsv(session_, data_, opener_); });
}

void EtiForm::exportQueryWorkbook()
{
    run([this] {
        BarProgress progress(queryProgressBar, true);
        exportEtiQueryWorkbook(session_, data_, opener_, progress);
    });
}

} // namespace velder
