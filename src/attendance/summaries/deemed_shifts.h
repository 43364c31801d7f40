// A shift across midnight paid on the day the Basic Conditions of Employment
// Act deems it worked.  The register keeps a pair of punches on its IN day's
// row; where the next day is a Sunday or a day marked a holiday, the whole
// shift is deemed worked there unless its greater part fell on the IN day
// (ss 16(5), 18(5)), and its hours count on that day's row.  A shift that
// starts on such a day stays on it even when most of it falls on an ordinary
// day: that day's rules pay it more than the Act asks.  Between two such
// days it goes with its greater part.  A next day the register holds no row
// for (past the period's end) leaves the shift on its IN day.
#pragma once

#include <QDate>
#include <QList>

namespace velder {

class Table;

// The hours of each of one employee's register rows (`Ure` with the shifts
// deemed worked elsewhere moved), in the view's order.  A row dated before
// `from` (a day whose split is kept) keeps its shifts, so none counts twice.
QList<double> deemedDayHours(Table &dayRows, const QDate &from = {});

} // namespace velder
