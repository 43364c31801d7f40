// The pairing table of the deduction lines and the debt accounts.
#include "data/paysheet/debt_pairing.h"

namespace velder {

namespace {

const DebtLine DebtLines[] = {
    {1, "Bedrag1", "Bal9", 11, "debtButton1", 9}, {2, "Bedrag2", "Bal10", 12, "debtButton2", 10},
    {3, "Bedrag3", "Bal1", 13, "debtButton3", 1}, {4, "Bedrag4", "Bal2", 14, "debtButton4", 2},
    {5, "Bedrag5", "Bal3", 15, "debtButton5", 3}, {6, "Bedrag6", "Bal4", 16, "debtButton6", 4},
    {7, "Bedrag7", "Bal5", 17, "debtButton7", 5}, {8, "Bedrag8", "Bal6", 18, "debtButton8", 6},
    {9, "Bedrag9", "Bal7", 19, "debtButton9", 7}, {10, "Bedrag10", "Bal8", 20, "debtButton10", 8},
};

} // namespace

std::span<const DebtLine> debtLines()
{
    return DebtLines;
}

const DebtLine *debtLineOfAccount(int account)
{
    for (const DebtLine &line : DebtLines)
        if (line.account == account)
            return &line;
    return nullptr;
}

const DebtLine *debtLineOfDialogKind(int dialogKind)
{
    for (const DebtLine &line : DebtLines)
        if (line.dialogKind == dialogKind)
            return &line;
    return nullptr;
}

QString deductionBalanceField(int line)
{
    // Indexed by position, so the rows must stay in line order and the caller must pass 1 to 10.
    return QString::fromLatin1(DebtLines[line - 1].balanceField);
}

} // namespace velder
