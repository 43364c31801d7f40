// The processing wizard's last step: the run's reports in their order (the
// coin letter and the payroll summary when ticked, the period summary with the
// EMP hand-over file, the payment lists chosen) and the pay sheet left as it
// was found.
#include "payrun/processingwizard/processing_wizard_form.h"

#include "core/emp_handover.h"
#include "core/session.h"
#include "payrun/paysheet/pay_sheet_life.h"
#include "payrun/processing/emp_handover_run.h"
#include "payrun/processingwizard/run_reports.h"
#include "payslips/cash_breakdown_form.h"
#include "payslips/summary_form.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"

#include <QCheckBox>

namespace velder {

namespace {

const QString PaidByBankTransfer = QStringLiteral("Bankoorplasing");

// Whatever a report does, the pay sheet ends unfiltered with the employee
// master linked to it again.
class PaySheetRestored {
public:
    PaySheetRestored(Session &session, DataModule &data) : session_(session), data_(data) {}
    ~PaySheetRestored()
    {
        showingErrors(session_.prompt, [this] {
            data_.paySheet.setFiltered(false);
            data_.paySheet.setFilter({});
            linkEmployeeMasterToPaySheet(data_);
        });
    }
    PaySheetRestored(const PaySheetRestored &) = delete;
    PaySheetRestored &operator=(const PaySheetRestored &) = delete;

private:
    Session &session_;
    DataModule &data_;
};

// The employee master free of the pay sheet, so that it is read by number.
void unlinkEmployeeMaster(DataModule &data)
{
    data.employees.clearMasterSource();
    data.employees.setIndexName(QStringLiteral("SNumeries"));
    data.employees.refresh();
}

RunRanges companyRanges(DataModule &data)
{
    Table &company = data.company;
    company.first();
    return {int(company.field("BKlok").asInteger()), int(company.field("EKlok").asInteger()),
            company.field("BWspan").asString(), company.field("EWspan").asString()};
}

} // namespace

// Each Next on "Verslae" runs every report again over the run's selection.  A
// failure ends the remaining reports; the caller shows it.
void ProcessingWizardForm::showRunReports()
{
    const ScopedOpen employeesOpen(data_.employees);
    const PaySheetRestored restored(session_, data_);
    applyRunSelection(data_, companyRanges(data_));
    if (coinAnalysisCheck->isChecked())
        showCoinLetter();
    showPeriodSummary();
    if (payrollSummaryCheck->isChecked())
        showPayrollSummary();
    data_.paySheet.setFiltered(false);
    data_.paySheet.setFilter({});
    showPaymentLists();
    if (transmissionListCheck->isChecked())
        showBankTransfers();
}

void ProcessingWizardForm::showCoinLetter()
{
    CashBreakdownForm coins(session_, data_, this);
    coins.show();
    preview_(coinLetterReport(data_));
}

void ProcessingWizardForm::showPeriodSummary()
{
    {
        SummaryForm summary(session_, data_, preview_, this);
        session_.dialogKind = PeriodSummaryRun;
        summary.runSummary();
    }
    const PeriodTotals &totals = session_.periodTotals;
    writeEmpHandOver(empHandOverFolder(session_), empHandOverOf(totals),
                     empHandOverRunOf(data_, companyRanges(data_)));
    Report summary = payPeriodSummaryReport(data_, summaryFiguresOf(totals));
    if (taxTableNotice_) {
        summary.rows.append(QStringList{});
        summary.wrappedRows.insert(int(summary.rows.size()));
        summary.rows.append(QStringList{*taxTableNotice_});
    }
    preview_(summary);
}

void ProcessingWizardForm::showPayrollSummary()
{
    preview_(payrollSummaryReport(data_));
}

void ProcessingWizardForm::showPaymentLists()
{
    const struct {
        QCheckBox *tick;
        PaymentList list;
    } lists[] = {{eWalletCheck, PaymentList::EWallet},
                 {chequeListCheck, PaymentList::Cheques},
                 {cashListCheck, PaymentList::Cash},
                 {cashWithoutNetCheck, PaymentList::CashWithoutNet}};
    for (const auto &list : lists)
        if (list.tick->isChecked()) {
            unlinkEmployeeMaster(data_);
            preview_(paymentListReport(data_, list.list));
            linkEmployeeMasterToPaySheet(data_);
        }
}

// One list per row of "BANK", in table order, over the paid bank transfers
// of the run's ranges; without a bank there is no list, and the clerk who
// ticked it is told why.
void ProcessingWizardForm::showBankTransfers()
{
    const ScopedOpen banksOpen(data_.banks);
    Table &banks = data_.banks;
    if (banks.recordCount() == 0) {
        session_.prompt.inform(
            pick(session_.english,
                 QStringLiteral("Geen oorplasingslys nie: geen bank is opgestel nie (Banke)."),
                 QStringLiteral("No transmission list: no bank is set up (Banks).")));
        return;
    }
    for (banks.first(); !banks.eof(); banks.next()) {
        Filter selection = runSelectionFilter(companyRanges(data_));
        selection.andWhere(QStringLiteral("Betaalmetode"), Filter::Equal, PaidByBankTransfer);
        data_.paySheet.setFilter(selection);
        data_.paySheet.setFiltered(true);
        unlinkEmployeeMaster(data_);
        preview_(bankTransferReport(data_, banks.field("Bank").asString()));
        data_.paySheet.setFiltered(false);
        data_.paySheet.setFilter({});
        linkEmployeeMasterToPaySheet(data_);
    }
}

} // namespace velder
