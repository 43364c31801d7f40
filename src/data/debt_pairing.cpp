// The pairing table of the deduction lines and the debt accounts.
#include "data/debt_pairing.h"

namespace velder {

namespace {

const DebtLine DebtLines[] = {
    {1, "Bedrag1", "Bal9", 11, "SpeedButton14", 9},
    {2, "Bedrag2", "Bal10", 12, "SpeedButton18", 10},
    {3, "Bedrag3", "Bal1", 13, "SpeedButton6", 1},
    {4, "Bedrag4", "Bal2", 14, "SpeedButton7", 2},
    {5, "Bedrag5", "Bal3", 15, "SpeedButton8", 3},
    {6, "Bedrag6", "Bal4", 16, "SpeedButton9", 4},
    {7, "Bedrag7", "Bal5", 17, "SpeedButton10", 5},
    {8, "Bedrag8", "Bal6", 18, "SpeedButton11", 6},
    {9, "Bedrag9", "Bal7", 19, "SpeedButton12", 7},
    {10, "Bedrag10", "Bal8", 20, "SpeedButton13", 8},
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
    return QString::fromLatin1(DebtLines[line - 1].balanceField);
}

} // namespace velder
