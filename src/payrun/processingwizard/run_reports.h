// The reports of a pay run, as the processing wizard's "Verslae" page shows
// them: the coin letter to the bank (FR_ListForm1), the pay period summary
// (FR_ListForm), the payroll summary (FR_PayrollSummary) and the payment
// lists by payment method (FR_eWalletLys, FR_TjekLys, FR_ListForm2,
// FR_KontantSonderNetto, FR_ListForm4).  Each is built as rows from the data
// module's tables and queries; the wizard shows them.
#pragma once

#include "platform/report/report.h"

namespace velder {

class DataModule;
struct PeriodTotals;

// The company record's notes and coins (count x face value, as the cash
// breakdown leaves them) in a letter to the bank.
Report coinLetterReport(DataModule &data);

// CDS_ListForm: the statutory figures of the summary as its report prints them.
struct SummaryFigures {
    QString teluif;  // UIF contributors
    QString telsdl;  // SDL contributors
    QString spayuif; // UIF payable
    QString spaysdl; // SDL payable
    QString slevuif; // UIF leviable
    QString slevsdl; // SDL leviable
};
SummaryFigures summaryFiguresOf(const PeriodTotals &totals);

// The accounts' debit and credit as the last summary left them, the
// company's payment totals and the statutory figures.
Report payPeriodSummaryReport(DataModule &data, const SummaryFigures &figures);

// One line per pay sheet of `paySheet` as it is filtered, with the rounded net
// pay and its total.
Report payrollSummaryReport(DataModule &data);

enum class PaymentList { EWallet, Cheques, Cash, CashWithoutNet, BankTransfers };

// A list's rows from its query of the data module (reopened here and closed
// again); not for the bank transfers.
Report paymentListReport(DataModule &data, PaymentList list);

// The bank transfers of one bank: the rows of `paySheet` as it is filtered
// whose employee in the employee master (`employees`, found by number, so it
// must not be linked to the pay sheet) banks at `bank`.
Report bankTransferReport(DataModule &data, const QString &bank);

} // namespace velder
