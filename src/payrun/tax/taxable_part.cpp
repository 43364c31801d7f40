// The taxable part of a line, worked out exactly.
#include "payrun/tax/taxable_part.h"

#include "platform/money/rounding.h"

namespace velder {

Money taxablePart(Money amount, double taxablePercent)
{
    return currencyRoundScaled(amount, taxablePercent, 100);
}

} // namespace velder
