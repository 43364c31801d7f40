// The smart card: each deduction line of an employee can be paid into one of
// his card's wallets, the net pay into the primary wallet.  A deduction
// line's wallet is its reference field on the employee master (`Verw11` for
// line 1 to `Verw20` for line 10) when that ends in "Wallet".
#pragma once

#include "payslips/bankfiles/cards/card_holders.h"

namespace velder {

// The nine wallet names, "Primary Wallet" (number 0) first.
extern const std::array<QString, 9> WalletNames;

// True when the deduction line's reference field names a wallet.
bool isWallet(const QString &field);

// The wallet's number as text: "Primary Wallet" "0" to "Pension Wallet" "8",
// any other text "0".
QString kryWalletnr(const QString &wallet);

// The amount in its shortest form with ".": 1234.50 gives "1234.5", 150.00 "150".
QString shortestAmountText(Money amount);

// The row's lines: one per deduction line that names a wallet (also for a
// zero amount), in line order, then its net pay into wallet 0.
QStringList smartCardLines(const PaymentRow &row, const CardHolder &holder, bool &changed);

// "Create Smart Card export file" into `fileName` + ".csv".
std::optional<PaymentBatch> writeSmartCardFile(Session &session, DataModule &data,
                                               const QString &fileName);

// "Transfer current setup to all employees": the current employee's wallet
// fields, copied in one transaction to the same deduction lines of every
// employee on the pay sheet; the other fields stay.  False when the person
// said No.
bool transferWalletSetup(Session &session, DataModule &data);

} // namespace velder
