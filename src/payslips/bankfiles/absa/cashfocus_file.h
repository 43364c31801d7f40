// The writers and checks of the "ABSA Bank - Cashfocus" sub-page: "Create
// Cashfocus file" and "Business Integrator Online"
// write the file named in "Lêer naam"; "CheckA" lists the
// Cashfocus records of the paid rows and "CheckC" / "CheckD" the current
// employee's, without a file.
#pragma once

#include "payslips/bankfiles/absa/cashfocus_records.h"
#include "payslips/bankfiles/payment_file_writer.h"

namespace velder {

std::optional<PaymentBatch> writeAbsaFile(Session &session, DataModule &data,
                                          const CashfocusBoxes &boxes, AbsaFileKind kind);

// "CheckA": the Cashfocus record of every paid bank-transfer row (or why it
// cannot be made); the pay sheet is left on its first row.
QStringList cashfocusCheckAll(Session &session, DataModule &data, const CashfocusBoxes &boxes);

// "CheckC": the six lines of the pay sheet's current row, whatever its method.
QStringList cashfocusCheckCurrent(Session &session, DataModule &data, const CashfocusBoxes &boxes);

// The step marks "CheckD" shows, one before and one after each of its six lines.
extern const QStringList CheckStepMarks;

} // namespace velder
