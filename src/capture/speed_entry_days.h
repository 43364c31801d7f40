// The day table of the speed entries' register weeks, dated afresh each
// time the form is shown: from the Monday of the period's first day's week,
// one day a row in the table's order.  An empty table first gets its shipped
// rows.
#pragma once

#include <QDate>

namespace velder {

class Databases;
class Table;

// The Monday of the week (Monday to Sunday) that holds `day`.
QDate firstRegisterDay(const QDate &day);

// One transaction: the rows when there are none, then every row's `Date`.
void prepareDayTable(Databases &databases, Table &days, const QDate &periodBegin);

} // namespace velder
