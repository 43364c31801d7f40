// What the pay run's calculations read of the twenty pay accounts
// ("REKENING"): each earning account's UIF, union and fund percentages, each
// account's taxable percentage, and each deduction account's floor and ceiling.
#pragma once

#include "core/account_roles.h"
#include "platform/money/money.h"

#include <array>
#include <optional>

namespace velder {

class Table;

struct AccountRates {
    double WVF = 0;                               // UIF percentage; account 12 holds the UIF rate
    double Vakb = 0;                              // union percentage
    std::array<double, 6> deductionPercentages{}; // Rek14..Rek19 percentages
    double Bel = 0;                               // taxable percentage
    Money Vloer;
    Money Plafon;
};

using AccountRateList = std::array<AccountRates, AccountCount>; // accounts 1..20

// Deduction lines 1..10 (index 0 is line 1); empty where a step leaves the line.
using DeductionLineAmounts = std::array<std::optional<Money>, DeductionLineCount>;

// The union's and the funds' deductions (accounts 13..19) from the earning
// lines' amounts: each earning at the percentage its account gives that
// deduction, summed, to cents, raised to the deduction account's floor and
// then cut to its ceiling (the ceiling wins where the floor lies above it).
// Only a line whose reset mode is "formula" and whose account has a ceiling
// is worked out; the others stay empty.
DeductionLineAmounts formulaDeductions(const std::array<Money, EarningAccountCount> &earnings,
                                       const std::array<int, DeductionLineCount> &resetModes,
                                       const AccountRateList &accounts);

// The rows of the accounts table by their number `No`; rows numbered outside
// 1..20 are passed over and missing accounts stay zero.
AccountRateList readAccountRates(Table &accounts);

} // namespace velder
