// The main window's buttons, menus and pop-up, each with its access rule and
// what it does, and the test every entry passes before it runs.
#include "shell/main_entries.h"

#include "platform/prompt/prompt.h"
#include "core/session.h"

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
    {"Afrikaans1", "&Afrikaans", true}, {"Admin1", "&Admin", true},
    {"Personeel1", "&Personeel", true}, {"Finansies1", "&Finansies", true},
    {"Reports1", "Reports", true},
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
    {"Afrikaans1", pressing("FileNewItem", "&Nuwe", "createPayrollButton")},
    {"Afrikaans1", pressing("FileOpenItem", "&Open", "selectPayrollButton")},
    {"Afrikaans1", pressing("FileUitwisItem", "&Uitwis", "deletePayrollButton")},
    {"Afrikaans1", pressing("Herboudata1", "&Herbou data", "rebuildDataButton")},
    {"Afrikaans1", {"Sluit1", "&Sluit", Does::ClosePayroll}},
    {"Afrikaans1", pressing("FileExitItem", "Ui&tgang", "exitButton")},
    {"Admin1", pressing("Opstel1", "&Opstel", "OpstelButton")},
    {"Admin1", pressing("Wagwoorde1", "&Wagwoorde", "WagwoordButton")},
    {"Admin1", pressing("Gebruiker1", "&Gebruiker verwissel", "UserButton")},
    {"Admin1", pressing("Jaarafsluiting1", "&Jaarafsluiting", "JaarafsluitButton")},
    {"Personeel1", pressing("Indiensneming1", "&Indiensneming en ontslag", "ByvoegButton")},
    {"Personeel1", pressing("Skedules1", "&Onderhoudvoering", "OnderhoudButton")},
    {"Personeel1", pressing("Mannekragbeplanning1", "&Beplanning", "BeplanButton")},
    {"Personeel1", pressing("Personeelrekords1", "&Personeel rekords", "personnelRecordsButton")},
    {"Personeel1",
     pressing("Vertroulikeinligting1", "&Vertroulike inligting", "confidentialRecordsButton")},
    {"Personeel1", pressing("Evaluering1", "&Evaluering", "EvalueerButton")},
    {"Personeel1", pressing("Toedelings1", "&Toedelings", "ToedelingButton")},
    {"Personeel1", pressing("Dienskontrakte1", "&Dienskontrakte", "serviceContractsButton")},
    {"Finansies1", pressing("DoenLone1", "&Doen Salarisse en Lone", "LoneButton")},
    {"Finansies1", pressing("JoernaleenIRP5s1", "&Joernale en IRP5's", "IRP5Button")},
    {"Finansies1", pressing("Redigeertransaksies", "Konsolideer &Lenings", "KonsolButton")},
    {"Finansies1", {"Verslae1", "&Verslae", Does::Nothing}},
    {"Finansies1", {"ReportViewer1", "Report Viewer", Does::Nothing}},
    {"Reports1", report("MainSummary1", "Main Summary", 1)},
    {"Reports1", report("SummaryperEmployee1", "Summary per Employee", 2)},
    {"Reports1", report("DetailedEmployeereport1", "Detailed Employee report", 3)},
    {"Reports1", report("SummaryperAccount1", "Summary per Account", 4)},
    {"Reports1", report("Daysandhoursworked1", "Days and hours worked", 5)},
    {"Reports1", report("Determinesickleave1", "Determine sick leave", 6)},
    {"Reports1", {"AttendanceRegisters1", "Attendance Registers", Does::OpenLater}},
    {nullptr, {"ClosePayroll1", "&Close Payroll", Does::ClosePayroll}, true},
    {nullptr, {"Blacklist1", "&Black list", Does::CloseThenOpenLater}},
    {nullptr, {"Feedback1", "&Feedback", Does::Feedback}},
};

const MainEntry PopupOnlyItems[] = {
    {"DeductionTransactions1", "Deduction Transactions", Does::OpenLater,
     AccessEntry::DeductionTransactions},
    {"ExcelSummary1", "Excel Summary", Does::OpenLater},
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
