// The older clock window's commands plugged into its hooks.
#include "attendance/older/older_command_hooks_gui.h"

#include "attendance/dayrows/attendance_resets.h"
#include "attendance/older/older_clock.h"
#include "attendance/older/older_clock_commands.h"
#include "attendance/older/older_clock_window.h"
#include "attendance/older/older_hours.h"
#include "attendance/older/older_processing.h"
#include "attendance/older/older_punches.h"
#include "attendance/older/older_resets.h"
#include "data/data_module.h"
#include "platform/forms/progress/bar_progress_gui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

namespace velder {

namespace {

OlderClock olderClockOf(OlderClockWindow &form)
{
    OlderClockLife &life = form.life();
    return {
        form.data(),           life.clockDetailsView, life.registerView, life.values.periodBegin,
        life.values.periodEnd, life.settings,         life.shift,        life.formats};
}

// The step runs over the window's tables; the grids show the result, also
// after a failure.
void addHook(OlderClockWindow &form, OlderClockCommand command,
             std::function<void(OlderClock &)> step)
{
    form.hooks[command] = [&form, step = std::move(step)] {
        struct Reload {
            OlderClockWindow &form;
            ~Reload() { form.reloadGrids(); }
        } reload{form};
        OlderClock clock = olderClockOf(form);
        step(clock);
    };
}

} // namespace

void addOlderCommandHooks(OlderClockWindow &form)
{
    const auto clockDataBar = [&form] { return BarProgress(form.processingProgress); };
    const auto attendanceBar = [&form] { return BarProgress(form.attendanceProgress); };
    addHook(form, OlderClockCommand::ResetAndProcess, [&form, clockDataBar](OlderClock &clock) {
        BarProgress bar = clockDataBar();
        resetAndProcessOlder(clock, &bar);
        if (!form.data().paySheet.filtered())
            form.workgroupFilterCheck->setChecked(false);
    });
    addHook(form, OlderClockCommand::ProcessFromDate, [&form, clockDataBar](OlderClock &clock) {
        BarProgress bar = clockDataBar();
        processSelectedOlder(clock, form.dateFrom->date(), &bar);
    });
    addHook(form, OlderClockCommand::ResetRegisterCells, [&form, clockDataBar](OlderClock &) {
        BarProgress bar = clockDataBar();
        resetRegisterCells(form.data(), &bar);
    });
    addHook(form, OlderClockCommand::ResetRegisterOfAll, [attendanceBar](OlderClock &clock) {
        BarProgress bar = attendanceBar();
        resetOlderRegister(clock, &bar);
    });
    addHook(form, OlderClockCommand::ResetRegisterOfWorker,
            [](OlderClock &clock) { resetOlderWorker(clock); });
    addHook(form, OlderClockCommand::ResetClockData,
            [](OlderClock &clock) { resetOlderClockData(clock); });
    addHook(form, OlderClockCommand::TrimToDate,
            [&form](OlderClock &clock) { resetPunchesToDate(clock, form.dateTo->dateTime()); });
    addHook(form, OlderClockCommand::RemoveDoubleClockings, [clockDataBar](OlderClock &clock) {
        BarProgress bar = clockDataBar();
        removeOlderDoubleClockings(clock, &bar);
    });
    addHook(form, OlderClockCommand::StatusByTimeSlots,
            [](OlderClock &clock) { setStatusByWindow(clock); });
    addHook(form, OlderClockCommand::CalculateWorkingHours, [attendanceBar](OlderClock &clock) {
        BarProgress bar = attendanceBar();
        calculateOlderWorkingHours(clock, &bar);
    });
    addHook(form, OlderClockCommand::FullHoursBeforeOvertime,
            [](OlderClock &clock) { calculateOlderFullHours(clock); });
    addHook(form, OlderClockCommand::FillWeeklyPrint, [&form](OlderClock &clock) {
        fillOlderWeeklyPrint(clock, form.printWeekBox->currentText().toInt(), form.choosePrinter);
    });
}

} // namespace velder
