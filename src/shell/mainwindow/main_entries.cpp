// The main window's buttons, menus and pop-up, each with its access rule and
// what it does, and the test every entry passes before it runs.
#include "shell/mainwindow/main_entries.h"

#include "core/session.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

using Does = MainEntry::Does;
using Command = MainCommand;

// An entry that runs `command`.
MainEntry opening(const char *name, const char *caption, Command command,
                  std::optional<AccessEntry> rule = std::nullopt, Does does = Does::OpenForm)
{
    // The values follow MainEntry's field order, so the 0 is reportKind and the nullptr is button;
    // neither serves an entry that opens a form, but both must be given to reach command, the last
    // field. openEntryForm reads the command without testing that there is one, so an OpenForm or
    // CloseThenOpenForm row built without this helper must fill it too.
    return {name, caption, does, rule, 0, nullptr, command};
}

// Table order is screen order, two buttons to a row: backupButton has index 3 and lands in row 1,
// column 1. None of these rows has an access rule, so entryAdmits lets each of them through.
const MainEntry FirstFaceButtons[] = {
    {"selectPayrollButton", "&Select a payroll to work in", Does::SelectPayroll},
    opening("createPayrollButton", "C&reate a new payroll", Command::CreatePayroll),
    opening("deletePayrollButton", "&Delete a payroll ", Command::DeletePayroll, std::nullopt,
            Does::CloseThenOpenForm),
    opening("backupButton", "&Backup / Restore ", Command::Backup),
    opening("fixKeyViolationsButton", "&Fix key violation errors", Command::FixKeyViolations),
    {"rebuildDataButton", "&Rebuild corrupt data", Does::RebuildData},
    opening("emp201Button", "EMP201", Command::Emp201),
    {"exitButton", "Close payroll and E&xit ", Does::ExitProgram},
};

// Each name must match a row of FirstFaceButtons, because makeMainPanel and showEvent look the
// button up by it and use the result without a null test. The buttons not listed here can be
// pressed from the start.
const char *const EnabledOnFirstShow[] = {"selectPayrollButton", "rebuildDataButton",
                                          "backupButton", "emp201Button"};

// Laid out three to a row in this order, so reportsButton, index 9, opens row 3. Names and
// captions do not always agree: IRP5Button carries the UIF declaration, and submissionsButton the
// IRP5 work. Menu items find their button by name, so a renamed row needs its pressing() row
// changed as well.
const MainEntry SecondFaceButtons[] = {
    opening("OpstelButton", "Company &Information", Command::CompanyInformation,
            AccessEntry::CompanyInformation),
    {"WagwoordButton", "&Change Passwords", Does::Users, AccessEntry::ChangePasswords},
    opening("setupButton", "&Setup", Command::Setup),
    opening("ByvoegButton", "&Enrolment + Personal Data", Command::EnrolmentAndPersonalData,
            AccessEntry::EnrolmentAndPersonalData),
    opening("LoneButton", "&Wage Run + Dismissals", Command::WageRun, AccessEntry::WageRun),
    opening("clockDataButton", "&Process Clock Data", Command::ProcessClockData,
            AccessEntry::ProcessClockData),
    opening("IRP5Button", "&UIF Declaration", Command::UifDeclaration, AccessEntry::UifDeclaration),
    opening("submissionsButton", "&IRP5 / IT3a Submissions", Command::Irp5Submissions,
            AccessEntry::Irp5Submissions),
    opening("monthlyEtiButton", "Monthly ETI", Command::MonthlyEti),
    {"reportsButton", "Reports", Does::ReportPopup},
    opening("excelExportButton", "Export to Excel", Command::ExcelExport),
    opening("pieceworkButton", "Piecework + Costing", Command::Piecework),
    opening("JaarafsluitButton", "&Year End", Command::YearEnd, AccessEntry::YearEnd),
    {"mainMenuButton", "&Back to MAIN MENU", Does::ClosePayroll},
};

// These buttons exist to be clicked from code: a PressButton item finds one by name and clicks it,
// and the button's own rule is asked then. Dropping a row that a menu item names would leave
// runEntry calling click() on a null pointer.
const MainEntry HiddenButtons[] = {
    {"UserButton", "User", Does::Login},
    opening("OnderhoudButton", "Onderhoud", Command::Interview, AccessEntry::Interview),
    opening("BeplanButton", "Beplan", Command::Planning, AccessEntry::Planning),
    opening("personnelRecordsButton", "Rekords", Command::PersonnelRecords,
            AccessEntry::PersonnelRecords),
    opening("confidentialRecordsButton", "Vertroulik", Command::ConfidentialRecords,
            AccessEntry::ConfidentialRecords),
    opening("EvalueerButton", "Evalueer", Command::Evaluation, AccessEntry::Evaluation),
    opening("RegisterButton", "Register", Command::AttendanceRegister),
    opening("ToedelingButton", "Toedeling", Command::LabourAllocation),
    opening("UreButton", "Ure", Command::WeekHours),
    opening("KonsolButton", "Konsol", Command::LoanConsolidation, AccessEntry::LoanConsolidation),
    opening("serviceContractsButton", "S&ervice Contracts for employees",
            Command::ServiceContracts),
    opening("duplicatePayrollButton", "Duplicate Payroll for IRP5 Submissions",
            Command::DuplicatePayroll),
    {"newsButton", "News", Does::News},
};

// The third value hides the menu on the bar. All five start hidden, and showPayrollFace later
// brings back reportsMenu alone, which makeMenus also looks up by this name.
const MainMenu Menus[] = {
    {"payrollMenu", "&Afrikaans", true},   {"adminMenu", "&Admin", true},
    {"personnelMenu", "&Personeel", true}, {"financeMenu", "&Finansies", true},
    {"reportsMenu", "Reports", true},
};

MainEntry pressing(const char *name, const char *caption, const char *button)
{
    // No rule is set here because the click passes through runEntry a second time with the
    // button's own row. "&Jaarafsluiting" is admitted as a menu item, clicks JaarafsluitButton,
    // and only then is AccessEntry::YearEnd asked.
    return {name, caption, Does::PressButton, std::nullopt, 0, button};
}

MainEntry report(const char *name, const char *caption, int kind)
{
    // Every report shares one rule and one command, so the kind is all that tells them apart:
    // "Summary per Account" leaves 4 in session.reportKind before ReportOptions runs.
    return {name, caption, Does::Report,          AccessEntry::Reports,
            kind, nullptr, Command::ReportOptions};
}

// Items appear in their menu in table order. The menu name must equal a name in Menus, or
// makeMenus adds the item nowhere and says nothing. The trailing true that hides
// closePayrollPopupItem is read for items on the bar itself, not for those inside a menu.
const MainMenuItem MenuItems[] = {
    {"payrollMenu", pressing("createPayrollItem", "&Nuwe", "createPayrollButton")},
    {"payrollMenu", pressing("selectPayrollItem", "&Open", "selectPayrollButton")},
    {"payrollMenu", pressing("deletePayrollItem", "&Uitwis", "deletePayrollButton")},
    {"payrollMenu", pressing("rebuildDataItem", "&Herbou data", "rebuildDataButton")},
    {"payrollMenu", {"closePayrollItem", "&Sluit", Does::ClosePayroll}},
    {"payrollMenu", pressing("exitItem", "Ui&tgang", "exitButton")},
    {"adminMenu", pressing("companyInformationItem", "&Opstel", "OpstelButton")},
    {"adminMenu", pressing("changePasswordsItem", "&Wagwoorde", "WagwoordButton")},
    {"adminMenu", pressing("changeUserItem", "&Gebruiker verwissel", "UserButton")},
    {"adminMenu", pressing("yearEndItem", "&Jaarafsluiting", "JaarafsluitButton")},
    {"personnelMenu", pressing("enrolmentItem", "&Indiensneming en ontslag", "ByvoegButton")},
    {"personnelMenu", pressing("interviewItem", "&Onderhoudvoering", "OnderhoudButton")},
    {"personnelMenu", pressing("planningItem", "&Beplanning", "BeplanButton")},
    {"personnelMenu",
     pressing("personnelRecordsItem", "&Personeel rekords", "personnelRecordsButton")},
    {"personnelMenu",
     pressing("confidentialRecordsItem", "&Vertroulike inligting", "confidentialRecordsButton")},
    {"personnelMenu", pressing("evaluationItem", "&Evaluering", "EvalueerButton")},
    {"personnelMenu", pressing("allocationsItem", "&Toedelings", "ToedelingButton")},
    {"personnelMenu",
     pressing("serviceContractsItem", "&Dienskontrakte", "serviceContractsButton")},
    {"financeMenu", pressing("wageRunItem", "&Doen Salarisse en Lone", "LoneButton")},
    {"financeMenu", pressing("uifDeclarationItem", "&Joernale en IRP5's", "IRP5Button")},
    {"financeMenu", pressing("consolidateLoansItem", "Konsolideer &Lenings", "KonsolButton")},
    {"financeMenu", {"reportsItem", "&Verslae", Does::Nothing}},
    {"financeMenu", {"reportViewerItem", "Report Viewer", Does::Nothing}},
    {"reportsMenu", report("mainSummaryItem", "Main Summary", 1)},
    {"reportsMenu", report("summaryPerEmployeeItem", "Summary per Employee", 2)},
    {"reportsMenu", report("detailedEmployeeReportItem", "Detailed Employee report", 3)},
    {"reportsMenu", report("summaryPerAccountItem", "Summary per Account", 4)},
    {"reportsMenu", report("daysAndHoursWorkedItem", "Days and hours worked", 5)},
    {"reportsMenu", report("sickLeaveItem", "Determine sick leave", 6)},
    {"reportsMenu",
     opening("attendanceRegistersItem", "Attendance Registers", Command::AttendanceRegisters)},
    {nullptr, {"closePayrollPopupItem", "&Close Payroll", Does::ClosePayroll}, true},
    {nullptr, opening("blacklistItem", "&Black list", Command::Blacklist, std::nullopt,
                      Does::CloseThenOpenForm)},
    {nullptr, {"feedbackItem", "&Feedback", Does::Feedback}},
};

// makeMenus appends these after the actions taken over from reportsMenu, so they come last in the
// pop-up and are absent from the menu on the bar.
const MainEntry PopupOnlyItems[] = {
    opening("deductionTransactionsItem", "Deduction Transactions", Command::DeductionTransactions,
            AccessEntry::DeductionTransactions),
    opening("excelSummaryItem", "Excel Summary", Command::ExcelSummary),
};

} // namespace

std::span<const MainEntry> firstFaceButtons()
{
    // The span views a table that lives as long as the program. The click handlers rely on this,
    // as they keep references to rows and not copies.
    return FirstFaceButtons;
}

std::span<const char *const> buttonsEnabledOnFirstShow()
{
    return EnabledOnFirstShow;
}

std::span<const MainEntry> secondFaceButtons()
{
    return SecondFaceButtons;
}

std::span<const MainEntry> hiddenButtons()
{
    return HiddenButtons;
}

std::span<const MainMenu> mainMenus()
{
    return Menus;
}

std::span<const MainMenuItem> mainMenuItems()
{
    // makeMenus goes through this list once for each menu and once more for the bar, so an item's
    // place relative to items of other menus has no effect.
    return MenuItems;
}

std::span<const MainEntry> reportPopupOnlyItems()
{
    return PopupOnlyItems;
}

bool entryAdmits(const MainEntry &entry, Session &session)
{
    // The kind is stored before the rule is asked, so a refused report still changes the session:
    // after a refusal of "Determine sick leave", reportKind is 6.
    if (entry.does == Does::Report)
        session.reportKind = entry.reportKind;
    // Without a rule the answer is true and admits() is not called at all.
    return !entry.rule || admits(*entry.rule, session);
}

void showRepairToolMissing(Prompt &prompt)
{
    // The text quotes the caption of fixKeyViolationsButton without its ampersand, so a change to
    // that caption has to be made here too.
    prompt.inform(QStringLiteral(
        "The table repair program \"DTUTIL32.EXE\" is not available. Use \"Fix key violation "
        "errors\" on the main menu to check and repair the tables."));
}

} // namespace velder
