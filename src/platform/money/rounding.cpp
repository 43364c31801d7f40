// Roundings of the pay rules; see rounding.h for what each one promises.
#include "platform/money/rounding.h"

#include "platform/money/exact_decimal.h"

#include <QtGlobal>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace velder {

namespace {

using Wide = __int128;

// RoundCents' rule on a magnitude held to five decimals (in hundred-thousandths):
// the whole part and the first two decimals, plus one cent when the third
// decimal is 5 or more.
Wide centsOfFiveDecimals(Wide hundredThousandths)
{
    return hundredThousandths / 1000 + (hundredThousandths % 1000 >= 500 ? 1 : 0);
}

// Cents of a magnitude from its text with five decimals.
qint64 centsFromFiveDecimalText(double magnitude)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::fixed, 5);
    const std::string_view text(buffer.data(), result.ptr - buffer.data());
    const std::size_t point = text.find('.');
    qint64 whole = 0;
    std::from_chars(text.data(), text.data() + point, whole);
    int decimals = 0;
    std::from_chars(text.data() + point + 1, text.data() + point + 6, decimals);
    return static_cast<qint64>(centsOfFiveDecimals(Wide(whole) * 100000 + decimals));
}

// A whole number of cents as Money; raises beyond its range.
Money wholeCents(Wide cents)
{
    if (cents > std::numeric_limits<qint64>::max() || cents < std::numeric_limits<qint64>::min())
        amountOutOfRange();
    return Money::fromCents(static_cast<qint64>(cents));
}

// magnitude / divisor to the nearest whole, exact halves to the even one.
template <typename Unsigned> Unsigned evenQuotient(Unsigned magnitude, Unsigned divisor)
{
    Unsigned quotient = magnitude / divisor;
    const Unsigned twiceRest = magnitude % divisor * 2;
    if (twiceRest > divisor || (twiceRest == divisor && quotient % 2 == 1))
        ++quotient;
    return quotient;
}

// value x 10^exponent ten-thousandths to the nearest cent, exact halves to the
// even cent.
Money evenCents(Wide value, int exponent)
{
    exponent -= 2; // ten-thousandths to cents
    for (; exponent > 0 && value != 0; --exponent) {
        if (value > std::numeric_limits<qint64>::max() ||
            value < std::numeric_limits<qint64>::min())
            amountOutOfRange();
        value *= 10;
    }
    if (exponent >= 0)
        return wholeCents(value);
    // Every value passed lies below 10^36 (17 digits times an amount), so a
    // divisor of 10^39 or more leaves less than half a cent.
    if (-exponent > 38)
        return Money();
    unsigned __int128 divisor = 1;
    for (; exponent < 0; ++exponent)
        divisor *= 10;
    const bool negative = value < 0;
    const unsigned __int128 magnitude = negative ? -value : value;
    // Most lines' products fit in 64 bits, whose division is one instruction
    // (twice a rest below the divisor fits too).
    const bool narrow = magnitude <= std::numeric_limits<quint64>::max() &&
                        divisor <= quint64(std::numeric_limits<qint64>::max());
    const Wide whole = narrow ? Wide(evenQuotient(quint64(magnitude), quint64(divisor)))
                              : Wide(evenQuotient(magnitude, divisor));
    return wholeCents(negative ? -whole : whole);
}

// base + value x 10^exponent ten-thousandths to the nearest whole one, exact
// halves to the even one.
Money evenUnits(Wide base, Wide value, int exponent)
{
    for (; exponent > 0 && value != 0; --exponent) {
        if (value > std::numeric_limits<qint64>::max() ||
            value < std::numeric_limits<qint64>::min())
            amountOutOfRange();
        value *= 10;
    }
    // Every value passed lies below 10^36 (17 digits times an amount), so a
    // divisor of 10^39 or more leaves less than half a ten-thousandth.
    if (exponent < 0 && -exponent <= 38) {
        Wide divisor = 1;
        for (; exponent < 0; ++exponent)
            divisor *= 10;
        const Wide rest = value % divisor;
        base += value / divisor;
        const Wide twiceRest = (rest < 0 ? -rest : rest) * 2;
        if (twiceRest > divisor || (twiceRest == divisor && base % 2 != 0))
            base += rest < 0 ? -1 : 1;
    } else if (exponent >= 0) {
        base += value;
    }
    if (base > std::numeric_limits<qint64>::max() || base < std::numeric_limits<qint64>::min())
        amountOutOfRange();
    return Money::fromUnits(static_cast<qint64>(base));
}

} // namespace

Money roundCents(double amount)
{
    if (!Money::holds(amount))
        amountOutOfRange();
    const qint64 cents = centsFromFiveDecimalText(std::fabs(amount));
    return Money::fromCents(amount < 0 ? -cents : cents);
}

Money roundCents(Money amount)
{
    const qint64 magnitude = (amount.isNegative() ? -amount : amount).units();
    const qint64 cents =
        magnitude / Money::UnitsPerCent + (magnitude % Money::UnitsPerCent >= 50 ? 1 : 0);
    return Money::fromCents(amount.isNegative() ? -cents : cents);
}

namespace {

// amount x factor / divisor worked out exactly, in hundred-thousandths: the
// magnitude numerator / denominator and its sign.  A quotient below half a
// hundred-thousandth may come back as 0 / 1.
struct ScaledQuotient {
    unsigned __int128 numerator = 0;
    unsigned __int128 denominator = 1;
    bool negative = false;
};

ScaledQuotient scaledQuotient(Money amount, double factor, double divisor)
{
    if (!std::isfinite(factor) || !std::isfinite(divisor) || divisor == 0)
        amountOutOfRange();
    const ExactDecimal f = exactDecimalOf(factor);
    const ExactDecimal d = exactDecimalOf(divisor);
    // amount x factor / divisor in hundred-thousandths: units x 10 x f / d.
    // Their digits lie below 10^18, so the numerator stays below 10^38.
    using Unsigned = unsigned __int128;
    const auto magnitude = [](Wide value) { return Unsigned(value < 0 ? -value : value); };
    ScaledQuotient quotient;
    quotient.numerator = magnitude(Wide(amount.units()) * 10 * f.digits);
    quotient.denominator = magnitude(d.digits);
    quotient.negative = (amount.isNegative() != (f.digits < 0)) != (d.digits < 0);
    constexpr Unsigned Largest = ~Unsigned(0) / 10;
    for (int shift = f.exponent - d.exponent; shift > 0; --shift) {
        if (quotient.numerator > Largest)
            amountOutOfRange();
        quotient.numerator *= 10;
    }
    for (int shift = d.exponent - f.exponent; shift > 0; --shift) {
        // Beyond this the quotient lies below half a hundred-thousandth.
        if (quotient.denominator > Largest)
            return {0, 1, false};
        quotient.denominator *= 10;
    }
    return quotient;
}

// sum x factor / divisor worked out exactly, as scaledQuotient() gives it.
ScaledQuotient scaledQuotient(const PercentageSum &sum, Money factor, Money divisor)
{
    if (divisor.isZero())
        amountOutOfRange();
    // In hundred-thousandths: digits x 10^(exponent + 1) x factor / divisor.
    using Unsigned = unsigned __int128;
    const auto magnitude = [](Wide value) { return Unsigned(value < 0 ? -value : value); };
    ScaledQuotient quotient;
    if (__builtin_mul_overflow(magnitude(sum.digits()), magnitude(factor.units()),
                               &quotient.numerator))
        amountOutOfRange();
    quotient.denominator = magnitude(divisor.units());
    quotient.negative = ((sum.digits() < 0) != factor.isNegative()) != divisor.isNegative();
    constexpr Unsigned Largest = ~Unsigned(0) / 10;
    for (int shift = sum.exponent() + 1; shift > 0; --shift) {
        if (quotient.numerator > Largest)
            amountOutOfRange();
        quotient.numerator *= 10;
    }
    for (int shift = -(sum.exponent() + 1); shift > 0; --shift) {
        // Beyond this the quotient lies below a tenth of a cent.
        if (quotient.denominator > Largest)
            return {0, 1, false};
        quotient.denominator *= 10;
    }
    return quotient;
}

Money centsOfScaled(Wide cents, bool negative)
{
    return wholeCents(negative ? -cents : cents);
}

// RoundCents' rule on an exact quotient: to the nearest hundred-thousandth,
// half away from zero, then the third decimal rounds.
Money roundCentsOf(const ScaledQuotient &q)
{
    using Unsigned = unsigned __int128;
    Unsigned fifths = q.numerator / q.denominator;
    if (q.numerator % q.denominator >= q.denominator - q.numerator % q.denominator)
        ++fifths; // half away from zero, as the five-decimal text reads
    if (fifths > Unsigned(std::numeric_limits<qint64>::max()) * 1000)
        amountOutOfRange();
    return centsOfScaled(centsOfFiveDecimals(Wide(fifths)), q.negative);
}

} // namespace

Money roundCentsScaled(Money amount, double factor, double divisor)
{
    return roundCentsOf(scaledQuotient(amount, factor, divisor));
}

Money roundCents(const PercentageSum &sum)
{
    return roundCentsOf(scaledQuotient(sum, Money::fromUnits(1), Money::fromUnits(1)));
}

Money roundCentsScaled(const PercentageSum &sum, Money factor, Money divisor)
{
    return roundCentsOf(scaledQuotient(sum, factor, divisor));
}

Money roundCentsUpScaled(Money amount, double factor, double divisor)
{
    const ScaledQuotient q = scaledQuotient(amount, factor, divisor);
    using Unsigned = unsigned __int128;
    const Unsigned perCent = q.denominator * 1000; // hundred-thousandths in a cent
    if (q.denominator > ~Unsigned(0) / 1000)
        amountOutOfRange();
    Unsigned cents = q.numerator / perCent;
    // Up is toward the greater amount: a part of a cent adds one only above zero.
    if (q.numerator % perCent != 0 && !q.negative)
        ++cents;
    if (cents > Unsigned(std::numeric_limits<qint64>::max()))
        amountOutOfRange();
    return centsOfScaled(Wide(cents), q.negative);
}

Money currencyRoundScaled(Money amount, double factor, double divisor)
{
    const ScaledQuotient q = scaledQuotient(amount, factor, divisor);
    using Unsigned = unsigned __int128;
    if (q.denominator > ~Unsigned(0) / 10)
        amountOutOfRange();
    const Unsigned perUnit = q.denominator * 10; // hundred-thousandths in a ten-thousandth
    Unsigned units = q.numerator / perUnit;
    const Unsigned rest = q.numerator % perUnit;
    const Unsigned toNext = perUnit - rest;
    if (rest > toNext || (rest == toNext && units % 2 == 1))
        ++units; // the nearest, exact halves to the even one
    if (units > Unsigned(std::numeric_limits<qint64>::max()))
        amountOutOfRange();
    const qint64 magnitude = static_cast<qint64>(units);
    return Money::fromUnits(q.negative ? -magnitude : magnitude);
}

bool isBelowScaled(Money value, Money amount, double factor, double divisor)
{
    const ScaledQuotient q = scaledQuotient(amount, factor, divisor);
    // In hundred-thousandths value is a whole number, so it lies below the
    // exact quotient exactly where it lies below the quotient's next whole one.
    const Wide whole = Wide(q.numerator / q.denominator);
    const bool rest = q.numerator % q.denominator != 0;
    const Wide fifths = Wide(value.units()) * 10;
    return q.negative ? fifths < -whole : fifths < whole + (rest ? 1 : 0);
}

Money wholeRandsTowardZero(Money amount)
{
    return Money::fromUnits(amount.units() / Money::UnitsPerRand * Money::UnitsPerRand);
}

Money lineCents(Money amount)
{
    return evenCents(amount.units(), 0);
}

Money lineCents(double quantity, Money rate)
{
    if (!std::isfinite(quantity))
        amountOutOfRange();
    if (quantity == 0) // most of a pay sheet's lines
        return Money();
    const ExactDecimal exact = exactDecimalOf(quantity);
    return evenCents(Wide(exact.digits) * rate.units(), exact.exponent);
}

Money currencyRound(double amount)
{
    if (!Money::holds(amount))
        amountOutOfRange();
    return Money::fromUnits(
        static_cast<qint64>(std::nearbyint(amount * double(Money::UnitsPerRand))));
}

Money raisedByPercent(Money amount, double percent)
{
    if (!std::isfinite(percent))
        amountOutOfRange();
    const ExactDecimal exact = exactDecimalOf(percent);
    // amount x percent / 100, in ten-thousandths: units x digits x 10^(exponent - 2).
    return evenUnits(amount.units(), Wide(exact.digits) * amount.units(), exact.exponent - 2);
}

int countWhole(Money amount, Money step)
{
    if (amount.isNegative() || step.units() <= 0)
        return 0;
    return static_cast<int>(amount.units() / step.units());
}

} // namespace velder
