// The seven pay frequencies a payroll's `BetaalPeriode` names ("Jaarliks" to
// "Daagliks") and what each means for a period: its length, how many there
// are in a year and how much of a month it is.  The period setup, the pay run
// and the UIF figures all read them here.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace velder {

// The pay frequencies in the order the list offers them.
QStringList payFrequencies();
// A period's length in days for a pay frequency; 0 for none of the seven.  A
// monthly period is 30 days where it is not a calendar month.
int periodLength(const QString &betaalPeriode);
// The days a period of a pay frequency may hold: its length, for a monthly
// one any month's 28 to 31, for a yearly one 365 or 366; none for none of the
// seven.
struct PeriodDays {
    int fewest = 0;
    int most = 0;

    bool holds(int days) const { return fewest <= days && days <= most; }
};
PeriodDays periodDays(const QString &betaalPeriode);
// The last day of the period after one that ends on `lastEnd`: a monthly
// period after one ending on its month's last day is the next calendar month;
// any other is the frequency's length.  Invalid for none of the seven.
QDate nextPeriodEnd(const QString &betaalPeriode, const QDate &lastEnd);
// Periods per year of a pay frequency, as the tax is annualised; 0 for none
// of the seven.
double periodsPerYear(const QString &betaalPeriode);
// Months in one period of a pay frequency as a fraction (a week is 3/13 of a
// month), which turns a monthly ceiling into the period's exactly; 0/1 for
// none of the seven.
struct PeriodMonths {
    int months = 0;
    int periods = 1;
};
PeriodMonths periodMonths(const QString &betaalPeriode);
// The most ordinary hours a period of a pay frequency holds under the Basic
// Conditions of Employment Act (s 9): 45 a week, 90 a fortnight, 195 a month
// (45 x 52 / 12), 9 a day; a month's for none of the seven.
int ordinaryHoursPerPeriod(const QString &betaalPeriode);
// The most ordinary hours a week (s 9).
inline constexpr double ActsOrdinaryHoursAWeek = 45;
// The most ordinary hours a day (s 9(1)): 9 for a week of five days or fewer.
inline constexpr double ActsOrdinaryHoursADay = 9;
// The days of the Act's ordinary week (s 9(1)(a)), where nothing says his.
inline constexpr int ActsFiveDayWeek = 5;
// Whether `hours` may be the ordinary day a day's wage pays for, the
// payroll's as an employee's own: above 0 and at most ActsOrdinaryHoursADay.
bool isActsOrdinaryDay(double hours);
// The weeks of 45 ordinary hours a period of a pay frequency holds: 1 a week,
// 52 / 12 a month, 1/5 a day; a month's for none of the seven.
double weeksPerPeriod(const QString &betaalPeriode);

} // namespace velder
