// The older clock window's commands of its punch processing, resets and hours:
// one value each, with its caption and the name its buttons and menu items
// carry.  The window makes their buttons and menu items and runs
// `form.hooks[command]` (older_clock_hooks_gui.h fills every one).
#pragma once

#include "platform/forms/command_hooks.h"

#include <QString>

namespace velder {

enum class OlderClockCommand {
    ResetClockData,        // "Reset all data"
    RemoveDoubleClockings, // "Remove double clockings"
    TrimToDate,            // "Reset to date", the TO picker
    ResetAndProcess,       // "Reset and Process"
    ProcessFromDate,       // "Process sel. Data", the FROM picker
    ResetRegisterCells,    // "Reset Spoed ure"
    ResetRegisterOfAll,    // "Reset all"
    ResetRegisterOfWorker, // the current worker, without warning
    StatusByTimeSlots,     // "Status volgens WINDOW opstelling"
    CalculateWorkingHours,
    FullHoursBeforeOvertime,
    FillWeeklyPrint, // fills `weekOneHours`
    Count
};

QString olderClockCaption(OlderClockCommand command);
QString olderClockCommandName(OlderClockCommand command);

using OlderClockCommandHooks = CommandHooks<OlderClockCommand>;

} // namespace velder
