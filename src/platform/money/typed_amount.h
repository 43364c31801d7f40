// Reading an amount as a South African clerk types it, exactly, into Money.
//
// Clerks type "45,50" or "45.50" whatever the computer's notation, group
// thousands with spaces ("1 234,50", a no-break space too) and sometimes
// write the English "1,234.50".  So, whatever the computer's notation:
//  - with both "." and "," the last one is the decimal mark and the other
//    groups the rands in threes;
//  - a mark that comes more than once groups the rands in threes;
//  - a mark that comes once is the decimal mark, except where it may as well
//    group: "12,345" (one to three digits, then exactly three, no other
//    grouping) could be either and is refused as ambiguous.  A "." is taken
//    as the decimal mark there too, unless the computer groups with it.
// Money::parse stays the strict reader of the files the program writes.  No
// double is involved.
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

// Nothing when the text is no amount or an ambiguous one; `locale` says only
// whether the computer groups thousands with a ".".
std::optional<Money> readTypedAmount(const QString &text, const QLocale &locale = QLocale(),
                                     ExtraDecimals extra = ExtraDecimals::Refused);

// An amount as an edit offers it for typing, which readTypedAmount reads
// back as itself: the rands ungrouped, then two decimals (four where it holds
// part of a cent) after the decimal mark of `locale` where that is a comma,
// else a point: "8000,00", "12.3450".
QString typedAmountText(Money amount, const QLocale &locale = QLocale());

// Why the text is refused, naming the field: "Tariff: '32,5,0' is not a
// valid amount", or for an ambiguous one "Tariff: '12,345' could be 12 345 or
// 12.345; type it as one of those".
QString notAnAmountText(const QString &field, const QString &text,
                        const QLocale &locale = QLocale());

} // namespace velder
