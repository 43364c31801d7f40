// The main window's buttons, menus and pop-up, each with its access rule and
// what it does, and the test every entry passes before it runs.
#include "shell/mainwindow/main_entries.h"

#include "core/session.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

using Does = MainEntry::Does;

const MainEntry FirstFaceButtons[] = {
    {"selectPayrollButton", "&Select a payroll to work in", Does::SelectPayroll},
    {"createPayrollButton", "C&reate a new payroll", Does::OpenLater},
    {"deletePayrollButton", "&Delete a payroll ", Does::CloseThenOpenLater},
    {"backupButton", "&Backup / Restore ", Does::OpenLater},
    {"fixKeyViolationsButton", "&Fix key violation errors", Does::OpenLater},
    {"rebuildDataButton", "&Rebuild corrupt data", Does::RebuildData},
    {"emp201Button", "EMP201", Does::OpenLater},
    {"exitButton", "Close payroll and E&xit ", Does::ExitProgram},
};

const char *const EnabledOnFirstShow[] = {"selectPayrollButton", "rebuildDataButton",
                                          "backupButton", "emp201Button"};

const MainEntry SecondFaceButtons[] = {
    {"OpstelButton", "Company &Information", Does::OpenLater, AccessEntry::CompanyInformation},
    {"WagwoordButton", "&Change Passwords", Does::Users, AccessEntry::ChangePasswords},
    {"setupButton", "&Setup", Does::OpenLater},
    {"ByvoegButton", "&Enrolment + Personal Data", Does::OpenLater,
     AccessEntry::EnrolmentAndPersonalData},
    {"LoneButton", "&Wage Run + Dismissals", Does::OpenLater, AccessEntry::WageRun},
    {"clockDataButton", "&Process Clock Data", Does::OpenLater, AccessEntry::ProcessClockData},
    {"IRP5Button", "&UIF Declaration", Does::OpenLater, AccessEntry::UifDeclaration},
    {"submissionsButton", "&IRP5 / IT3a Submissions", Does::OpenLater,
     AccessEntry::Irp5Submissions},
    {"monthlyEtiButton", "Monthly ETI", Does::OpenLater},
    {"reportsButton", "Reports", Does::ReportPopup},
    {"excelExportButton", "Export to Excel", Does::OpenLater},
    {"pieceworkButton", "Piecework + Costing", Does::OpenLater},
    {"JaarafsluitButton", "&Year End", Does::OpenLater, AccessEntry::YearEnd},
    {"mainMenuButton", "&Back to MAIN MENU", Does::ClosePayroll},
};

const MainEntry HiddenButtons[] = {
    {"UserButton", "User", Does::Login},
    {"OnderhoudButton", "Onderhoud", Does::OpenLater, AccessEntry::Interview},
    {"BeplanButton", "Beplan", Does::OpenLater, AccessEntry::Planning},
    {"personnelRecordsButton", "Rekords", Does::OpenLater, AccessEntry::PersonnelRecords},
    {"confidentialRecordsButton", "Vertroulik", Does::OpenLater, AccessEntry::ConfidentialRecords},
    {"EvalueerButton", "Evalueer", Does::OpenLater, AccessEntry::Evaluation},
    {"RegisterButton", "Register", Does::OpenLater},
    {"ToedelingButton", "Toedeling", Does::OpenLater},
    {"UreButton", "Ure", Does::OpenLater},
    {"KonsolButton", "Konsol", Does::OpenLater, AccessEntry::LoanConsolidation},
    {"serviceContractsButton", "S&ervice Contracts for employees", Does::OpenLater},
    {"duplicatePayrollButton", "Duplicate Payroll for IRP5 Submissions", Does::OpenLater},
    {"newsButton", "News", Does::News},
};

const MainMenu Menus[] = {
    {"payrollMenu", "&Afrikaans", true},   {"adminMenu", "&Admin", true},
    {"personnelMenu", "&Personeel", true}, {"financeMenu", "&Finansies", true},
    {"reportsMenu", "Reports", true},
};

MainEntry pressing(const char *name, const char *caption, const char *button)
{
    return {name, caption, Does::PressButton, std::nullopt, 0, button};
}

MainEntry report(const char *name, const char *caption, int kind)
{
    return {name, caption, Does::Report, AccessEntry::Reports, kind};
}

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
    {"reportsMenu", {"attendanceRegistersItem", "Attendance Registers", Does::OpenLater}},
    {nullptr, {"closePayrollPopupItem", "&Close Payroll", Does::ClosePayroll}, true},
    {nullptr, {"blacklistItem", "&Black list", Does::CloseThenOpenLater}},
    {nullptr, {"feedbackItem", "&Feedback", Does::Feedback}},
};

const MainEntry PopupOnlyItems[] = {
    {"deductionTransactionsItem", "Deduction Transactions", Does::OpenLater,
     AccessEntry::DeductionTransactions},
    {"excelSummaryItem", "Excel Summary", Does::OpenLater},
};

} // namespace

std::span<const MainEntry> firstFaceButtons()
{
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
    return MenuItems;
}

std::span<const MainEntry> reportPopupOnlyItems()
{
    return PopupOnlyItems;
}

bool entryAdmits(const MainEntry &entry, Session &session)
{
    if (entry.does == Does::Report)
        session.ReportKind = entry.reportKind;
    return !entry.rule || admits(*entry.rule, session);
}

void showRepairToolMissing(Prompt &prompt)
{
    prompt.inform(QStringLiteral(
        "The table repair program \"DTUTIL32.EXE\" is not available. Use \"Fix key violation "
        "errors\" on the main menu to check and repair the tables."));
}

} // namespace velder
