// The pay sheet's older calculation for the one employee on screen: union and
// fund deductions, UIF and PAYE by the built-in brackets (CalcTax1997), its
// annual payments (earning lines coded 3605 or 3655) taxed as annual payments.
//
// A pure function of the figures it reads; it returns the deduction lines it
// sets, which the caller stores and posts before refreshing the debt balances.
#pragma once

#include "payrun/processing/account_rates.h"
#include "platform/money/money.h"

#include <QString>
#include <array>
#include <optional>

namespace velder {

class Prompt;

// The settings of one pay account this calculation reads.
using SingleTaxAccount = AccountRates;

struct SingleTaxInput {
    std::array<Money, 10> lineAmounts{};
    std::array<QString, 10> earningCodes{}; // Kode01..Kode10
    double Hoev1 = 0;
    std::array<Money, 10> Bedrag{};
    std::array<int, 10> deductionResetModes{}; // reset modes of deduction lines 1..10
    QString WVF, Vakbond, LBS;
    double Werksure = 0;
    Money Uurtarief;
    double age = 0;
    QString BetaalPeriode;
    QString BelastingTabelle;
    AccountRateList accounts{};
    bool eng = false; // the program's language, for its messages
};

// Deduction lines 1..10 as the calculation leaves them; empty where unchanged.
using SingleTaxLines = DeductionLineAmounts;

SingleTaxLines calculateSingleEmployee(Prompt &prompt, const SingleTaxInput &input);

} // namespace velder
