// Start-up in its fixed order, and the shut-down that follows the main window.
#include "shell/mainwindow/program_run_gui.h"

#include "attendance/clock/clock_command_wiring_gui.h"
#include "attendance/hours/week_hours_form.h"
#include "attendance/older/older_clock_hooks_gui.h"
#include "attendance/register/register_form.h"
#include "attendance/reports/attendance_registers_dialog.h"
#include "attendance/reports/printed_register_settings.h"
#include "capture/costing/allocation_form.h"
#include "capture/piecework/piecework_form.h"
#include "capture/speedentry/speed_entry_form.h"
#include "core/program_settings.h"
#include "core/scoped_open.h"
#include "data/data_module.h"
#include "employees/blacklist/blacklist_form.h"
#include "employees/employeefile/employee_file_gui.h"
#include "employees/employeefile/employee_form_wiring_gui.h"
#include "employees/personnel/applicant_interview_form.h"
#include "employees/personnel/confidential_records_dialog.h"
#include "employees/personnel/personnel_records_dialog.h"
#include "employees/personnel/service_contracts_form.h"
#include "employees/personnel/staff_evaluation_dialog.h"
#include "employees/personnel/workforce_planning_dialog.h"
#include "employees/reports/age_analysis_form.h"
#include "exports/account_summary.h"
#include "exports/coida_report.h"
#include "exports/excel_export_window.h"
#include "exports/excel_summary_window.h"
#include "exports/paysheet_history_export.h"
#include "exports/select_periods_dialog.h"
#include "exports/twelve_month_analysis.h"
#include "incentives/equity/equity_menu_gui.h"
#include "incentives/etiform/monthly_eti_gui.h"
#include "payrolls/backup/backup_form.h"
#include "payrolls/create/create_payroll_dialog.h"
#include "payrolls/create/duplicate_payroll.h"
#include "payrolls/keyviolations/table_checker_form.h"
#include "payrolls/upgrade/format_upgrade.h"
#include "payrolls/upgrade/upgrade_status_form.h"
#include "payrolls/work_folders.h"
#include "payrolls/yearend/year_end_dialog.h"
#include "payrun/debts/debt_accounts_dialog.h"
#include "payrun/paysheet/pay_sheet_form.h"
#include "payslips/reports/report_options_form.h"
#include "platform/db/databases.h"
#include "platform/error.h"
#include "platform/forms/show_errors.h"
#include "platform/launcher/desktop_document_opener_gui.h"
#include "platform/mail/curl_mail_transport.h"
#include "platform/mail/mail_settings.h"
#include "platform/prompt/prompt.h"
#include "platform/taxtables/tax_table.h"
#include "platform/text/file_dates.h"
#include "returns/emp201/emp201_form.h"
#include "returns/journal/journal_dialog.h"
#include "setup/accounts/accounts.h"
#include "setup/accountsetup/account_setup_hub_form.h"
#include "setup/company/company_dialog.h"
#include "setup/hub/setup_form.h"
#include "setup/payrules/leave_setup_form.h"
#include "setup/payrules/mandatory_setup_form.h"
#include "setup/payrules/overtime_calc_form.h"
#include "setup/piecework/piecework_setup_form.h"
#include "shell/login/login_hooks_gui.h"
#include "shell/mainwindow/journal_entries.h"
#include "shell/mainwindow/main_window.h"
#include "shell/mainwindow/splash_form.h"
#include "shell/mainwindow/startup.h"
#include "shell/openpayroll/delete_payroll_dialog.h"
#include "shell/payrun/clock_entry_gui.h"
#include "shell/payrun/pay_run_entries_gui.h"
#include "shell/payrun/pay_sheet_wiring_gui.h"
#include "shell/payrun/wage_run_form.h"

#include <QApplication>
#include <QLabel>

namespace velder {

// Brings the program up in a fixed order and fills the main window's command table with the
// handlers that open the other windows. start() sets up the session, claims the single-copy
// marker, makes the main window and the data module, wires the commands and shows the window. The
// handlers hold this object and fetch the session, data module, mail transport and opener from it
// when a command runs, so it must live as long as the window can be used. Closing the window leads
// to shutDown(), which closes the users tables and then removes the marker.
ProgramRun::ProgramRun(Prompt &prompt, Databases &databases, SecretStore &secrets)
    : session(prompt, databases), secrets(secrets)
{}

// Defined here and not in the header, because the header only forward-declares the classes behind
// the unique_ptr members, and deleting them needs their full definitions.
ProgramRun::~ProgramRun() = default;

bool ProgramRun::start(const QStringList &arguments, const QString &workingDirectory)
{
    // The session is filled first, because the steps below read the program folder and the
    // language from it. The folder is taken from the open databases, so the two cannot differ.
    session.dataRoot = dataRootFromWorkingDirectory(workingDirectory);
    session.programFolder = session.databases.programFolder();
    session.english = englishRequested(arguments);
    useFileDateFormat(ProgramSettings(session.programFolder).fileDateFormat());
    // The outcome is not looked at, so start-up goes on even when the tax tables could not be
    // read.
    showingErrors(session.prompt, [this] { readInstalledTaxTables(session.programFolder); });

    auto splash = std::make_unique<SplashForm>(session.english);
    splash->show();
    // The message loop does not run yet, so a plain show() could leave the window unpainted while
    // the forms are made; repaint() draws it at once.
    splash->repaint();
    QApplication::setApplicationName(ProgramName);
    QApplication::setApplicationDisplayName(ProgramName);

    // The main window's making starts with the guard.
    marker_.emplace(session.programFolder);
    // The claim comes before clearWorkFolders(), so a second copy that is turned away leaves the
    // work folders of the running one alone. On false only the splash exists, and it goes with its
    // local pointer.
    if (!marker_->claim(session.prompt))
        return false;
    clearWorkFolders();
    mainForm = std::make_unique<MainWindow>(session);
    // The main window is also the connection's context object, so the connection ends with it. The
    // handler uses the data module, which is made on the next line, well before the window is
    // shown and can be closed.
    QObject::connect(mainForm.get(), &MainWindow::closed, mainForm.get(), [this] { shutDown(); });
    data = std::make_unique<DataModule>(session);
    mainForm->setDataModule(*data);
    // Takes the data module by reference, so it must come after the module is made.
    installLoginHooks(session, *data, *mainForm);
    wireEntryForms();
    // Only stores the upgrade for the window's first show. upgradePayrolls() dereferences
    // upgradeStatus, so that form has to be made before mainForm->show() below.
    mainForm->setFirstShow([this] { return upgradePayrolls(); });
    ageAnalysis = std::make_unique<AgeAnalysisForm>(session, *data);
    // Each call adds 20, so the three calls here bring the gauge to 60 of 100 before the splash
    // goes.
    splash->advanceSplashGauge();
    upgradeStatus = std::make_unique<UpgradeStatusForm>();
    wageRun = std::make_unique<WageRunForm>();
    splash->advanceSplashGauge();
    // Made before the window is shown, because the pay sheet hooks and the loan consolidation
    // command dereference this one dialog and do not make their own.
    skuldDialog = std::make_unique<DebtAccountsDialog>(session, *data);
    splash->advanceSplashGauge();
    splash.reset();

    mainForm->show();
    return true;
}

// What a crash left in the data root, settled before any list of payrolls is read.
void ProgramRun::clearWorkFolders()
{
    try {
        // The qualified name picks the free function; without it the call would find this member,
        // which takes no arguments, and not compile.
        velder::clearWorkFolders(session.databases, session.dataRoot);
    } catch (const Error &error) {
        // A failure is shown and start-up goes on with whatever is left in the folders.
        session.prompt.error(error.message());
    }
}

// The forms the main window's entries open.
void ProgramRun::wireEntryForms()
{
    // Made once and shared by the handlers that send mail; the certificate bundle setting is read
    // here, at wiring time.
    mail =
        std::make_unique<CurlMailTransport>(ProgramSettings(session.programFolder).mailCaBundle());
    opener = std::make_unique<DesktopDocumentOpener>();
    MainWindow &form = *mainForm;
    // The reference captured here is to the window that mainForm owns, so it stays good after this
    // function returns. closePayroll itself is a local, so the handlers must capture it by value.
    const auto closePayroll = [&form] { form.closePayroll(); };
    form.commands[MainCommand::CreatePayroll] = [this, &form, closePayroll] {
        runCreatePayroll(session, closePayroll, &form);
    };
    form.commands[MainCommand::DeletePayroll] = [this, &form, closePayroll] {
        runDeletePayroll(session, closePayroll, &form);
    };
    // The third argument lets the table checker pass a payroll name back to the main window.
    form.commands[MainCommand::FixKeyViolations] = [this, &form, closePayroll] {
        runTableChecker(
            session, closePayroll, [&form](const QString &name) { form.setStelsel(name); }, &form);
    };
    form.commands[MainCommand::CompanyInformation] = [this, &form] {
        runCompanyDialog(session, *data, *mail, secrets, &form);
    };
    form.commands[MainCommand::YearEnd] = [this, &form, closePayroll] {
        runYearEnd(session, *data, closePayroll, &form);
    };
    form.commands[MainCommand::Emp201] = [this, &form] {
        runEmp201(session, *data, *opener, &form);
    };
    form.commands[MainCommand::Blacklist] = [this, &form] {
        runBlacklist(session, *opener, &form);
    };
    wirePayrollEntryForms();
    form.commands[MainCommand::Backup] = [this, &form] {
        BackupForm(session, *mail, secrets, &form).exec();
    };
}

// The forms of the second face, over the open payroll.
void ProgramRun::wirePayrollEntryForms()
{
    MainWindow &form = *mainForm;
    // Reads the label when a command runs, not while wiring, so the handlers get the name shown at
    // that moment. The label's text is therefore data: any decoration added to it would reach the
    // wage run, the clock data and the exports.
    const auto payrollName = [&form] { return form.payrollNameLabel->text(); };
    form.commands[MainCommand::Setup] = [this, &form] {
        SetupHubHooks hooks;
        // Turns a function taking session, data module and parent into a hook that takes only the
        // parent. The inner lambda copies the function pointer, so it may outlive this helper. A
        // form that also needs the opener or the secrets does not fit this signature and needs a
        // lambda of its own.
        const auto openWith = [this](void (*run)(Session &, DataModule &, QWidget *)) {
            return [this, run](QWidget *parent) { run(session, *data, parent); };
        };
        hooks.forms[SetupTarget::AccountsSetup] = openWith(runAccountSetupHub);
        hooks.forms[SetupTarget::OvertimeCalculation] = openWith(runOvertimeCalculation);
        hooks.forms[SetupTarget::MandatorySetup] = openWith(runMandatorySetup);
        hooks.forms[SetupTarget::LeaveSetup] = openWith(runLeaveSetup);
        hooks.forms[SetupTarget::PieceworkSetup] = openWith(runPieceworkSetup);
        runSetupHub(session, *data, hooks, &form);
    };
    form.commands[MainCommand::EnrolmentAndPersonalData] = [this, &form] {
        EmployeeFormHooks hooks = employeeFormHooks(session, *data);
        // Adds to the hooks made above, so it must run before they are handed to the employee
        // file.
        addEquityHooks(hooks, session, *data);
        runEmployeeFile(session, *data, hooks, &form);
    };
    form.commands[MainCommand::WeekHours] = [this, &form] {
        runWeekHoursForm(session, *data, &form);
    };
    form.commands[MainCommand::AttendanceRegister] = [this, &form] {
        runRegisterForm(session, *data, &form);
    };
    form.commands[MainCommand::AttendanceRegisters] = [this, &form] {
        runAttendanceRegisters(session, *data, *opener, &form);
    };
    form.commands[MainCommand::PersonnelRecords] = [this, &form] {
        runPersonnelRecords(session, *data, &form);
    };
    form.commands[MainCommand::Planning] = [this, &form] {
        runWorkforcePlanning(session, *data, &form);
    };
    form.commands[MainCommand::ServiceContracts] = [this, &form] {
        runServiceContracts(session, *data, &form);
    };
    form.commands[MainCommand::Evaluation] = [this, &form] { runStaffEvaluation(session, &form); };
    form.commands[MainCommand::Interview] = [this, &form] {
        runApplicantInterview(session, *data, &form);
    };
    form.commands[MainCommand::ConfidentialRecords] = [this, &form] {
        runConfidentialRecords(session, *data, &form);
    };
    // Shared by the wage run and the deduction transactions, which copy it and call it with a
    // name, so both open the pay sheet with the same hooks. The hooks are built afresh at each
    // opening, in layers: the base set first, then the additions, then runPaySheet().
    const OpenPaySheet openPaySheet = [this, &form](const QString &name) {
        PaySheetHooks hooks = paySheetHooks(session, *data, secrets);
        // Opens the long-lived dialog for the given caller and line, so the pay sheet and the main
        // window's loan consolidation work on the same one.
        hooks.debtAccounts = [this](DebtCaller caller, int line) {
            skuldDialog->openFor(caller, line);
        };
        addPdfPayslipHooks(hooks, session, *data, {*mail, secrets, *opener});
        // The braces hold a pair of callbacks: the first opens the debt accounts for text
        // printing, the second closes them again.
        addAccountDetailsAndExportHooks(hooks, session, *data, *opener,
                                        {[this] { skuldDialog->openFor(DebtCaller::TextPrinting); },
                                         [this] { skuldDialog->close(); }});
        // The parent is the one handed to the hook, not the main window, so the new window belongs
        // to the window that asked for it. The three hooks below do the same.
        hooks.speedEntry = [this](QWidget *parent) {
            runSpeedEntry(session, *data, *opener, secrets, parent);
        };
        hooks.clock5000A = [this](QWidget *parent) {
            runClockForm(session, *data, *opener, secrets, parent);
        };
        hooks.attendanceRegister = [this](QWidget *parent) {
            runAttendanceRegisters(session, *data, *opener, parent);
        };
        hooks.clock5000B = [this](QWidget *parent) {
            runOlderClockWindow(session, *data, *opener, parent);
        };
        runPaySheet(session, *data, hooks, name, &form);
    };
    form.commands[MainCommand::WageRun] = [this, payrollName, openPaySheet] {
        runWageRun(session, *data, payrollName(), openPaySheet);
    };
    form.commands[MainCommand::DeductionTransactions] = [this, payrollName, openPaySheet] {
        runDeductionTransactions(session, *data, payrollName(), openPaySheet);
    };
    // Passes a clock form hook where the two commands above pass openPaySheet.
    form.commands[MainCommand::ProcessClockData] = [this, payrollName, &form] {
        runProcessClockData(session, *data, payrollName(),
                            clockFormOverUnseenPaySheet(session, *data, *opener, secrets, &form));
    };
    const OpenJournal openJournal = [this, &form](JournalPages pages) {
        // Made anew at each opening from the program folder's settings. It hides the member of the
        // same name, and it stands before the dialog so that it is destroyed after it.
        const MailSettings mail(session.programFolder, secrets);
        JournalDialog dialog(session, *data, *opener, mail, &form);
        // Capturing the local dialog by reference is sound because the hook is stored in that
        // dialog and exec() returns before the dialog ends.
        dialog.confirmLogin = [this, &dialog](Table &users) {
            return confirmLogin(session, users, &dialog);
        };
        // The pages are chosen before exec(), which blocks until the dialog closes. Any value
        // other than UifDeclaration gets the IRP5 pages.
        if (pages == JournalPages::UifDeclaration)
            dialog.showUifPages();
        else
            dialog.showIrp5Pages();
        dialog.exec();
    };
    form.commands[MainCommand::UifDeclaration] = [this, openJournal] {
        runUifDeclaration(session, openJournal);
    };
    form.commands[MainCommand::Irp5Submissions] = [this, &form, openJournal] {
        runIrp5Submissions(
            session, [&form] { form.closePayroll(); }, openJournal);
    };
    form.commands[MainCommand::MonthlyEti] = [this, &form] {
        runMonthlyEti(session, *data, *opener, &form);
    };
    form.commands[MainCommand::ExcelExport] = [this, payrollName, &form] {
        ExportWindowHooks hooks;
        hooks.twelveMonthAnalysis = exportTwelveMonthAnalysis;
        hooks.coidaReport = exportCoidaReport;
        hooks.summaryPerPeriod = exportSummaryPerPeriod;
        hooks.summaryPerMonth = exportSummaryPerMonth;
        hooks.equityReport = exportEquityReport;
        addPayHistoryExports(hooks);
        runExcelExport(session, *data, *opener, hooks, payrollName(), &form);
    };
    form.commands[MainCommand::ExcelSummary] = [this, payrollName, &form] {
        runExcelSummary(session, *data, *opener, payrollName(), &form);
    };
    form.commands[MainCommand::DuplicatePayroll] = [this] { runDuplicatePayroll(session, *data); };
    // Kinds 0 and 1 open the options directly; from 2 on the register settings are opened first.
    // The options follow even if that step fails.
    form.commands[MainCommand::ReportOptions] = [this, &form] {
        // Past the main summary the registers' settings are made first, when missing.
        if (session.reportKind >= 2)
            showingErrors(session.prompt,
                          [this] { openPrintedRegisterSettings(session.payrollFolder); });
        runReportOptions(session, *data, &form);
    };
    form.commands[MainCommand::Piecework] = [this, &form] {
        runPiecework(session, *data, *opener, secrets, &form);
    };
    form.commands[MainCommand::LabourAllocation] = [this, &form] {
        // Without the pay sheet, the cash earnings need the accounts' setup.
        showingErrors(session.prompt, [this] {
            // Holds the accounts table open for the load; the scope ends before the allocation
            // form runs.
            const ScopedOpen accounts(data->accounts);
            loadAccountSetup(session, data->accounts);
        });
        runLabourAllocation(session, *data, &form);
    };
    form.commands[MainCommand::LoanConsolidation] = [this] {
        runDebtAccountsFromMainWindow(*data, *skuldDialog);
    };
}

// The first show: the data root's templates, every payroll folder to the
// current table format, the shared declaration tables on the program folder.
bool ProgramRun::upgradePayrolls()
{
    mainForm->statusLabel->setText(UpgradeCheckingText);
    // Stays false when the upgrade throws, so a failed upgrade gives the first show the same
    // answer as a different file system.
    bool sameFileSystem = false;
    try {
        sameFileSystem = upgradeAtFirstShow(session, *upgradeStatus).sameFileSystem;
    } catch (const Error &error) {
        session.prompt.error(error.message());
    }
    // The catch above does not return, so this also runs after a failed upgrade, and the status
    // text is cleared either way.
    data->pointSharedTablesAtProgramFolder();
    mainForm->statusLabel->clear();
    return sameFileSystem;
}

void ProgramRun::shutDown()
{
    // The tables are closed before the marker goes, so a new copy does not find the way free while
    // this one still has them open.
    data->users.close();
    data->accessRights.close();
    // marker_ holds a value here, because the closing signal is connected only after the claim
    // succeeded.
    marker_->release();
}

} // namespace velder
