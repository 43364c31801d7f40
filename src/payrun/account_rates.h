// What the pay run's calculations read of the twenty pay accounts
// ("REKENING"): each earning account's UIF, union and fund percentages, each
// account's taxable percentage, and each deduction account's floor and ceiling.
#pragma once

#include "core/account_roles.h"
#include "platform/money/money.h"

#include <array>

namespace velder {

class Table;

struct AccountRates {
    double WVF = 0;              // UIF percentage; account 12 holds the UIF rate
    double Vakb = 0;             // union percentage
    std::array<double, 6> Rek{}; // Rek14..Rek19 percentages
    double Bel = 0;              // taxable percentage
    Money Vloer;
    Money Plafon;
};

using AccountRateList = std::array<AccountRates, AccountCount>; // accounts 1..20

// A formula deduction of a deduction account: raised to its floor, then cut
// to its ceiling (so the ceiling wins where the floor lies above it).
Money withinFloorAndCeiling(Money amount, const AccountRates &account);

// The rows of the accounts table by their number `No`; rows numbered outside
// 1..20 are passed over and missing accounts stay zero.
AccountRateList readAccountRates(Table &accounts);

} // namespace velder
