// The ETI figures of each calendar month ("ETIReport") of one employee: the
// sums of the month's pay periods, the month mark, the month's end, the start
// of the service period in force, the month's number in his ETI employment
// and whether a service period ended in the month.  A month without pay
// periods keeps its dates, number and dismissal empty.
#pragma once

#include "incentives/etipreparation/eti_service_months.h"

#include <QDate>
#include <QHash>

namespace velder {

class Table;
class DataModule;

// The dates of each pay period ("PERIODES"), by `Periodenr`.
struct PeriodDates {
    QDate begin;
    QDate end;
};
using PeriodCalendar = QHash<int, PeriodDates>;
PeriodCalendar readPeriodCalendar(Table &periods);

// The current employee's rows of "Ontslag", in their order.
QList<ServicePeriod> readServicePeriods(Table &rows);

// How `MNo` is counted: the preparation's qualifying months (a month marked
// `DisQ` not counted), or the older preparation's months since the start of
// the period in force plus the employee's "EMonth" (`Oorpakgrootte`).
enum class EtiMonthCount { QualifyingMonths, SinceStartPlusEMonth };

// Writes the twelve rows of the master's current employee from his
// "ETI_split" rows and service periods.  A month of `leftOut` (1 = January)
// gets the posted ETI of its periods alone, as a month without periods.
void writeMonthFigures(DataModule &data, const PeriodCalendar &calendar, EtiMonthCount count,
                       const QList<int> &leftOut);

} // namespace velder
