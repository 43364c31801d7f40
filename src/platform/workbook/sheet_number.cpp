// A sheet's text read as a number the one way every reader of sheets shares.
#include "platform/workbook/sheet_reader.h"

#include <cmath>

namespace velder {

namespace {

std::optional<double> strictNumber(const QString &text, QLocale notation)
{
    notation.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double number = notation.toDouble(text, &ok);
    return ok && std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

} // namespace

bool readsGrouped(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    bool grouped = false;
    // "nan" and "inf" read, but as no number at all, not as a grouped one.
    const double number = locale.toDouble(trimmed, &grouped);
    return grouped && std::isfinite(number) && !strictNumber(trimmed, locale);
}

std::optional<double> sheetNumber(const QString &text, const QLocale &locale)
{
    if (readsGrouped(text, locale))
        return std::nullopt;
    const QString trimmed = text.trimmed();
    if (const std::optional<double> number = strictNumber(trimmed, QLocale::c()))
        return number;
    return strictNumber(trimmed, locale);
}

} // namespace velder
