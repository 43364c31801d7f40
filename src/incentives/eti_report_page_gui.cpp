// The commands of the ETI form's "Report" page.
#include "incentives/eti_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "incentives/eti_preparation.h"
#include "incentives/eti_query_workbook.h"
#include "incentives/eti_report.h"
#include "platform/forms/bar_progress_gui.h"
#include "platform/report/report.h"
#include "platform/report/report_preview_dialog.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace velder {

// Connects the page's buttons to handlers that pass their work to run() as a lambda. The handlers
// share the form's session and data, and those that build a report also read the month chosen in
// ComboBox1. Report notes gather in Memo3, while the preview and the exports leave it alone.
void EtiForm::connectReportButtons()
{
    connect(Button3, &QPushButton::clicked, this, &EtiForm::Button3Click);
    connect(BitBtn9, &QPushButton::clicked, this, &EtiForm::BitBtn9Click);
    connect(BitBtn8, &QPushButton::clicked, this, &EtiForm::BitBtn8Click);
    connect(Button5, &QPushButton::clicked, this, &EtiForm::Button5Click);
    connect(Button14, &QPushButton::clicked, this, &EtiForm::Button14Click);
}

// 0 while no month is chosen.
int EtiForm::chosenReportMonth() const
{
    // Qt gives index -1 for no selection, which becomes 0; the first entry becomes 1.
    return ComboBox1->currentIndex() + 1;
}

// The notes follow those already on the page.
void EtiForm::Button3Click()
{
    run([this] {
        for (const QString &line : generateEtiReport(session_, data_, chosenReportMonth()))
            Memo3->appendPlainText(line);
    });
}

void EtiForm::BitBtn9Click()
{
    // Cleared before the run, so old notes are gone even when the preparation below stops.
    Memo3->clear();
    run([this] {
        // The qualifier names the namespace's function, not a member of the form. On false, no
        // report is generated and the page stays as it is.
        if (!velder::BitBtn2Click(session_, data_, {EtiAccountFlag, EtiHoursPerDay}, monthRanges_))
            return;
        for (const QString &line : generateEtiReport(session_, data_, chosenReportMonth()))
            Memo3->appendPlainText(line);
        PageControl1->setCurrentWidget(TabSheet11);
    });
}

void EtiForm::BitBtn8Click()
{
    run([this] {
        const Report report = etiReport(data_, etiReportPeriod(data_, chosenReportMonth()));
        ReportPreviewDialog(report, session_.prompt, this).exec();
    });
}

void EtiForm::Button5Click()
{
    run([this] { exportEtiCsv(session_, data_, opener_); });
}

void EtiForm::Button14Click()
{
    run([this] {
        // Declared inside the lambda, so it lives until the export returns or throws.
        BarProgress progress(ProgressBar2, true);
        exportEtiQueryWorkbook(session_, data_, opener_, progress);
    });
}

} // namespace velder
