// eWallet's two comma-separated files: the Pro (registration) file ("eWallet
// Create Pro File") and the payment file ("Payment File").
#pragma once

#include "payslips/bankfiles/cards/card_holders.h"

namespace velder {

struct EWalletBoxes {
    QString payToCellphone;     // "Pay to Cellphone": "Y" or "N"
    QString pinMailerNumber;    // "Pin Mailer Number"
    QString proFileName;        // "Pro File name"
    QString paymentFileName;    // "Payment File name"
    QString companyReference;   // "Company Reference"
    QString recipientReference; // "Recipient Reference"

    // The boxes that would split a field, one line each; empty when none.
    QStringList faults() const;
};

extern const QString EWalletProHeader;
extern const QString EWalletPaymentHeader;

// The 31 fields of the Pro file's line of the `sequence`th row.
QString eWalletProLine(const EWalletBoxes &boxes, qint64 sequence, const PaymentRow &row,
                       const CardHolder &holder, bool &changed);

// The day's count from 30 December 1899 as a real number in 23 characters:
// 15 January 2024 gives " 4.53060000000000E+0004".
QString dayCountText(const QDate &day);

// A payment line: name, wallet, "D", branch, amount (12, right), the two
// references and 18 empty fields.
QString eWalletPaymentLine(const EWalletBoxes &boxes, const PaymentRow &row, bool &changed);

std::optional<PaymentBatch> writeEWalletProFile(Session &session, DataModule &data,
                                                const EWalletBoxes &boxes);
std::optional<PaymentBatch> writeEWalletPaymentFile(Session &session, DataModule &data,
                                                    const EWalletBoxes &boxes);

} // namespace velder
