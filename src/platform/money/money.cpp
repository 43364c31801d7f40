// Text and floating conversions of Money, and its range.
#include "platform/money/money.h"

#include "platform/error.h"
#include "platform/text/digits.h"

#include <algorithm>
#include <cmath>

namespace velder {

void amountOutOfRange()
{
    throw Error(QStringLiteral("Amount out of range"));
}

bool Money::holds(double amount)
{
    // 2^63 ten-thousandths, exactly representable; the range ends below it.
    constexpr double Limit = 9223372036854775808.0 / UnitsPerRand;
    return std::isfinite(amount) && amount > -Limit && amount < Limit;
}

Money Money::fromDouble(double amount)
{
    if (!holds(amount))
        amountOutOfRange();
    return Money(static_cast<qint64>(std::llround(amount * UnitsPerRand)));
}

std::optional<Money> Money::parse(QStringView text)
{
    QStringView rest = text.trimmed();
    bool negative = false;
    if (rest.startsWith(u'-') || rest.startsWith(u'+')) {
        negative = rest.front() == u'-';
        rest = rest.mid(1);
    }
    const qsizetype point = rest.indexOf(u'.');
    const QStringView whole = point < 0 ? rest : rest.left(point);
    const QStringView fraction = point < 0 ? QStringView() : rest.mid(point + 1);
    if ((whole.isEmpty() && fraction.isEmpty()) || fraction.size() > 4 || whole.size() > 14)
        return std::nullopt;
    qint64 units = 0;
    for (QChar digit : whole) {
        if (!isAsciiDigit(digit))
            return std::nullopt;
        units = units * 10 + (digit.unicode() - u'0');
    }
    qint64 scale = UnitsPerRand;
    units *= UnitsPerRand;
    for (QChar digit : fraction) {
        if (!isAsciiDigit(digit))
            return std::nullopt;
        scale /= 10;
        units += (digit.unicode() - u'0') * scale;
    }
    return Money(negative ? -units : units);
}

QString Money::toShortestString() const
{
    QString text = toString(4);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString Money::toExactString() const
{
    return toString(units_ % UnitsPerCent == 0 ? 2 : 4);
}

QString Money::toString(int decimals) const
{
    // Unsigned, so that the lowest amount has a magnitude too.
    const quint64 magnitude = units_ < 0 ? 0 - quint64(units_) : quint64(units_);
    // Written backwards into a buffer: files of many amounts call this often.
    char text[32]; // a sign, 15 digits of rands, a point and 4 decimals
    char *const end = text + sizeof text;
    char *begin = end;
    if (decimals > 0) {
        const int shown = std::min(decimals, 4);
        quint64 fraction = magnitude % UnitsPerRand;
        for (int d = 4; d > shown; --d)
            fraction /= 10;
        for (int d = 0; d < shown; ++d, fraction /= 10)
            *--begin = char('0' + fraction % 10);
        *--begin = '.';
    }
    quint64 rands = magnitude / UnitsPerRand;
    do {
        *--begin = char('0' + rands % 10);
        rands /= 10;
    } while (rands > 0);
    quint64 hidden = 1;
    for (int d = decimals; d < 4; ++d)
        hidden *= 10;
    if (units_ < 0 && magnitude / hidden > 0)
        *--begin = '-';
    return QString::fromLatin1(begin, end - begin);
}

} // namespace velder
