// Fixed-format text pieces.
#include "payslips/print/text_line_pieces.h"

#include "platform/money/rounding.h"

#include <cmath>

namespace velder {

QString fixedNumber(double value, int width, int decimals)
{
    // A value that shows as zero prints without a sign, as "0.0" and not "-0.0".
    const double scale = std::pow(10.0, decimals);
    const bool showsZero = std::round(std::abs(value) * scale) == 0;
    return rightAligned(QString::number(showsZero ? 0.0 : value, 'f', decimals), width);
}

QString fixedAmount(Money amount, int width)
{
    return rightAligned(centsText(amount), width);
}

QString plainNumber(double value)
{
    return QString::number(value, 'g', 15);
}

QString rightAligned(const QString &text, int width)
{
    return text.rightJustified(width, u' ');
}

QString cutTo(const QString &text, int width)
{
    return text.left(width);
}

QString filledTo(const QString &text, int width)
{
    return text + spaces(std::max(1, width - int(text.size())));
}

QString spaces(int count)
{
    return QString(std::max(0, count), u' ');
}

} // namespace velder
