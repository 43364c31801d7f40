// Reading the month map "Rekon" of a payroll: each month of the tax year
// with its first and last pay period.  A plain function over the payroll
// folder, so a reader (the spreadsheet exports) needs no journal dialog and
// changes nothing.
#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace velder {

class Databases;

struct MonthRange {
    QString month;               // "Mar / Mrt" ... "Feb"
    std::optional<int> startPer; // nothing while empty
    std::optional<int> endPer;

    bool operator==(const MonthRange &) const = default;
};

// The rows in their stored (tax-year) order.
QList<MonthRange> readMonthMap(Databases &databases, const QString &payrollFolder);

} // namespace velder
