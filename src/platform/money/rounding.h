// The pay rules' own roundings of amounts to cents, and the note counter.
//
// Each function is the one place where its rounding happens; nothing else in
// the program rounds money.
//  - RoundCents: half away from zero at the third decimal, read from the
//    amount written with five decimals (so 0.124996 reads 0.12500 and gives 0.13).
//  - RoundCentsScaled: RoundCents of amount x factor / divisor worked out
//    exactly, the factor and divisor counted as the decimals they read as
//    (1441.0999 x 2 / 40 is 72.054995, which reads 72.05500 and gives 72.06).
//  - RoundCents of a PercentageSum: the exact sum of amounts at percentages
//    (percentage_sum.h), alone or times a factor over a divisor, rounded as
//    RoundCentsScaled rounds (1 % of 6494.50 is 64.945, which gives 64.95).
//  - RoundCentsUpScaled: amount x factor / divisor worked out exactly as
//    RoundCentsScaled does, up to the next cent at or above it (26.6667 x 2 is
//    53.3333..., which gives 53.34): a rate priced from the Act's factor is
//    never below the Act.
//  - LineCents: a pay-sheet line or deduction amount, its exact decimal value
//    rounded to the nearest cent with exact halves to the even cent (1.125 ->
//    1.12, 0.015 -> 0.02), whatever double would have stood for it.  A line's
//    quantity counts as the decimal it reads as (its shortest text), so a
//    quantity times a rate is rounded once, exactly.
//  - CurrencyRound: a floating amount stored in the currency's own precision,
//    the nearest ten-thousandth with ties to even (0.00005 -> 0.0000).
//  - CurrencyRoundScaled: CurrencyRound of amount x factor / divisor worked
//    out exactly as RoundCentsScaled does (100.07 / 8 is 12.50875, which
//    gives 12.5088; the double nearest to it gives 12.5087).
//  - RaisedByPercent: an amount times (1 + percent / 100), the percentage
//    counted as the decimal it reads as, the exact product held in the
//    currency's own precision as CurrencyRound holds it (12.3456 raised by 10
//    is 13.58016 -> 13.5802).
//  - WholeRandsTowardZero: the cents dropped, toward zero (1234.56 -> 1234,
//    -10.75 -> -10), for certificates that carry whole rands.
//  - CountWhole: how many whole steps (notes or coins) fit into an amount.
// A floating amount beyond Money's range, NaN or infinity raises Error.
#pragma once

#include "platform/money/money.h"
#include "platform/money/percentage_sum.h"

#include <QString>

namespace velder {

Money roundCents(double amount);
Money roundCents(Money amount);
// A divisor of 0 raises as an amount beyond range does.
Money roundCentsScaled(Money amount, double factor, double divisor);
Money roundCents(const PercentageSum &sum);
// A divisor of 0 raises.
Money roundCentsScaled(const PercentageSum &sum, Money factor, Money divisor);
Money roundCentsUpScaled(Money amount, double factor, double divisor);
Money currencyRoundScaled(Money amount, double factor, double divisor);
// Whether `value` lies below amount x factor / divisor worked out exactly, not
// rounded (53.33 lies below 240.00 x 2 / 9).  A divisor of 0 raises.
bool isBelowScaled(Money value, Money amount, double factor, double divisor);
Money lineCents(Money amount);
Money lineCents(double quantity, Money rate);
Money currencyRound(double amount);
Money raisedByPercent(Money amount, double percent);
Money wholeRandsTowardZero(Money amount);

// Whole steps in an amount, counted exactly in ten-thousandths: 0.30 in steps
// of 0.10 is 3.  A negative amount, or a step that is not above zero, gives 0.
int countWhole(Money amount, Money step);

// An amount as a screen shows it: rounded to cents, two decimals.
inline QString centsText(Money amount)
{
    return roundCents(amount).toString(2);
}

} // namespace velder
