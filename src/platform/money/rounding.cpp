// Roundings of the pay rules; see rounding.h for what each one promises.
#include "platform/money/rounding.h"

#include <QtGlobal>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace velder {

namespace {

// Cents of a magnitude from its text with five decimals: the whole part and the
// first two decimals, plus one cent when the third decimal is 5 or more.
qint64 centsFromFiveDecimalText(double magnitude)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::fixed, 5);
    const std::string_view text(buffer.data(), result.ptr - buffer.data());
    const std::size_t point = text.find('.');
    qint64 whole = 0;
    std::from_chars(text.data(), text.data() + point, whole);
    const int d1 = text[point + 1] - '0';
    const int d2 = text[point + 2] - '0';
    const int d3 = text[point + 3] - '0';
    return whole * 100 + d1 * 10 + d2 + (d3 >= 5 ? 1 : 0);
}

} // namespace

Money RoundCents(double amount)
{
    if (!Money::holds(amount))
        amountOutOfRange();
    const qint64 cents = centsFromFiveDecimalText(std::fabs(amount));
    return Money::fromCents(amount < 0 ? -cents : cents);
}

Money RoundCents(Money amount)
{
    const qint64 magnitude = (amount.isNegative() ? -amount : amount).units();
    const qint64 cents =
        magnitude / Money::UnitsPerCent + (magnitude % Money::UnitsPerCent >= 50 ? 1 : 0);
    return Money::fromCents(amount.isNegative() ? -cents : cents);
}

Money LineCents(double amount)
{
    if (!Money::holds(amount))
        amountOutOfRange();
    const double product = amount * 100.0;
    return Money::fromCents(static_cast<qint64>(std::nearbyint(product)));
}

Money CurrencyRound(double amount)
{
    if (!Money::holds(amount))
        amountOutOfRange();
    return Money::fromUnits(
        static_cast<qint64>(std::nearbyint(amount * double(Money::UnitsPerRand))));
}

int CountWhole(Money amount, Money step)
{
    if (amount.isNegative() || step.units() <= 0)
        return 0;
    return static_cast<int>(amount.units() / step.units());
}

} // namespace velder
