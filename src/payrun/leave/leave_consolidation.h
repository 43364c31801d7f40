// Consolidating the leave file: per employee, the rows that lie wholly
// inside the company record's `BPerDatum` .. `EPerDatum` become one row over
// those dates with their sums, "Consolidated" (or "Gekonsolideer").  An
// employee with no such rows gets a row of zeros.  The master's totals are
// left as they are.
#pragma once

#include <QList>

namespace velder {

class DataModule;
struct LeaveDates;

// Consolidates each of `employees` between `dates` in one transaction; a
// failure leaves every row as it was.
void consolidateLeaveRows(DataModule &data, const QList<int> &employees, const LeaveDates &dates);

// Asks "Consolidate leave between dates ?" and, on Yes, consolidates each of
// `employees` between the company record's dates.  Whether it ran.
bool consolidateLeave(DataModule &data, const QList<int> &employees);

// The pay sheet's employees from the company record's `BKlok` to `EKlok`.
QList<int> employeesInCompanyRange(DataModule &data);

} // namespace velder
