// The months of the tax year as the month exports read them: the month map's
// twelve ranges of pay periods (March first), a month's sums of history
// amounts for one employee, and the months that have no range.
#pragma once

#include "platform/db/connection/query.h"
#include "platform/money/money.h"
#include "returns/journal/month_map.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace velder {

struct Session;

inline constexpr int MonthsOfTaxYear = 12;
// The month workbooks' columns: C to N the months, O the total.
inline constexpr int FirstMonthColumn = 3;
inline constexpr int MonthTotalColumn = 15;

// "Mar" .. "Feb".
const QStringList &taxYearMonthNames();

// A query over the open payroll's tables ({db}), its values to be bound.
Query payrollQuery(Session &session, const QString &sql);

// The month map of the open payroll; raises Error when it does not hold the
// twelve months.
QList<MonthRange> taxYearMonths(Session &session);

// The sums of `columns` over the employee's posted pay-sheet history rows of
// the month's periods, in the order of `columns`; all 0 for a month without a
// start or end period.
std::vector<Money> monthHistorySums(Session &session, int employee, const MonthRange &month,
                                    const QStringList &columns);

// "These months have no start or end period and show 0: Jun, Jul", or
// nothing when every month has its range.
std::optional<QString> monthsWithoutRange(const QList<MonthRange> &months);

} // namespace velder
