// The forms the main window's entries open: one command each, whatever
// buttons and menu items lead to it (main_entries.h names the command of each).
// The program run fills `MainWindow::commands`; an entry whose command has no
// step says that its function is not available yet.
#pragma once

#include "platform/forms/command_hooks.h"

namespace velder {

enum class MainCommand {
    CreatePayroll,
    DeletePayroll,
    Backup,
    FixKeyViolations,
    Emp201,
    CompanyInformation,
    Setup,
    EnrolmentAndPersonalData,
    WageRun,
    ProcessClockData,
    UifDeclaration,
    Irp5Submissions,
    MonthlyEti,
    ExcelExport,
    Piecework,
    YearEnd,
    Interview,
    Planning,
    PersonnelRecords,
    ConfidentialRecords,
    Evaluation,
    AttendanceRegister,
    LabourAllocation,
    WeekHours,
    LoanConsolidation,
    ServiceContracts,
    DuplicatePayroll,
    ReportOptions,
    AttendanceRegisters,
    Blacklist,
    DeductionTransactions,
    ExcelSummary,
    Count
};

using MainCommandHooks = CommandHooks<MainCommand>;

} // namespace velder
