// The pay rules' own roundings of amounts to cents, and the note counter.
//
// Each function is the one place where its rounding happens; nothing else in
// the program rounds money.
//  - RoundCents: half away from zero at the third decimal, read from the
//    amount written with five decimals (so 0.124996 reads 0.12500 and gives 0.13).
//  - LineCents: the pay-sheet line amount, the amount times 100 as a double
//    rounded to the nearest integer with ties to even (112.5 -> 112 cents).
//  - CurrencyRound: a floating amount stored in the currency's own precision,
//    the nearest ten-thousandth with ties to even (0.00005 -> 0.0000).
//  - CountWhole: how many whole steps (notes or coins) fit into an amount.
// A floating amount beyond Money's range, NaN or infinity raises Error.
#pragma once

#include "platform/money/money.h"

#include <QString>

namespace velder {

Money RoundCents(double amount);
Money RoundCents(Money amount);
Money LineCents(double amount);
Money CurrencyRound(double amount);

// Whole steps in an amount, counted exactly in ten-thousandths: 0.30 in steps
// of 0.10 is 3.  A negative amount, or a step that is not above zero, gives 0.
int CountWhole(Money amount, Money step);

// An amount as a screen shows it: rounded to cents, two decimals.
inline QString centsText(Money amount)
{
    return RoundCents(amount).toString(2);
}

} // namespace velder
