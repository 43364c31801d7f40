// Hooks of the summaries.
#include "attendance/hours_summary_hooks_gui.h"

#include "attendance/clock_form.h"
#include "attendance/clock_hook_gui.h"
#include "attendance/clock_times_pdf_gui.h"
#include "attendance/date_select_dialog.h"
#include "attendance/full_hours_rule.h"
#include "attendance/hours_summary.h"
#include "attendance/period_days.h"
#include "core/session.h"
#include "platform/forms/bar_progress_gui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

namespace velder {

namespace {

// A summary with the Attendance tab's bar; the week cells show the pay sheet's
// hours afterwards, also when it failed.
void summaryHook(ClockForm &form, const char *handler, std::function<void(SummaryRun &)> step)
{
    addReloadingHook(form, handler, [&form, step = std::move(step)] {
        struct ShowRow {
            ClockForm &form;
            ~ShowRow() { form.showPaySheetRow(); }
        } showRow{form};
        BarProgress progress(form.attendanceProgress);
        SummaryRun run{form.data(), form.settings(), form.life().formats, &progress};
        step(run);
    });
}

std::function<void()> selectDate(ClockForm &form)
{
    return [&form] { DateSelectDialog(form.values(), &form).exec(); };
}

std::function<void()> writePdf(ClockForm &form)
{
    return [&form] { ExportClockTimesPdf(form.session(), form.data(), form.life().formats); };
}

void changeFridaysToDoubleTime(ClockForm &form)
{
    const QDate today = form.session().now().date();
    form.DateFrom->setDate(today);
    form.DateTo->setDate(today);
    form.printWeekBox->setCurrentIndex(0);
    redateFromCompanyPeriod(form.data(), DoubleTimeDays::FridaysNotSundays);
}

} // namespace

void addHoursSummaryHooks(ClockForm &form)
{
    summaryHook(form, "BitBtn20Click",
                [&form](SummaryRun &run) { Summarize(run, form.values(), selectDate(form), writePdf(form)); });
    summaryHook(form, "SummarizeCurrentWorker1Click",
                [&form](SummaryRun &run) { SummarizeCurrentWorker(run, form.values(), selectDate(form)); });
    summaryHook(form, "Calcworkinghours1Click", [](SummaryRun &run) { Calcworkinghours1Click(run); });
    summaryHook(form, "BitBtn23Click", [&form](SummaryRun &run) { DayTotals(run, writePdf(form)); });
    summaryHook(form, "DayTotalsCurrentWorker1Click", [](SummaryRun &run) { DayTotalsCurrentWorker(run); });
    const struct {
        const char *handler;
        const char *hint;
    } hints[] = {{"BitBtn20Click", "Determine working and overtime hours and deduct lunch hours"},
                 {"BitBtn21Click", "Determine overtime after working the full time"}};
    for (const auto &button : hints)
        if (auto *shown = form.findChild<QPushButton *>(QLatin1String(button.handler)))
            shown->setToolTip(QLatin1String(button.hint));
    for (const char *handler : {"BitBtn21Click", "Determineovertimeafterworkingthefulltime1Click"})
        addReloadingHook(form, handler, [&form] {
            FullHoursBeforeOvertime(form.data(), form.settings(), form.life().formats);
        });
    addReloadingHook(form, "BitBtn14Click", [&form] { changeFridaysToDoubleTime(form); });
}

} // namespace velder
