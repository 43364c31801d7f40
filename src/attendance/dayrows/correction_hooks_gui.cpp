// Hooks of the punch, day-row and clock-number corrections.
#include "attendance/dayrows/correction_hooks_gui.h"

#include "attendance/clock/clock_form.h"
#include "attendance/clock/clock_hook_gui.h"
#include "attendance/dayrows/register_corrections.h"
#include "attendance/punches/clock_numbers.h"
#include "attendance/punches/double_clockings.h"
#include "attendance/punches/punch_corrections.h"
#include "attendance/punches/punch_matching.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/progress/bar_progress_gui.h"

#include <QCheckBox>

namespace velder {

namespace {

using Scope = CorrectionScope;

// Ties the clock form's correction commands to the functions that carry them out. Adding the hooks
// changes no data; the work is done later, when a command runs its hook. The hooks keep references
// to the form, its session, tables and settings, so these must outlive them, while the scope and
// shift group are fixed for each command when its hook is made. Settings, period dates and
// progress bars are fetched or built inside the hook, so each run works with the values of that
// moment.
void addDayRowHooks(ClockForm &form)
{
    DataModule &data = form.data();
    const ClockSettings &settings = form.settings();
    // `scope` and `group` are copied into the hook because they are parameters of this helper and
    // gone when it returns; capturing them by reference would leave the hook dangling. `data` and
    // `settings` refer to objects that live outside this function, so a reference is enough for
    // them.
    const auto starting = [&](ClockCommand command, Scope scope, ShiftGroup group) {
        addReloadingHook(form, command,
                         [&, scope, group] { applyStartingTimes(data, settings, scope, group); });
    };
    const auto incomplete = [&](ClockCommand command, Scope scope, ShiftGroup group) {
        addReloadingHook(form, command,
                         [&, scope, group] { fillIncompletePairs(data, settings, scope, group); });
    };
    // No shift group is passed here or for the next-day clock-out: the day rules of these
    // corrections in day_corrections.cpp test the shift themselves, 1 to 3 for the first and only
    // 3 for the second.
    const auto notClockedIn = [&](ClockCommand command, Scope scope) {
        addReloadingHook(form, command, [&, scope] { correctNotClockedIn(data, settings, scope); });
    };
    const auto nextDay = [&](ClockCommand command, Scope scope) {
        addReloadingHook(form, command,
                         [&, scope] { applyNextDayClockOut(data, settings, scope); });
    };
    starting(ClockCommand::ApplyStartingTimesShift0Worker, Scope::Worker, ShiftGroup::Shift0);
    starting(ClockCommand::ApplyStartingTimesShift0All, Scope::AllWorkers, ShiftGroup::Shift0);
    starting(ClockCommand::ApplyStartingTimesWorker, Scope::Worker, ShiftGroup::Shifts123);
    starting(ClockCommand::ApplyStartingTimesAll, Scope::AllWorkers, ShiftGroup::Shifts123);
    starting(ClockCommand::ApplyStartingTimesDay, Scope::Day, ShiftGroup::Shifts123);
    // Incomplete pairs have no command with Scope::Day, unlike the other three families.
    incomplete(ClockCommand::FillIncompleteShift0Worker, Scope::Worker, ShiftGroup::Shift0);
    incomplete(ClockCommand::FillIncompleteShift0All, Scope::AllWorkers, ShiftGroup::Shift0);
    incomplete(ClockCommand::FillIncompleteWorker, Scope::Worker, ShiftGroup::Shifts123);
    incomplete(ClockCommand::FillIncompleteAll, Scope::AllWorkers, ShiftGroup::Shifts123);
    notClockedIn(ClockCommand::CorrectNotClockedInWorker, Scope::Worker);
    notClockedIn(ClockCommand::CorrectNotClockedInAll, Scope::AllWorkers);
    notClockedIn(ClockCommand::CorrectNotClockedInDay, Scope::Day);
    nextDay(ClockCommand::NextDayClockOutWorker, Scope::Worker);
    nextDay(ClockCommand::NextDayClockOutAll, Scope::AllWorkers);
    nextDay(ClockCommand::NextDayClockOutDay, Scope::Day);
    addReloadingHook(form, ClockCommand::ClockWorkerForDay,
                     [&] { clockWorkerForDay(data, settings); });
    addReloadingHook(form, ClockCommand::ShiftDayRight, [&] { shiftDayRight(data); });
    addReloadingHook(form, ClockCommand::RemoveRegisterDoubles,
                     [&] { removeEqualNeighbours(data); });
}

// The pay sheet's work-group filter goes before every row is numbered.
void addClockNumberHooks(ClockForm &form)
{
    Session &session = form.session();
    Table &paySheet = form.data().paySheet;
    addReloadingHook(form, ClockCommand::AutocreateClockNumbers, [&] {
        // The filter is lifted through the check box, so the box on the form shows the change too.
        // It must come before the call, which walks the pay sheet as it then stands. Nothing here
        // ticks the box again afterwards.
        form.workgroupFilterCheck->setChecked(false);
        autocreateClockNumbers(session.prompt, session.databases, paySheet);
    });
    addReloadingHook(form, ClockCommand::AllocateClockNumbers, [&] {
        form.workgroupFilterCheck->setChecked(false);
        // Made inside the hook, so the progress object lasts for one run only and is destroyed
        // even when the allocation throws.
        BarProgress progress(form.processingProgress);
        allocateClockNumbers(session.prompt, session.databases, paySheet, &progress);
    });
}

void addPunchHooks(ClockForm &form)
{
    Session &session = form.session();
    Table &punches = form.life().clockDetailsView;
    addReloadingHook(form, ClockCommand::EnterStatusChronologically, [&] {
        enterStatusChronologically(session.databases, punches, form.data().paySheet);
    });
    addReloadingHook(form, ClockCommand::ChangeCurrentStatus,
                     [&] { changeCurrentStatus(punches); });
    addReloadingHook(form, ClockCommand::ChangeFollowingStatuses,
                     [&] { changeFollowingStatuses(session.databases, punches); });
    addReloadingHook(form, ClockCommand::SetClockInToStartingTime, [&] {
        // STARTINGTIME is read when the command runs, not when the hook is added, so a setting
        // changed in between is the one used.
        setClockInToStartingTime(session.prompt, session.databases, punches,
                                 form.settings().time(QStringLiteral("STARTINGTIME")));
    });
    addReloadingHook(form, ClockCommand::TrimToPeriod, [&] {
        // The payroll's clock numbers and the period dates `bd` and `ed` are also looked up at run
        // time; reading them outside the lambda would freeze them at the form's setup.
        BarProgress progress(form.processingProgress);
        trimToPeriod(session.prompt, session.databases, punches,
                     payrollClockNumbers(session.databases, form.data().paySheet.databaseFolder()),
                     form.values().bd, form.values().ed, &progress);
    });
    // The punch grid does not repaint while the repeats go.
    addReloadingHook(form, ClockCommand::RemoveDoubleClockings, [&] {
        // Declared before the progress object and therefore destroyed after it, also when the
        // removal throws: the progress ends first and the grid's pause last.
        UpdatesPaused paused(form.punchGrid);
        BarProgress progress(form.processingProgress);
        removeDoubleClockings(session.databases, punches, form.settings(), form.life().formats,
                              &progress);
    });
}

} // namespace

void addCorrectionHooks(ClockForm &form)
{
    // Each command gets its hook in just one of these three groups.
    addDayRowHooks(form);
    addClockNumberHooks(form);
    addPunchHooks(form);
}

} // namespace velder
