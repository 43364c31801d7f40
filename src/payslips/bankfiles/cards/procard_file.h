// Procard's two comma-separated files, both into the "File name" of the
// "Procard" sub-page: the payment file ("Create Procard Payroll File") and the card-holder file
// ("Create Procard Holder File").
#pragma once

#include "payslips/bankfiles/cards/card_holders.h"

namespace velder {

struct ProcardBoxes {
    QString description; // "Employee bank statement description"
    QString fileName;    // "File name"
};

extern const QString ProcardPaymentHeader;
extern const QString ProcardHolderHeader;

// "keyfield,net,description": number, amount (zeros in front, 16), description (30).
QString procardPaymentLine(const ProcardBoxes &boxes, const PaymentRow &row);

// The 26 fields of the card holder.
QString procardHolderLine(const PaymentRow &row, const CardHolder &holder, bool &changed);

std::optional<PaymentBatch> writeProcardPaymentFile(Session &session, DataModule &data,
                                                    const ProcardBoxes &boxes);
std::optional<PaymentBatch> writeProcardHolderFile(Session &session, DataModule &data,
                                                   const ProcardBoxes &boxes);

} // namespace velder
