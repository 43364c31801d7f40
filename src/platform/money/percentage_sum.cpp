// The exact sum of amounts at percentages.
#include "platform/money/percentage_sum.h"

#include "platform/money/exact_decimal.h"

#include <cmath>

namespace velder {

namespace {

// value x 10^shift; raises beyond 128 bits.
__int128 shiftedLeft(__int128 value, int shift)
{
    for (; shift > 0 && value != 0; --shift)
        if (__builtin_mul_overflow(value, 10, &value))
            amountOutOfRange();
    return value;
}

} // namespace

void PercentageSum::add(Money amount, double percent)
{
    if (!std::isfinite(percent))
        amountOutOfRange();
    if (amount.isZero() || percent == 0)
        return;
    const ExactDecimal exact = exactDecimalOf(percent);
    // amount x percent / 100 in ten-thousandths: units x digits x 10^(exponent - 2).
    __int128 term = __int128(amount.units()) * exact.digits;
    int exponent = exact.exponent - 2;
    if (digits_ == 0)
        exponent_ = exponent;
    if (exponent < exponent_) {
        digits_ = shiftedLeft(digits_, exponent_ - exponent);
        exponent_ = exponent;
    }
    term = shiftedLeft(term, exponent - exponent_);
    if (__builtin_add_overflow(digits_, term, &digits_))
        amountOutOfRange();
}

bool PercentageSum::isBelow(Money amount) const
{
    if (exponent_ >= 0) {
        __int128 sum = digits_;
        for (int shift = exponent_; shift > 0 && sum != 0; --shift)
            if (__builtin_mul_overflow(sum, 10, &sum))
                return digits_ < 0; // far beyond any amount
        return sum < amount.units();
    }
    // Below amount x 10^k exactly where the floor of digits / 10^k lies below
    // amount; past 10^38 that floor is 0 or -1.
    const int k = -exponent_;
    if (k > 38)
        return (digits_ < 0 ? -1 : 0) < amount.units();
    __int128 divisor = 1;
    for (int shift = 0; shift < k; ++shift)
        divisor *= 10;
    __int128 floor = digits_ / divisor;
    if (digits_ % divisor != 0 && digits_ < 0)
        --floor;
    return floor < amount.units();
}

} // namespace velder
