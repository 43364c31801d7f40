// What an employee's service periods say about one ETI month: the period in
// force, the month's number in his ETI employment and whether he left in it.
//
// Months are calendar months, as the Act counts the 24 months: each calendar
// month in which he was employed is one, however few its days of service, so
// the month in which a count starts is month 1.
#pragma once

#include "employees/eti_age.h"

#include <QDate>
#include <QList>

namespace velder {

// One row of "Ontslag"; a date not filled in is invalid.
struct ServicePeriod {
    QDate start; // Indiensdatum
    QDate end;   // Ontslagdatum
};

// The date system's zero, which stands for a start not filled in.
inline const QDate ZeroDate(1899, 12, 30);

// The calendar months from the month of `from` to that of `to`, both
// counted: 1 March to 31 August is 6.  None or fewer when `to` lies in an
// earlier month.
int monthsBetween(const QDate &from, const QDate &to);

// The index of the period in force at `monthEnd`: the latest one started on
// or before it, else the first; -1 without periods.
qsizetype servicePeriodInForce(const QList<ServicePeriod> &periods, const QDate &monthEnd);
// Its start (ZeroDate for a start not filled in or without periods).
QDate serviceStart(const QList<ServicePeriod> &periods, const QDate &monthEnd);

// The month's number among the months in which the employee could qualify:
// the calendar months up to `monthEnd`'s in which he was in service, from
// October 2013 and from the month of his 18th birthday (no limit without a
// birth date); the earlier periods (those with an end) and the one in force.
// Without periods, the months since the zero date.
int qualifyingMonthNumber(const QList<ServicePeriod> &periods, const QDate &monthEnd,
                          const QDate &birthDate);

// Whether a month that runs from `monthBegin` to `monthEnd` counts in
// qualifyingMonthNumber: in service in it and of age at its end.
bool inQualifyingService(const QList<ServicePeriod> &periods, const QDate &monthBegin,
                         const QDate &monthEnd, const QDate &birthDate);

// Whether any period ended from `begin` to `end`, both included.
bool dismissedBetween(const QList<ServicePeriod> &periods, const QDate &begin, const QDate &end);

// "1Oct13" (`Bklere9`): the first period started after 1 October 2013.
bool firstStartAfterOctober2013(const QList<ServicePeriod> &periods);

} // namespace velder
