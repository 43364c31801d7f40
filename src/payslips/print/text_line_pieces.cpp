// Fixed-format text pieces.
#include "payslips/print/text_line_pieces.h"

#include "platform/money/rounding.h"
#include "platform/text/quantity_text.h"

namespace velder {

QString fixedNumber(double value, int width, int decimals)
{
    return rightAligned(decimalText(value, decimals), width);
}

QString fixedAmount(Money amount, int width)
{
    return rightAligned(centsText(amount), width);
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
