// The older window's register "register2": its calculated fields and its day
// rows read and written as `OlderDay`s.
#pragma once

#include "attendance/older/older_placement.h"

namespace velder {

class Table;
struct SystemFormats;

// `Ure`, the hours of the complete pairs over their full dates and times (18:00
// to 06:00 the next day is 12 hours), and `Hrs`, which nothing fills.
void installOlderRegisterFields(Table &olderRegister);

// `Ure` of the view's current row.
double olderRowHours(Table &olderRegister);

// The day rows the view shows (the current employee's), in its order.
QList<OlderDay> readOlderDays(Table &olderRegister);
// The same as the deemed-shift rule reads them (deemed_shifts.h).
QList<ShiftDay> readOlderShiftDays(Table &olderRegister);
// The current employee's day rows with a time left without its pair, or a pair
// whose OUT comes before its IN or more than a day after it (a date mistyped),
// one line each (clocked_days.h): the hours would count such a pair as
// nothing, or as days of work.
QStringList olderOpenPairsOf(Table &paySheet, Table &olderRegister, const SystemFormats &formats);
// Posts the rows placing changed; the view ends on its first row.
void writeOlderDays(Table &olderRegister, const QList<OlderDay> &days);

} // namespace velder
