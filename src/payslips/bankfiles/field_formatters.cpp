// The field routines of the payment files.
#include "payslips/bankfiles/field_formatters.h"

#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/money/rounding.h"

namespace velder {

// Cuts and pads text into fixed-width fields without keeping any state. The two fill routines do
// the sizing for padText and numberZeroPad: a left-aligned text that is too long loses its end, a
// right-aligned one its start. Amounts go through amountText first, and amountCentsText only
// strips the point.
const QString TooManyEntriesText = QStringLiteral("Te veel inskrywings");

QString padText(int width, const QString &text)
{
    return fillAlignLeft(text, width, u' ');
}

QString fillAlignLeft(const QString &text, int width, QChar fill)
{
    if (width <= 0)
        return {};
    return text.left(width).leftJustified(width, fill);
}

QString fillAlignRight(const QString &text, int width, QChar fill)
{
    if (width <= 0)
        return {};
    return text.right(width).rightJustified(width, fill);
}

QString amountText(Money amount)
{
    return centsText(amount);
}

QString amountCentsText(Money amount)
{
    return amountText(amount).remove(u'.');
}

QString digitsZeroPad(int width, const QString &text)
{
    QString digits;
    // Tests for the ASCII digits only, so digits of other scripts are dropped along with blanks
    // and dashes.
    for (const QChar character : text)
        if (character >= u'0' && character <= u'9')
            digits += character;
    digits.truncate(qMax(width, 0));
    return repeatText(width - int(digits.size()), QStringLiteral("0")) + digits;
}

QString tooManyEntriesText(bool eng)
{
    return pick(eng, TooManyEntriesText, QStringLiteral("Too many entries"));
}

QString repeatText(int count, const QString &text)
{
    return text.repeated(qMax(count, 0));
}

QString numberZeroPad(int width, qint64 value)
{
    const QString digits = QString::number(value);
    // Checked before padding, because fillAlignRight would silently drop leading digits: 12345 in
    // 4 places would become 2345.
    if (digits.size() > width)
        throw TooManyEntries();
    return fillAlignRight(digits, width, u'0');
}

} // namespace velder
