// The day table of the speed entries' register weeks, dated afresh each
// time the form is shown: from the Monday of the period's first day's week,
// one day a row in the table's order, each public holiday marked a holiday
// and a mark a former date's public holiday gave taken off (the register
// weeks pay a marked day by the Act's public holiday rule).  An empty table
// first gets its shipped rows.
#pragma once

#include "data/day_table_rows.h"

#include <QDate>

namespace velder {

class Databases;
class Table;

// One transaction: the rows when there are none, then every row's `Date`.
void prepareDayTable(Databases &databases, Table &days, const QDate &periodBegin);

} // namespace velder
