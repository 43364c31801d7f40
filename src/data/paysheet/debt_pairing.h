// The pairing of the pay sheet's ten deduction lines with their debt
// accounts: each line's amount and balance field, its account (11..20), the
// button beside it and the `dialogKind` that button opens the debt-accounts
// dialog with.  The pay sheet's edit rule, the debt dialog, the posting and
// the outside-envelope batch all read this one table.
#pragma once

#include <QString>
#include <span>

namespace velder {

struct DebtLine {
    int line;                 // deduction line 1..10
    const char *amountField;  // Bedrag1..Bedrag10
    const char *balanceField; // Bal9, Bal10, Bal1..Bal8
    int account;              // 11..20
    const char *button;       // the pay sheet's debt button
    int dialogKind;           // what the button sets before it opens the dialog
};

std::span<const DebtLine> debtLines();

// The pairing of an account, or of the `dialogKind` a debt button sets;
// nullptr for any other.
const DebtLine *debtLineOfAccount(int account);
const DebtLine *debtLineOfDialogKind(int dialogKind);

// The balance that deduction line 1..10 pays off.
QString deductionBalanceField(int line);

} // namespace velder
