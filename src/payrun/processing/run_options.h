// The choices of one pay run, gathered from the processing wizard's pages so
// that the per-employee processing reads a plain value and is tested without
// the form.
#pragma once

#include "core/account_roles.h"
#include "platform/money/money.h"

#include <QString>
#include <array>

namespace velder {

enum class EtiHoursChoice { FromAccounts = 0, FixedNumber = 1, Ignore = 2 };
enum class BonusFormula { QuantityTimesFixedAmount = 0, QuantityTimesPercentOfRate = 1 };

struct RunOptions {
    // The calculations chosen on "Keuse".
    bool attendanceBonus = false; // bonusCheck
    bool uifAndFormulas = false;  // uifCheck
    bool paye = false;            // payeCheck
    bool roundDownNet = false;    // roundDownCheck
    bool leaveBalances = true;    // leaveBalancesCheck

    // Leave earned: one hour for every `leaveFactor` hours worked, optionally
    // turned into days by `leaveHoursPerDay`; or copied from the master.
    bool leaveFromHours = false;                    // leaveFromHoursCheck
    bool convertLeaveHoursToDays = true;            // convertToDaysCheck
    bool leaveEqualsIncrement = false;              // leaveIsIncrementCheck
    QString leaveFactor = QStringLiteral("17");     // leaveFactorEdit, checked by the run
    QString leaveHoursPerDay = QStringLiteral("9"); // hoursPerDayEdit, checked by the run

    // Attendance bonus ("Bonus" page; the wizard has checked the numbers).
    BonusFormula bonusFormula = BonusFormula::QuantityTimesFixedAmount;
    double bonusMinimumQuantity = 1;              // minimumQuantityEdit
    Money bonusFixedAmount = Money::fromRands(1); // fixedAmountEdit
    double bonusPercentage = 1;                   // percentageEdit
    bool bonusPayLater = false;                   // payLaterCheck
    bool bonusIgnoreFixedAmount = false;          // ignoreFixedAmountCheck

    // ETI hours ("ETIHours" page).
    EtiHoursChoice etiChoice = EtiHoursChoice::Ignore;
    double etiHoursNumber = 0; // etiHoursEdit
    // Earning lines 1..10, then piecework hours.
    std::array<bool, 11> etiAccounts{};

    // The SDL-leviable accounts 1..20 (the skills account list).
    std::array<bool, AccountCount> sdlAccounts{};

    // The tax year the run's tax uses; 0: the company's `Belastingjaar`.
    int taxYear = 0;

    // Rates 2 and 3 of every pay sheet worked out again from rate 1 (the
    // Process command's overtime question answered Yes).
    bool overtimeRates = false;
};

} // namespace velder
