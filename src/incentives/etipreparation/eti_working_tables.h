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

#include <QDate>
#include <QList>
#include <optional>
#include <span>

namespace velder {

struct Session;
class Table;
class DataModule;

inline const QString RebuildQuestion = QStringLiteral("Create new working tables?");

// A pay period as the working rows take it.
struct EtiPayPeriod {
    int number = 0;
    QDate begin;
    QDate end;
};

// The pay periods of the view, in its order; the view is left on its first row.
QList<EtiPayPeriod> readPayPeriods(Table &periods);

// Appends the "ETI_split" rows of `employee` for `periods`.
void appendPeriodRows(Table &rows, qint64 employee, std::span<const EtiPayPeriod> periods);

// The rebuild without a question; returns the ranges it built.
EtiMonthRanges rebuildWorkingTables(Session &session, DataModule &data);
// "Reset" (`resetWorkingTables`): the rebuild after RebuildQuestion; nothing on No.
std::optional<EtiMonthRanges> resetWorkingTables(Session &session, DataModule &data);

} // namespace velder
