// The older clock window's commands plugged into its hooks.
#include "attendance/older/older_command_hooks_gui.h"

#include "attendance/attendance_resets.h"
#include "attendance/older/older_clock.h"
#include "attendance/older/older_hours.h"
#include "attendance/older/older_processing.h"
#include "attendance/older/older_punches.h"
#include "attendance/older/older_resets.h"
#include "attendance/older_clock_commands.h"
#include "attendance/older_clock_window.h"
#include "data/data_module.h"
#include "platform/forms/bar_progress_gui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

namespace velder {

namespace {

OlderClock olderClockOf(OlderClockWindow &form)
{
    OlderClockLife &life = form.life();
    return {form.data(),           life.Tablekdata, life.Tableregister, life.values.PeriodBegin,
            life.values.PeriodEnd, life.settings,   life.formats};
}

// The step runs over the window's tables; the grids show the result, also
// after a failure.
void addHook(OlderClockWindow &form, const QString &handler, std::function<void(OlderClock &)> step)
{
    form.hooks.insert(handler, [&form, step = std::move(step)] {
        struct Reload {
            OlderClockWindow &form;
            ~Reload() { form.reloadGrids(); }
        } reload{form};
        OlderClock clock = olderClockOf(form);
        step(clock);
    });
}

} // namespace

void addOlderCommandHooks(OlderClockWindow &form)
{
    const auto clockDataBar = [&form] { return BarProgress(form.processingProgress); };
    const auto attendanceBar = [&form] { return BarProgress(form.attendanceProgress); };
    addHook(form, ResetAndProcessHandler, [&form, clockDataBar](OlderClock &clock) {
        BarProgress bar = clockDataBar();
        ResetAndProcessOlder(clock, &bar);
        if (!form.data().paySheet.filtered())
            form.workgroupFilterCheck->setChecked(false);
    });
    addHook(form, ProcessFromDateHandler, [&form, clockDataBar](OlderClock &clock) {
        BarProgress bar = clockDataBar();
        ProcessSelectedOlder(clock, form.DateFrom->date(), &bar);
    });
    addHook(form, ResetWeeksHandler, [&form, clockDataBar](OlderClock &) {
        BarProgress bar = clockDataBar();
        ResetRegisterCells(form.data(), &bar);
    });
    addHook(form, ResetRegisterHandler, [attendanceBar](OlderClock &clock) {
        BarProgress bar = attendanceBar();
        ResetOlderRegister(clock, &bar);
    });
    addHook(form, ResetWorkerHandler, [](OlderClock &clock) { ResetOlderWorker(clock); });
    addHook(form, ResetAllDataHandler, [](OlderClock &clock) { ResetOlderClockData(clock); });
    addHook(form, ResetToDateHandler,
            [&form](OlderClock &clock) { ResetPunchesToDate(clock, form.DateTo->dateTime()); });
    addHook(form, RemoveDoublesHandler, [clockDataBar](OlderClock &clock) {
        BarProgress bar = clockDataBar();
        RemoveOlderDoubleClockings(clock, &bar);
    });
    addHook(form, StatusByWindowHandler, [](OlderClock &clock) { SetStatusByWindow(clock); });
    addHook(form, WorkingHoursHandler, [attendanceBar](OlderClock &clock) {
        BarProgress bar = attendanceBar();
        CalculateOlderWorkingHours(clock, &bar);
    });
    addHook(form, FullHoursHandler, [](OlderClock &clock) { CalculateOlderFullHours(clock); });
    addHook(form, WeeklyPrintHandler, [&form](OlderClock &clock) {
        FillOlderWeeklyPrint(clock, form.printWeekBox->currentText().toInt(), form.choosePrinter);
    });
}

} // namespace velder
