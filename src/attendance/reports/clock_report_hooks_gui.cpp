// Hooks of the clock reports and exports.
#include "attendance/reports/clock_report_hooks_gui.h"

#include "attendance/clock/clock_form.h"
#include "attendance/reports/attendance_options_dialog.h"
#include "attendance/reports/clock_history.h"
#include "attendance/reports/clock_times_pdf.h"
#include "attendance/reports/clock_times_pdf_gui.h"
#include "attendance/reports/clock_times_report.h"
#include "attendance/reports/weekly_print.h"
#include "core/session.h"
#include "platform/db/table/filter.h"
#include "platform/db/table/table.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/launcher/document_opener.h"
#include "platform/prompt/prompt.h"
#include "platform/report/report_preview_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>

namespace velder {

namespace {

// The punches the file holds were chosen by the filter; the tab shows them
// all again afterwards.
void exportHistory(ClockForm &form)
{
    Table &punches = form.life().clockDetailsView;
    if (!exportClockHistory(punches, form.life().formats, form.session().payrollFolder,
                            form.session().prompt, form.opener()))
        return;
    form.clockDataFilterCheck->setChecked(false);
    punches.setFilter(Filter());
    punches.setFiltered(false);
    if (auto *model = dynamic_cast<GridModel *>(form.punchGrid->model()))
        model->reload();
}

void viewClockDetail(ClockForm &form)
{
    const QString folder = clockPdfFolder(form.session());
    QDir().mkpath(folder);
    form.opener().open(folder);
}

void saveClockData(ClockForm &form)
{
    exportClockTimesPdf(form.session(), form.data(), form.life().formats);
    form.session().prompt.inform(QStringLiteral("Done"));
}

// The range dialog saves the company record itself, on "OK" and on closing.
void showDetail(ClockForm &form)
{
    AttendanceOptionsDialog(form.data(), form.session().prompt, &form).exec();
    previewReport(clockTimesOfRange(form.data(), form.life().formats), form.session().prompt,
                  &form);
}

void printWeek(ClockForm &form)
{
    const int week = std::max(form.printWeekBox->currentIndex(), 0) + 1;
    const QString group =
        form.workgroupFilterCheck->isChecked() ? form.comboBoxWorkgroup->currentText() : QString();
    const ClockReportLabels labels = fillWeeklyPrint(form.data(), form.life().formats, week, group);
    previewReport(weeklyPrintReport(form.data(), labels), form.session().prompt, &form);
}

} // namespace

void addClockReportHooks(ClockForm &form)
{
    form.hooks[ClockCommand::ExportClockHistory] = [&form] { exportHistory(form); };
    form.hooks[ClockCommand::ViewClockDetail] = [&form] { viewClockDetail(form); };
    form.hooks[ClockCommand::SaveClockData] = [&form] { saveClockData(form); };
    form.hooks[ClockCommand::ShowDetail] = [&form] { showDetail(form); };
    form.hooks[ClockCommand::PrintWeek] = [&form] { printWeek(form); };
}

} // namespace velder
