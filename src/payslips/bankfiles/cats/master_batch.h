// The master batch: one CATS file in the data root that gathers the bank
// transfers of several payrolls.  "Create Master File" starts
// "BankTransfer.txt" with its "SB" record and this payroll's "SD" records;
// "Add Company ", run from the next payroll, adds that
// payroll's "SD" records numbered on; "Add Company + Finalize Batch"
// adds the last payroll's and closes the batch with an "SC"
// record debiting that company and an "ST" record over the whole batch.
// Between the steps the data root's "RESET.INI" [OORPLASING] holds the
// running count AANTAL and total TOTAAL.  A step that fails leaves the file
// and both keys as they were.
#pragma once

#include "payslips/bankfiles/cats/cats_file.h"

namespace velder {

enum class MasterBatchStep { Create, AddCompany, AddAndFinalise };

extern const QString MasterBatchFile; // "BankTransfer.txt"
extern const QString NoMasterBatchText;

// Runs the step; `showTotals` fills the sub-page's count and cents boxes with
// the running figures.  Nothing when the person said No, a box is empty or
// (adding) no master batch is open; each said so.
std::optional<PaymentBatch>
runMasterBatchStep(Session &session, DataModule &data, const CatsBoxes &boxes, MasterBatchStep step,
                   const std::function<void(const PaymentBatch &)> &showTotals);

// TOTAAL as text: "." and two decimals, whatever the regional settings.
QString batchTotalText(Money total);
// TOTAAL read with "." or "," as the decimal mark; raises Error for no amount.
Money readBatchTotal(const QString &text);

} // namespace velder
