// Amounts each taken at a percentage and summed exactly, for the statutory
// and formula deductions: 1 % of 6 494.50 is 64.945, not the double nearest to
// it (64.94499...), so it rounds to 64.95 as the levy of the same pay does.
// Each percentage counts as the decimal it reads as (its shortest text), as
// the factors of the roundings do; the sum becomes cents only through the
// roundings of rounding.h.
#pragma once

#include "platform/money/money.h"

namespace velder {

class PercentageSum {
public:
    // Adds amount x percent / 100.  A percentage that is not finite, or a sum
    // beyond 128 bits, raises as an amount beyond range does.
    void add(Money amount, double percent);

    bool isPositive() const { return digits_ > 0; }
    // Whether the exact sum lies below `amount`.
    bool isBelow(Money amount) const;

    // The sum is digits() x 10^exponent() ten-thousandths of a rand.
    __int128 digits() const { return digits_; }
    int exponent() const { return exponent_; }

private:
    __int128 digits_ = 0;
    int exponent_ = 0;
};

} // namespace velder
