// Text and floating conversions of Money.
#include "platform/money/money.h"

#include <cmath>

namespace velder {

Money Money::fromDouble(double amount)
{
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
        if (!digit.isDigit())
            return std::nullopt;
        units = units * 10 + digit.digitValue();
    }
    qint64 scale = UnitsPerRand;
    units *= UnitsPerRand;
    for (QChar digit : fraction) {
        if (!digit.isDigit())
            return std::nullopt;
        scale /= 10;
        units += digit.digitValue() * scale;
    }
    return Money(negative ? -units : units);
}

QString Money::toString(int decimals) const
{
    const qint64 magnitude = units_ < 0 ? -units_ : units_;
    QString text = QString::number(magnitude / UnitsPerRand);
    if (decimals > 0) {
        const QString fraction =
            QStringLiteral("%1").arg(magnitude % UnitsPerRand, 4, 10, QLatin1Char('0'));
        text += u'.' + fraction.left(decimals);
    }
    qint64 hidden = 1;
    for (int d = decimals; d < 4; ++d)
        hidden *= 10;
    const bool shownNegative = units_ < 0 && magnitude / hidden > 0;
    return shownNegative ? u'-' + text : text;
}

} // namespace velder
