// The pay sheet's hooks.
#include "shell/payrun/pay_sheet_wiring_gui.h"

#include "attendance/hours/week_hours_form.h"
#include "attendance/register/register_form.h"
#include "capture/costing/allocation_form.h"
#include "capture/costing/labour_costing_form.h"
#include "capture/imports/farm_piecework_form.h"
#include "capture/imports/import_formats_dialog.h"
#include "core/program_settings.h"
#include "core/session.h"
#include "data/data_module.h"
#include "employees/dismissal/dismissal_dialog.h"
#include "employees/employeefile/employee_file_gui.h"
#include "employees/employeefile/employee_form_wiring_gui.h"
#include "employees/employeefile/tariff_increase_dialog.h"
#include "incentives/equity/equity_menu_gui.h"
#include "payrun/history/history_rebuild.h"
#include "payrun/history/paysheet_history_form.h"
#include "payrun/leave/earned_leave_form.h"
#include "payrun/leave/leave_file_form.h"
#include "payrun/paysheettools/annual_bonus_form.h"
#include "payrun/posting/reset_pay_sheets.h"
#include "payslips/bankfiles/bank_transfers_widget.h"
#include "payslips/exchange/biometric_clocking.h"
#include "payslips/exchange/farm_product_export.h"
#include "payslips/exchange/packing_tracker_import.h"
#include "payslips/exchange/pay_sheet_imports.h"
#include "payslips/exchange/week_hours_transfer.h"
#include "payslips/print/layouts/payslip_print_gui.h"
#include "payslips/print/oldpayslips/previous_payslips_gui.h"
#include "payslips/print/print_options_dialog.h"
#include "payslips/print/textenvelopes/pay_envelope_print_gui.h"
#include "payslips/print/textenvelopes/text_sheet_reprint_dialog.h"
#include "payslips/reports/contributions_form.h"
#include "payslips/reports/pay_data_exports.h"
#include "platform/launcher/launcher.h"
#include "platform/printport/printer_ports.h"
#include "returns/emp201/emp_month_dialog.h"
#include "returns/emp201/emp_post_dialog.h"
#include "setup/envelopes/outside_envelope_form.h"

namespace velder {

namespace {

// Runs `print` on the ports of the system's print queues that "Velder.ini" names.
void withSystemPrinterPorts(Session &session, const std::function<void(PrinterPorts &)> &print)
{
    ProcessLauncher launcher(QString::fromUtf16(SystemPrintCommandFolder));
    CommandPrinterPorts ports(ProgramSettings(session.programFolder).printerQueues(), launcher);
    print(ports);
}

} // namespace

PaySheetHooks paySheetHooks(Session &session, DataModule &data, SecretStore &secrets)
{
    PaySheetHooks hooks;
    hooks.outsideEnvelope = [&session, &data](QWidget *parent) {
        runOutsideEnvelopeBatch(session, data, parent);
    };
    hooks.dismissal = [&session, &data](QWidget *parent) { runDismissal(session, data, parent); };
    hooks.employeeFile = [&session, &data](QWidget *parent) {
        EmployeeFormHooks employeeHooks = employeeFormHooks(session, data);
        addEquityHooks(employeeHooks, session, data);
        runEmployeeFileOverPaySheet(session, data, employeeHooks, parent);
    };
    hooks.leaveFile = [&session, &data](QWidget *parent) { runLeaveFile(session, data, parent); };
    hooks.hoursEntry = [&session, &data](QWidget *parent) {
        runWeekHoursForm(session, data, parent);
    };
    hooks.attendanceTimes = [&session, &data](QWidget *parent) {
        runRegisterForm(session, data, parent);
    };
    hooks.tariffIncrease = [&session, &data](QWidget *parent) {
        runTariffIncrease(session, data, parent);
    };
    hooks.calcLeave = [&data](QWidget *parent) { runCalcLeave(data, parent); };
    hooks.annualBonus = [&data](QWidget *parent) { runAnnualBonus(data, parent); };
    hooks.labourAllocation = [&session, &data](QWidget *parent) {
        runLabourAllocation(session, data, parent);
    };
    hooks.labourCosting = [&session, &data](QWidget *parent) {
        runLabourCosting(session, data, parent);
    };
    hooks.farmPieceworkImport = [&session, &data, &secrets](QWidget *parent) {
        runFarmPieceworkImport(session, data, secrets, parent);
    };
    hooks.importFormats = showImportFormats;
    const std::pair<PaySheetHook PaySheetHooks::*, PaySheetImport> imports[] = {
        {&PaySheetHooks::importEarnings, PaySheetImport::Earnings},
        {&PaySheetHooks::importDeductions, PaySheetImport::Deductions},
        {&PaySheetHooks::specialImport, PaySheetImport::Special},
        {&PaySheetHooks::importFromFile, PaySheetImport::FromFile}};
    for (const auto &[hook, kind] : imports)
        hooks.*hook = [&session, &data, kind = kind](QWidget *) {
            runPaySheetImport(session, data, kind);
        };
    hooks.packingTrackerImport = [&session, &data](QWidget *) {
        importPackingTracker(session, data);
    };
    hooks.printOptions = [&session, &data](QWidget *parent) {
        runPrintOptions(session, data, parent);
    };
    const std::pair<PaySheetHook PaySheetHooks::*, PayslipKind> payslips[] = {
        {&PaySheetHooks::onePayslipPerPage, PayslipKind::OnePerPage},
        {&PaySheetHooks::twoPayslipsPerPage, PayslipKind::TwoPerPage},
        {&PaySheetHooks::a5Payslip, PayslipKind::A5},
        {&PaySheetHooks::a5PieceworkPayslip, PayslipKind::A5Piecework},
        {&PaySheetHooks::payslipWithPiecework, PayslipKind::WithPiecework},
        {&PaySheetHooks::dotMatrixPayslip, PayslipKind::DotMatrix}};
    for (const auto &[hook, kind] : payslips)
        hooks.*hook = [&session, &data, kind = kind](QWidget *parent) {
            runPayslips(session, data, kind, parent);
        };
    hooks.oldPayslips = [&session, &data](QWidget *parent) {
        runOldPayslips(session, data, parent);
    };
    hooks.bankTransfers = [&session, &data](const PaySheetMove &moveSheet,
                                            const BankPageKeys &keys) -> QWidget * {
        return new BankTransfersWidget(session, data, moveSheet, keys);
    };
    hooks.empPost = [&session, &data](QWidget *parent, const QList<int> &periods) {
        runEmpPost(session, data, periods, parent);
    };
    hooks.empMonth = [&session, &data](QWidget *parent) {
        return runEmpMonthDialog(session, data, parent);
    };
    hooks.rebuildHistory = [&data](QWidget *) {
        runHistoryRebuild(data, data.paymentHistory, PaySheetRebuild,
                          {.progressLabel = ResetProgressLabel});
    };
    hooks.paysheetHistory = [&data](QWidget *parent) { runPaysheetHistory(data, parent); };
    hooks.payEnvelopes = [&session, &data](QWidget *parent) {
        withSystemPrinterPorts(
            session, [&](PrinterPorts &ports) { runPayEnvelopes(session, data, ports, parent); });
    };
    hooks.dotMatrixDirectPrint = [&session, &data](QWidget *parent) {
        withSystemPrinterPorts(session, [&](PrinterPorts &ports) {
            runDotMatrixDirectPrint(session, data, ports, parent);
        });
    };
    hooks.textSheetReprint = [&session](QWidget *parent) {
        withSystemPrinterPorts(
            session, [&](PrinterPorts &ports) { runTextSheetReprint(session, ports, parent); });
    };
    hooks.taxAdjustmentRanges = [&session, &data](QWidget *parent) {
        showPrintOptions(session, data, {false, false, false}, parent);
    };
    // "Verslae slegs vir huidige periode" and "Rekening uitdrukke".
    hooks.currentPeriodList = [&session, &data](QWidget *parent, CurrentPeriodList list) {
        runCurrentPeriodList(session, data, list, parent);
    };
    hooks.contributions = [&session, &data](QWidget *parent) {
        runContributions(session, data, parent);
    };
    hooks.statutoryReconciliation = [&session, &data](QWidget *parent) {
        runStatutoryReconciliation(session, data, parent);
    };
    hooks.accountSummary = [&session, &data](QWidget *parent, const QString &account,
                                             const std::function<bool()> &chooseOptions) {
        runAccountSummary(session, data, account, chooseOptions, parent);
    };
    // The farm product's files and the clock data; the clock forms are to come.
    hooks.farmProductFiles = [&session, &data](QWidget *) {
        exportFarmProductFiles(session.prompt, data, session.payrollFolder);
    };
    hooks.weekHours = [&session, &data](QWidget *, int week) {
        copyWeekHours(session.prompt, data, week);
    };
    // Only the program folder: never the current one, a payroll folder that
    // others may share.
    hooks.biometricClocking = [&session](QWidget *) {
        ProcessLauncher launcher(session.programFolder);
        startBiometricClocking(session.prompt, launcher);
    };
    return hooks;
}

void addPdfPayslipHooks(PaySheetHooks &hooks, Session &session, DataModule &data,
                        const PdfPayslipServices &services)
{
    hooks.emailPdfPayslips = [&session, &data, services](QWidget *parent) {
        runEMailPayslips(session, data, services, true, parent);
    };
    hooks.createPdfPayslips = [&session, &data, services](QWidget *parent) {
        runEMailPayslips(session, data, services, false, parent);
    };
}

void addAccountDetailsAndExportHooks(PaySheetHooks &hooks, Session &session, DataModule &data,
                                     DocumentOpener &opener, const DebtDialogBeside &debtDialog)
{
    hooks.accountDetails = [&session, &data, debtDialog](QWidget *parent, const QString &account) {
        withSystemPrinterPorts(session, [&](PrinterPorts &ports) {
            runAccountDetails(session, data, ports, account, debtDialog, parent);
        });
    };
    hooks.payDataExport = [&session, &data, &opener](QWidget *, PayDataExport file,
                                                     const IssuedItemNames &names) {
        exportPayData(session, data, opener, file, names);
    };
}

} // namespace velder
