// Reading an amount as a clerk types it, exactly, into Money.
//
// Clerks type "32,50" or "32.50" whatever the computer's notation, so a text
// that holds one "." or "," and no other grouping takes that mark as the
// decimal mark; the one exception is a mark that groups in the computer's
// notation and is followed by exactly three digits ("1,234" in English),
// which is read as grouping.  Any other text is read in the computer's
// notation: its decimal mark and its digit grouping in threes ("1,234.50" in
// English, "1 234,50" where a space groups, a typed space standing for the
// no-break space such notations use).  No double is involved.
#pragma once

#include "platform/money/money.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace velder {

enum class ExtraDecimals {
    Refused, // a fifth decimal makes the text no amount
    Rounded, // decimals beyond the fourth round half away from zero
};

// Nothing when the text is no amount.
std::optional<Money> readTypedAmount(const QString &text, const QLocale &locale = QLocale(),
                                     ExtraDecimals extra = ExtraDecimals::Refused);

// "Tariff: '32,5,0' is not a valid amount".
QString notAnAmountText(const QString &field, const QString &text);

} // namespace velder
