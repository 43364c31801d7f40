// Money: an exact amount of rands with four decimal places.
//
// Every currency value of the program is a Money: a signed 64-bit count of
// ten-thousandths of a rand, stored in the tables as that INTEGER.  Sums and
// differences are exact; nothing is ever rounded implicitly.  Amounts become
// whole cents only through the named rounding functions of the pay rules.
// Arithmetic that would leave the 64-bit range raises instead of wrapping.
#pragma once

#include <QMetaType>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <compare>
#include <limits>
#include <optional>

namespace velder {

// Raises Error("Amount out of range"): an amount that Money cannot hold.
[[noreturn]] void amountOutOfRange();

class Money {
public:
    static constexpr qint64 UnitsPerRand = 10000;
    static constexpr qint64 UnitsPerCent = 100;

    constexpr Money() = default;

    static constexpr Money fromUnits(qint64 units) { return Money(units); }
    static constexpr Money fromCents(qint64 cents) { return Money(product(cents, UnitsPerCent)); }
    static constexpr Money fromRands(qint64 rands) { return Money(product(rands, UnitsPerRand)); }
    static constexpr Money max() { return Money(std::numeric_limits<qint64>::max()); }
    static constexpr Money min() { return Money(std::numeric_limits<qint64>::min()); }
    // The nearest Money to a floating amount (half away from zero at the
    // fourth decimal); for amounts that arrive as doubles from outside.  NaN,
    // infinity and amounts beyond max() raise.
    static Money fromDouble(double amount);
    // Whether a floating amount of rands lies within Money's range.
    static bool holds(double amount);
    // "1234.56", "-0.5", "12" (ASCII digits, at most four decimals, "." as the
    // separator); nothing for anything else.
    static std::optional<Money> parse(QStringView text);

    constexpr qint64 units() const { return units_; }
    double toDouble() const { return double(units_) / UnitsPerRand; }
    // Plain decimal text with the given number of decimals (2 or 4); with 2
    // decimals the amount must already be whole cents, or it is cut, never rounded
    // here: callers round with the pay rules' own functions first.
    QString toString(int decimals = 2) const;
    // The shortest plain decimal text, without trailing zeros: "405", "427.5",
    // "-80.25", "0".
    QString toShortestString() const;
    // The amount exactly: two decimals for whole cents, else all four:
    // "8000.00", "12.3450".
    QString toExactString() const;

    constexpr bool isZero() const { return units_ == 0; }
    constexpr bool isNegative() const { return units_ < 0; }

    constexpr Money operator-() const { return Money(difference(0, units_)); }
    constexpr Money operator+(Money other) const { return Money(sum(units_, other.units_)); }
    constexpr Money operator-(Money other) const { return Money(difference(units_, other.units_)); }
    constexpr Money operator*(qint64 factor) const { return Money(product(units_, factor)); }
    constexpr Money &operator+=(Money other) { return *this = *this + other; }
    constexpr Money &operator-=(Money other) { return *this = *this - other; }

    constexpr auto operator<=>(const Money &) const = default;

private:
    static constexpr qint64 Highest = std::numeric_limits<qint64>::max();
    static constexpr qint64 Lowest = std::numeric_limits<qint64>::min();

    static constexpr qint64 sum(qint64 a, qint64 b)
    {
        if ((b > 0 && a > Highest - b) || (b < 0 && a < Lowest - b))
            amountOutOfRange();
        return a + b;
    }
    static constexpr qint64 difference(qint64 a, qint64 b)
    {
        if ((b < 0 && a > Highest + b) || (b > 0 && a < Lowest + b))
            amountOutOfRange();
        return a - b;
    }
    static constexpr qint64 product(qint64 a, qint64 b)
    {
        if (a != 0 && b != 0) {
            const bool fits = (a > 0) == (b > 0) ? (a > 0 ? a <= Highest / b : a >= Highest / b)
                                                 : (a > 0 ? b >= Lowest / a : a >= Lowest / b);
            if (!fits)
                amountOutOfRange();
        }
        return a * b;
    }

    constexpr explicit Money(qint64 units) : units_(units) {}
    qint64 units_ = 0;
};

} // namespace velder

Q_DECLARE_METATYPE(velder::Money)
