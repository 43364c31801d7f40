// "Druk UI19 vorms" of the page "Old UI19a Report", an older way of working
// out the UI-19 figures that is kept but not offered: per employee of the
// company's work-team and number ranges and per employment period, the
// average remuneration and UIF contributions of one pay period, worked back
// from the UIF deducted over the period's pay periods.  It fills text
// columns with the last employee's lines and prints nothing.
#pragma once

#include "platform/money/money.h"

#include <QDate>
#include <QStringList>

namespace velder {

class Table;
class DataModule;
struct Session;

// The pay periods a date range falls in and its length in days.
struct PeriodsOfRange {
    int first = 0;
    int last = 0;
    int days = 0;

    bool operator==(const PeriodsOfRange &) const = default;
};

// Over the pay periods in their order: the last period holding `start`
// (else the first period), the earliest period ending on or after `end`
// (else the last period), and end - start + 1 days.
PeriodsOfRange periodsOfDateRange(Table &periods, const QDate &start, const QDate &end);

// Days of one pay period by the company's pay frequency; 0 for a frequency
// without a fixed length ("Drie Weekliks", "Jaarliks").
double daysPerPayPeriod(const QString &frequency);

// The UIF deducted over `days` days as remuneration (1 %) and contributions
// (employee and employer) of one pay period, rounded to cents.
struct PayPeriodAverages {
    Money remuneration;
    Money contributions;
};
PayPeriodAverages payPeriodAverages(Money uifDeducted, int days, double periodDays);

// An amount as the columns show it: two decimals, right-aligned in 12.
QString oldUi19Amount(Money amount);

// "Gebruik datums" with its dates and "Ontslagrede".
struct OldUi19Choice {
    bool useDates = false;
    QDate start;
    QDate end;
    QString reason;
};

// The page's six text columns, left to right.
struct OldUi19Columns {
    QStringList earnings;      // "Verdienste"
    QStringList frequency;     // "Frekwensie"
    QStringList contributions; // "Bedraers bedrag"
    QStringList starts;        // "Begin datum"
    QStringList ends;          // "Einddatum"
    QStringList reasons;       // "Rede vir ontslag"

    bool operator==(const OldUi19Columns &) const = default;
};

struct OldUi19Result {
    Money ceiling; // for the ceiling box
    OldUi19Columns columns;
};

// "Druk UI19 vorms": each period's history filter is shown through the prompt
// before its UIF is added up, as the page always did.
OldUi19Result runOldUi19(Session &session, DataModule &data, const OldUi19Choice &choice);

} // namespace velder
