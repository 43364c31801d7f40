// The report-month box "Verslag maand" of the UIF file: two items for a
// return of more than one month, then the months (yyyymm) of the payroll's
// pay periods, each once, from the periods' end dates in period order, so
// that every tax year a payroll holds can be declared.
#pragma once

#include <QStringList>

namespace velder {

class Table;

QStringList uifReportMonths(Table &periods);

// Whether the item at `index` stands for more than one month.
bool isMoreThanOneMonth(int index);

} // namespace velder
