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

// The whole part in the locale's grouping (or none), the decimals after the
// locale's decimal mark.
std::optional<Money> inLocaleNotation(bool negative, const QString &text, const QLocale &locale,
                                      ExtraDecimals extra)
{
    const QString point = locale.decimalPoint();
    const qsizetype at = text.indexOf(point);
    QString whole = at < 0 ? text : text.left(at);
    const QString decimals = at < 0 ? QString() : text.mid(at + point.size());
    const QString group = locale.groupSeparator();
    if (!group.isEmpty() && whole.contains(group)) {
        const QStringList groups = whole.split(group);
        if (!groupedInThrees(groups))
            return std::nullopt;
        whole = groups.join(QString());
    }
    return joined(negative, whole, decimals, extra);
}

} // namespace

std::optional<Money> readTypedAmount(const QString &typed, const QLocale &locale,
                                     ExtraDecimals extra)
{
    QString text = typed.trimmed();
    bool negative = false;
    for (const QString &minus : {locale.negativeSign(), QStringLiteral("-")}) {
        if (text.startsWith(minus)) {
            negative = true;
            text = text.mid(minus.size());
            break;
        }
    }
    const QString group = locale.groupSeparator();
    if (group.trimmed().isEmpty())
        text.replace(u' ', group);

    const bool spaced = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
    const qsizetype marks = text.count(u'.') + text.count(u',');
    if (marks == 1 && !spaced) {
        const qsizetype at = std::max(text.indexOf(u'.'), text.indexOf(u','));
        const QString whole = text.left(at);
        const QString decimals = text.mid(at + 1);
        const bool grouping = QString(text.at(at)) == group && decimals.size() == 3 &&
                              groupedInThrees({whole, decimals});
        if (!grouping)
            return joined(negative, whole, decimals, extra);
    }
    return inLocaleNotation(negative, text, locale, extra);
}

QString notAnAmountText(const QString &field, const QString &text)
{
    return QStringLiteral("%1: '%2' is not a valid amount").arg(field, text);
}

} // namespace velder
