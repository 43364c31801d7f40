// The rebuild of the ETI working tables: for every employee of the master,
// one "ETI_split" row per pay period and twelve "ETIReport" rows (one per
// calendar month) carrying the month's period range; every other field starts
// empty, for the preparation to fill.  Rows of numbers no longer in the master
// are left as they are.  The whole rebuild is one transaction.
//
// Works on the ETI form's views (EtiTables): the master by number, its two
// ETI details and the periods.
#pragma once

#include "incentives/eti_month_ranges.h"

#include <optional>

namespace velder {

struct Session;
class Table;
class DataModule;

inline const QString RebuildQuestion = QStringLiteral("Create new working tables?");

// Appends the "ETI_split" row of `employee` for the current pay period.
void appendPeriodRow(Table &rows, qint64 employee, Table &period);

// The rebuild without a question; returns the ranges it built.
EtiMonthRanges rebuildWorkingTables(Session &session, DataModule &data);
// "Reset" (`resetWorkingTables`): the rebuild after RebuildQuestion; nothing on No.
std::optional<EtiMonthRanges> resetWorkingTables(Session &session, DataModule &data);

} // namespace velder
