// Hooks of the punch, day-row and clock-number corrections.
#include "attendance/correction_hooks_gui.h"

#include "attendance/clock_form.h"
#include "attendance/clock_hook_gui.h"
#include "attendance/clock_numbers.h"
#include "attendance/double_clockings.h"
#include "attendance/punch_corrections.h"
#include "attendance/register_corrections.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/bar_progress_gui.h"
#include "platform/forms/record_grid_widget.h"

#include <QCheckBox>

namespace velder {

namespace {

using Scope = CorrectionScope;

void addDayRowHooks(ClockForm &form)
{
    DataModule &data = form.data();
    const ClockSettings &settings = form.settings();
    const auto starting = [&](const char *handler, Scope scope, ShiftGroup group) {
        addReloadingHook(form, handler, [&, scope, group] { ApplyStartingTimes(data, settings, scope, group); });
    };
    const auto incomplete = [&](const char *handler, Scope scope, ShiftGroup group) {
        addReloadingHook(form, handler, [&, scope, group] { FillIncompletePairs(data, settings, scope, group); });
    };
    const auto notClockedIn = [&](const char *handler, Scope scope) {
        addReloadingHook(form, handler, [&, scope] { CorrectNotClockedIn(data, settings, scope); });
    };
    const auto nextDay = [&](const char *handler, Scope scope) {
        addReloadingHook(form, handler, [&, scope] { ApplyNextDayClockOut(data, settings, scope); });
    };
    starting("ApplyStartingTimesforShift0Currentworker1Click", Scope::Worker, ShiftGroup::Shift0);
    starting("ApplyStartingTimesforShift01Click", Scope::AllWorkers, ShiftGroup::Shift0);
    starting("ApplyStartingTimesforCurrentWorker1Click", Scope::Worker, ShiftGroup::Shifts123);
    starting("ApplyStartingTimes1Click", Scope::AllWorkers, ShiftGroup::Shifts123);
    starting("ApplyStartingTimefortoday1Click", Scope::Day, ShiftGroup::Shifts123);
    incomplete("FillINCOMPLETEpunchesforShift01Click", Scope::Worker, ShiftGroup::Shift0);
    incomplete("FillINCOMPLETEpunchesforShift0Allworkers1Click", Scope::AllWorkers, ShiftGroup::Shift0);
    incomplete("FillINCOMPLETEpunchesforCurrentWorker1Click", Scope::Worker, ShiftGroup::Shifts123);
    incomplete("FillInmissingpunches1Click", Scope::AllWorkers, ShiftGroup::Shifts123);
    notClockedIn("CorrenctMissingINCLOCKPunchesforCurrentWorker1Click", Scope::Worker);
    notClockedIn("CorrectMissingINCLOCKpunchesforshifts12and31Click", Scope::AllWorkers);
    notClockedIn("NoINclockcorrections1Click", Scope::Day);
    nextDay("ApplyShift3NextDayClockOutforCurrentWorker1Click", Scope::Worker);
    nextDay("ApplyShift3NextDayClockOutforAllWorkers1Click", Scope::AllWorkers);
    nextDay("ApplyShift3NextDayClockOut1Click", Scope::Day);
    addReloadingHook(form, "Clockworkerfortheday1Click", [&] { ClockWorkerForDay(data, settings); });
    addReloadingHook(form, "ShiftRight1Click", [&] { ShiftDayRight(data); });
    addReloadingHook(form, "RemoveDubbleClockings1Click", [&] { RemoveEqualNeighbours(data); });
}

// The pay sheet's work-group filter goes before every row is numbered.
void addClockNumberHooks(ClockForm &form)
{
    Session &session = form.session();
    Table &paySheet = form.data().paySheet;
    addReloadingHook(form, "Autocreateclocknumber1Click", [&] {
        form.workgroupFilterCheck->setChecked(false);
        AutocreateClockNumbers(session.prompt, session.databases, paySheet);
    });
    addReloadingHook(form, "AllocateClockNumbersClick", [&] {
        form.workgroupFilterCheck->setChecked(false);
        BarProgress progress(form.processingProgress);
        AllocateClockNumbers(session.prompt, session.databases, paySheet, &progress);
    });
}

void addPunchHooks(ClockForm &form)
{
    Session &session = form.session();
    Table &punches = form.life().Tablekdata;
    addReloadingHook(form, "Enterstatuschronologically1Click",
                     [&] { EnterStatusChronologically(session.databases, punches, form.data().paySheet); });
    addReloadingHook(form, "Changecurrentstatus1Click", [&] { ChangeCurrentStatus(punches); });
    addReloadingHook(form, "Changeallfollowingstatuses1Click",
                     [&] { ChangeFollowingStatuses(session.databases, punches); });
    addReloadingHook(form, "SetCLOCKINtimetostartingtime1Click", [&] {
        SetClockInToStartingTime(session.prompt, session.databases, punches,
                                 form.settings().time(QStringLiteral("STARTINGTIME")));
    });
    addReloadingHook(form, "BitBtn10Click", [&] {
        BarProgress progress(form.processingProgress);
        TrimToPeriod(session.prompt, session.databases, punches, form.values().bd, form.values().ed, &progress);
    });
    // The punch grid does not repaint while the repeats go.
    addReloadingHook(form, "BitBtn13Click", [&] {
        UpdatesPaused paused(form.PunchGrid);
        BarProgress progress(form.processingProgress);
        RemoveDoubleClockings(session.databases, punches, form.settings(), form.life().formats, &progress);
    });
}

} // namespace

void addCorrectionHooks(ClockForm &form)
{
    addDayRowHooks(form);
    addClockNumberHooks(form);
    addPunchHooks(form);
}

} // namespace velder
