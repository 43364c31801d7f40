// The clock form's filters, searches and the holiday account's columns.
//
// Filters hold the typed values, bound as values: a work group "O'Brien" or a
// quote in a range box selects exactly.  The clock-number range compares
// text, so "100000" and "1A" lie between "1" and "9999".
#pragma once

#include "platform/db/table/filter.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace velder {

class Table;

// "Filter the clock data table": clock numbers from `from` to `to`.
Filter clockNumberRange(const QString &from, const QString &to);
// "Filter Date": the range on one day.
Filter clockNumberRangeOn(const QString &from, const QString &to, const QDate &day);
// "Filter workgroup": the group cut to its first 20 characters.
Filter workGroupFilter(const QString &group);
// The Detail tab's status list; the empty item selects the empty status.
Filter statusFilter(const QString &status);

// The pay sheet's order by number, which the Detail tab's searches use
// ("Search no :" is searchByNumber on the sheet's current order).
inline const QString PaySheetNumberOrder = QStringLiteral("Numeries");

// The Detail tab's status list and "Filtered": the clock detail shows the
// chosen status while the box is ticked.
void filterByStatus(Table &clockDetail, const QString &status, bool on);
// A filter box: ticked, the table shows what `filter` selects; unticked, all.
void setFilterOn(Table &table, bool on, const Filter &filter);
// "Search Number": the pay sheet in number order, on the row of that number
// when the text is a whole number and such a row exists.  True when it moved.
bool searchPaySheetNumber(Table &paySheet, const QString &text);

// "Search Name": the first row (by number) whose `Naam` holds the text, without
// regard to case; the first row when none does or the text is empty.
bool searchPaySheetName(Table &paySheet, const QString &text);

// "Keep holiday hours separate": of the columns "Acc4" to "Acc10" the one of the
// holiday account shows when the box is ticked and an account 4 to 10 chosen
// (items 2 to 8; item 1 is account 3, whose column "DoubleOT" always shows).
QStringList holidayAccountColumns();
QString shownHolidayColumn(bool separate, int accountItem);
// Said when account 3 (item 1) is chosen.
inline const QString Account3Warning =
    QStringLiteral("There must be no Sunday hours worked when choosing account 3.");
// The pay-sheet account of the list's item: item i from 1 to 8 is account i + 2;
// 0 is none.
int holidayAccountOf(int accountItem);

} // namespace velder
