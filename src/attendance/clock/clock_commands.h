// The clock form's commands: one value each, the rows of where their menu
// items and buttons sit with their captions, and the name each item carries.
// The form builds every menu item and button of the rows and runs
// `hooks[command]` (clock_command_wiring_gui.h fills every one).
//
// `place` is a tab's caption (a button on that tab) or a menu path: a main
// menu ("Clock_data_menu", "Attendance_menu"), a pop-up ("ImportMenu",
// "PunchGridMenu", "PaySheetMenu", "RegisterMenu"), sub-menus after "/".
#pragma once

#include "platform/forms/command_hooks.h"

#include <QList>
#include <QString>

namespace velder {

enum class ClockCommand {
    ResetClockData,
    DownloadFromFlashDrive,
    DownloadFromFlashDriveQuietly,
    DownloadLog2,
    DownloadLog3,
    DownloadLog4,
    LoadBackupFromDisk,
    LoadBackupFromDiskQuietly,
    DownloadCoinSystem,
    ImportCsv,
    ImportFa7000,
    ImportFa7000Update,
    ImportZkTeco800,
    ImportHorusH1,
    ReadCoinIntoClockNumber,
    ReadCoinIntoSecondClockNumber,
    DownloadMobileFile,
    ImportMobileFile,
    DownloadMobileAppRecords,
    UploadWorkerList,
    AutocreateClockNumbers,
    MobileNumbersAsClockNumbers,
    AllocateClockNumbers,
    RemoveDoubleClockings,
    TrimToPeriod,
    StatusByTimeSlots,
    StatusByTimeSlotsFromCurrent,
    EnterStatusChronologically,
    ChangeCurrentStatus,
    ChangeFollowingStatuses,
    SetClockInToStartingTime,
    DefaultTimeSlots,
    ResetAndProcessShift0,
    ResetAndProcessShifts123,
    ProcessFromDateShift0,
    ProcessFromDateShifts123,
    ResetRegisterOfAll,
    ResetRegisterOfWorker,
    ResetRegisterCells,
    ClearAttendanceFromDate,
    FillNormalHours,
    NormalHoursForPeriod,
    FridaysToDoubleTime,
    SetShiftForPeriod,
    SetShiftForDate,
    UpdateManualShifts,
    SummarizeHours,
    SummarizeWorkerHours,
    CalculateWorkingHours,
    FullHoursBeforeOvertime,
    DayTotals,
    WorkerDayTotals,
    ApplyStartingTimesShift0Worker,
    ApplyStartingTimesShift0All,
    FillIncompleteShift0Worker,
    FillIncompleteShift0All,
    CorrectNotClockedInWorker,
    ApplyStartingTimesWorker,
    FillIncompleteWorker,
    NextDayClockOutWorker,
    CorrectNotClockedInAll,
    ApplyStartingTimesAll,
    FillIncompleteAll,
    NextDayClockOutAll,
    ShiftDayRight,
    ClockWorkerForDay,
    ApplyStartingTimesDay,
    CorrectNotClockedInDay,
    NextDayClockOutDay,
    RemoveRegisterDoubles,
    ExportClockHistory,
    SaveClockData,
    ShowDetail,
    ViewClockDetail,
    PrintWeek,
    OpenMountedScannerManual,
    OpenPortableScannerManual,
    OpenFacialScannerManual,
    Count
};

struct ClockCommandItem {
    ClockCommand command;
    QString caption;
    QString place;
    bool hidden = false;
};

// The menu items and buttons of the commands, in the order they show in their place.
const QList<ClockCommandItem> &clockCommandItems();
// The caption of the command's first item.
QString clockCommandCaption(ClockCommand command);
// The object name of the command's menu items and buttons.
QString clockCommandName(ClockCommand command);

using ClockCommandHooks = CommandHooks<ClockCommand>;

// Places that are menus, not tabs.
inline const QString ClockDataMenu = QStringLiteral("Clock_data_menu");
inline const QString AttendanceMenu = QStringLiteral("Attendance_menu");
inline const QString ImportMenu = QStringLiteral("ImportMenu");
inline const QString PunchGridMenu = QStringLiteral("PunchGridMenu");
inline const QString PaySheetMenu = QStringLiteral("PaySheetMenu");
inline const QString RegisterMenu = QStringLiteral("RegisterMenu");
bool isMenuPlace(const QString &place);

} // namespace velder
