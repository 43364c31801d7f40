// Money: an exact amount of rands with four decimal places.
//
// Every currency value of the program is a Money: a signed 64-bit count of
// ten-thousandths of a rand, stored in the tables as that INTEGER.  Sums and
// differences are exact; nothing is ever rounded implicitly.  Amounts become
// whole cents only through the named rounding functions of the pay rules.
#pragma once

#include <QMetaType>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <compare>
#include <optional>

namespace velder {

class Money {
public:
    static constexpr qint64 UnitsPerRand = 10000;
    static constexpr qint64 UnitsPerCent = 100;

    constexpr Money() = default;

    static constexpr Money fromUnits(qint64 units) { return Money(units); }
    static constexpr Money fromCents(qint64 cents) { return Money(cents * UnitsPerCent); }
    static constexpr Money fromRands(qint64 rands) { return Money(rands * UnitsPerRand); }
    // The nearest Money to a floating amount (half away from zero at the
    // fourth decimal); for amounts that arrive as doubles from outside.
    static Money fromDouble(double amount);
    // "1234.56", "-0.5", "12" (at most four decimals, "." as the separator);
    // nothing for anything else.
    static std::optional<Money> parse(QStringView text);

    constexpr qint64 units() const { return units_; }
    double toDouble() const { return double(units_) / UnitsPerRand; }
    // Plain decimal text with the given number of decimals (2 or 4); with 2
    // decimals the amount must already be whole cents, or it is cut, never rounded
    // here: callers round with the pay rules' own functions first.
    QString toString(int decimals = 2) const;

    constexpr bool isZero() const { return units_ == 0; }
    constexpr bool isNegative() const { return units_ < 0; }

    constexpr Money operator-() const { return Money(-units_); }
    constexpr Money operator+(Money other) const { return Money(units_ + other.units_); }
    constexpr Money operator-(Money other) const { return Money(units_ - other.units_); }
    constexpr Money operator*(qint64 factor) const { return Money(units_ * factor); }
    constexpr Money &operator+=(Money other)
    {
        units_ += other.units_;
        return *this;
    }
    constexpr Money &operator-=(Money other)
    {
        units_ -= other.units_;
        return *this;
    }

    constexpr auto operator<=>(const Money &) const = default;

private:
    constexpr explicit Money(qint64 units) : units_(units) {}
    qint64 units_ = 0;
};

} // namespace velder

Q_DECLARE_METATYPE(velder::Money)
