// The decimal mark and grouping rules of typed amounts.
#include "platform/money/typed_amount.h"

#include <QStringList>
#include <algorithm>

namespace velder {

namespace {

bool asciiDigits(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Groups of three after a first group of one to three digits, no leading zero.
bool groupedInThrees(const QStringList &groups)
{
    if (groups.size() < 2 || groups.first().isEmpty() || groups.first().size() > 3 ||
        groups.first().startsWith(u'0'))
        return false;
    return std::all_of(groups.begin(), groups.end(), asciiDigits) &&
           std::all_of(groups.begin() + 1, groups.end(),
                       [](const QString &group) { return group.size() == 3; });
}

// The rands without their grouping: by spaces or by `mark`, never both.
std::optional<QString> ungrouped(const QString &whole, QChar mark)
{
    const bool spaced = whole.contains(u' ');
    const bool marked = mark != u' ' && whole.contains(mark);
    if (!spaced && !marked)
        return whole;
    if (spaced && marked)
        return std::nullopt;
    const QStringList groups = whole.split(marked ? mark : u' ');
    if (!groupedInThrees(groups))
        return std::nullopt;
    return groups.join(QString());
}

// Joins the whole rands and the decimals into Money's own text; rounding half
// away from zero needs only the fifth decimal.
std::optional<Money> joined(bool negative, const QString &rands, QString decimals,
                            ExtraDecimals extra)
{
    if (!asciiDigits(rands) || !asciiDigits(decimals) || (rands.isEmpty() && decimals.isEmpty()))
        return std::nullopt;
    bool roundUp = false;
    if (extra == ExtraDecimals::Rounded && decimals.size() > 4) {
        roundUp = decimals.at(4) >= u'5';
        decimals.truncate(4);
    }
    const std::optional<Money> amount = Money::parse(
        QString((negative ? QStringLiteral("-") : QString()) + rands + u'.' + decimals));
    if (!amount || !roundUp)
        return amount;
    const Money lastDecimal = Money::fromUnits(1);
    return negative ? *amount - lastDecimal : *amount + lastDecimal;
}

struct Reading {
    std::optional<Money> amount;
    // "12,345": the rands and the three digits that may be thousands or decimals.
    bool ambiguous = false;
    QString sign;
    QString whole;
    QString decimals;
};

Reading readTyped(const QString &typed, const QLocale &locale, ExtraDecimals extra)
{
    Reading reading;
    QString text = typed.trimmed();
    for (const QString &minus : {locale.negativeSign(), QStringLiteral("-")}) {
        if (text.startsWith(minus)) {
            reading.sign = QStringLiteral("-");
            text = text.mid(minus.size()).trimmed();
            break;
        }
    }
    for (QChar &c : text)
        if (c.isSpace())
            c = u' ';

    const qsizetype lastDot = text.lastIndexOf(u'.');
    const qsizetype lastComma = text.lastIndexOf(u',');
    const qsizetype at = std::max(lastDot, lastComma);
    QChar grouping = u' ';
    reading.whole = text;
    if (lastDot >= 0 && lastComma >= 0) {
        reading.whole = text.left(at);
        reading.decimals = text.mid(at + 1);
        grouping = at == lastDot ? u',' : u'.';
    } else if (at >= 0 && text.count(text.at(at)) > 1) {
        grouping = text.at(at);
    } else if (at >= 0) {
        const QChar mark = text.at(at);
        reading.whole = text.left(at);
        reading.decimals = text.mid(at + 1);
        const bool mayGroup = mark == u',' || QString(mark) == locale.groupSeparator();
        reading.ambiguous = mayGroup && !reading.whole.contains(u' ') &&
                            reading.decimals.size() == 3 &&
                            groupedInThrees({reading.whole, reading.decimals});
        if (reading.ambiguous)
            return reading;
    }
    if (const std::optional<QString> rands = ungrouped(reading.whole, grouping))
        reading.amount = joined(!reading.sign.isEmpty(), *rands, reading.decimals, extra);
    return reading;
}

} // namespace

std::optional<Money> readTypedAmount(const QString &text, const QLocale &locale,
                                     ExtraDecimals extra)
{
    return readTyped(text, locale, extra).amount;
}

QString typedAmountText(Money amount, const QLocale &locale)
{
    QString text = amount.toExactString();
    if (locale.decimalPoint() == u",")
        text.replace(u'.', u',');
    return text;
}

QString notAnAmountText(const QString &field, const QString &text, const QLocale &locale)
{
    const Reading reading = readTyped(text, locale, ExtraDecimals::Rounded);
    if (!reading.ambiguous)
        return QStringLiteral("%1: '%2' is not a valid amount").arg(field, text);
    const QString rands = reading.sign + reading.whole;
    const QString decimals = QString(locale.groupSeparator()) == u"."
                                 ? rands + u',' + reading.decimals + u'0'
                                 : rands + u'.' + reading.decimals;
    return QStringLiteral("%1: '%2' could be %3 %4 or %5; type it as one of those")
        .arg(field, text, rands, reading.decimals, decimals);
}

} // namespace velder
