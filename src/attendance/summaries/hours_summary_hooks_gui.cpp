// Hooks of the summaries.
#include "attendance/summaries/hours_summary_hooks_gui.h"

#include "attendance/clock/clock_form.h"
#include "attendance/clock/clock_hook_gui.h"
#include "attendance/clock/date_select_dialog.h"
#include "attendance/period_days.h"
#include "attendance/reports/clock_times_pdf_gui.h"
#include "attendance/summaries/full_hours_rule.h"
#include "attendance/summaries/hours_summary.h"
#include "core/session.h"
#include "platform/forms/progress/bar_progress_gui.h"
#include "platform/prompt/default_no.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

namespace velder {

namespace {

const QString FridaysQuestion =
    QStringLiteral("Change Fridays to double time? The Sundays of the period are then no "
                   "longer holidays.");

// A summary with the Attendance tab's bar; the week cells show the pay sheet's
// hours afterwards, also when it failed.
void summaryHook(ClockForm &form, ClockCommand command, std::function<void(SummaryRun &)> step)
{
    addReloadingHook(form, command, [&form, step = std::move(step)] {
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
    return [&form] { exportClockTimesPdf(form.session(), form.data(), form.life().formats); };
}

// The Sundays lose their holiday mark, so the clerk says yes first.
void changeFridaysToDoubleTime(ClockForm &form)
{
    if (askDefaultNo(form.session().prompt, FridaysQuestion, QuestionKind::Warning) != Answer::Yes)
        return;
    const QDate today = form.session().now().date();
    form.dateFrom->setDate(today);
    form.dateTo->setDate(today);
    form.printWeekBox->setCurrentIndex(0);
    redateFromCompanyPeriod(form.data(), DoubleTimeDays::FridaysNotSundays);
}

} // namespace

void addHoursSummaryHooks(ClockForm &form)
{
    summaryHook(form, ClockCommand::SummarizeHours, [&form](SummaryRun &run) {
        summarize(run, form.values(), selectDate(form), writePdf(form));
    });
    summaryHook(form, ClockCommand::SummarizeWorkerHours, [&form](SummaryRun &run) {
        summarizeCurrentWorker(run, form.values(), selectDate(form));
    });
    summaryHook(form, ClockCommand::CalculateWorkingHours,
                [](SummaryRun &run) { calculateWorkingHours(run); });
    summaryHook(form, ClockCommand::DayTotals,
                [&form](SummaryRun &run) { dayTotals(run, writePdf(form)); });
    summaryHook(form, ClockCommand::WorkerDayTotals,
                [](SummaryRun &run) { dayTotalsCurrentWorker(run); });
    const struct {
        ClockCommand command;
        const char *hint;
    } hints[] = {
        {ClockCommand::SummarizeHours,
         "Determine working and overtime hours and deduct lunch hours"},
        {ClockCommand::FullHoursBeforeOvertime, "Determine overtime after working the full time"}};
    for (const auto &button : hints)
        if (auto *shown = form.findChild<QPushButton *>(clockCommandName(button.command)))
            shown->setToolTip(QLatin1String(button.hint));
    addReloadingHook(form, ClockCommand::FullHoursBeforeOvertime, [&form] {
        fullHoursBeforeOvertime(form.data(), form.settings(), form.life().formats);
    });
    addReloadingHook(form, ClockCommand::FridaysToDoubleTime,
                     [&form] { changeFridaysToDoubleTime(form); });
}

} // namespace velder
