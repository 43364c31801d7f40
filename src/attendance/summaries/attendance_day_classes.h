// How one register day's clocked hours split into normal hours, overtime,
// double time and holiday hours, after the unpaid lunch of the day's shift,
// the lunch threshold and the clock allowance.  Nothing is rounded.
//
// Both clock forms classify their days with it, each passing its own
// settings: the lunch minutes L (0 where employees clock out for lunch), the
// threshold T in hours (lunch comes off only a day longer than T) and the
// allowance A in minutes (overtime up to A is dropped, not paid).
#pragma once

#include <QDate>

#include <array>
#include <functional>
#include <limits>

namespace velder {

class Table;

struct DayClasses {
    double WHrs = 0; // normal
    double OT1 = 0;  // overtime
    double OT2 = 0;  // double time
    double HHrs = 0; // holiday hours not worked

    bool operator==(const DayClasses &) const = default;
    DayClasses &operator+=(const DayClasses &other);
};

// A day's normal hours held to no day of his own.
inline constexpr double NotHeld = std::numeric_limits<double>::infinity();

struct LunchBreak {
    double minutes = 0;   // L
    double threshold = 0; // T, hours
};

// Splits a day, paying a Sunday or public holiday at least what the Basic
// Conditions of Employment Act asks (core/minimums/sunday_holiday_minimum.h;
// `ordinaryDay`: the hours of the employee's ordinary day, 0 when unknown),
// the shortfall added to the day's double time or, on a Sunday he
// ordinarily works, to its overtime:
//  - a public holiday, or a weekday ticked `holiday`: the unworked part of
//    its normal hours as holiday hours, the hours worked as double time;
//  - a Sunday ticked `holiday` or without normal hours: the hours worked as
//    double time;
//  - another Sunday: the hours worked as overtime (s 16(1)(b)).
// The tick never makes a Sunday a public holiday, nor does taking it off
// make a public holiday an ordinary day.  An employee with a day of his own
// is held to it (`heldTo`, NotHeld where none; 0 on a day he does not
// ordinarily work): normal hours past it are overtime.
// A day without normal hours takes `withoutNormal` (net of lunch) as its own.
DayClasses classifyAttendanceDay(double NHrs, double Ure, bool holiday, const LunchBreak &lunch,
                                 double allowanceMinutes, double ordinaryDay = 0,
                                 bool sunday = false, bool publicHoliday = false,
                                 double heldTo = NotHeld, double withoutNormal = 0);

// A Sunday, a public holiday or a day ticked `holiday`: a day a period's wage
// pays no more of than its normal hours.
bool paidBeyondASalary(const QDate &date, bool holiday);
// What such a day pays beyond the `normal` hours (net of lunch) a period's
// wage already pays of it, in hours of double time; a Sunday's overtime is
// one he ordinarily works.
double doubleTimeBeyondASalary(const DayClasses &day, double normal);

// Hours net of the break: lunch comes off only a day longer than the threshold.
double netOfLunch(double hours, const LunchBreak &lunch);

// The hours of the employee's ordinary day: the longest normal hours of his
// day rows that are no holiday, each net of its lunch (`lunchOf` the row).
double ordinaryDayHours(Table &dayRows, const std::function<LunchBreak(Table &dayRow)> &lunchOf);
// The hours of his ordinary week: of each seven days running his day rows
// hold whole, whatever day they start on, the normal hours of the days that
// are no holiday, each net of its lunch, summed; the longest such week, 0
// where they hold none.
double ordinaryWeekHours(Table &dayRows, const std::function<LunchBreak(Table &dayRow)> &lunchOf);
// A public holiday, or a day other than a Sunday ticked `holiday`: a day
// whose normal hours are paid unworked.
bool paidAsAHoliday(const QDate &date, bool holiday);

// The normal hours his day rows give each weekday (Monday first), the
// longest of its rows, each net of its lunch: a ticked holiday's too, as the
// days he ordinarily works are his whether a holiday falls on one or not.  A
// weekday only holidays' rows without normal hours hold is known only as a
// holiday (`KnownOnlyAsAHoliday`, OrdinaryWeeks).
std::array<double, 7> ordinaryWeekdayHours(Table &dayRows,
                                           const std::function<LunchBreak(Table &dayRow)> &lunchOf);

// A day of `date` with its `Holiday` tick, normal hours `NHrs` and worked
// hours `Ure` classified (`ordinaryDay` as the employee's ordinary day), a
// public holiday known by its date (core/public_holidays.h).
DayClasses classifyDatedDay(const QDate &date, bool holiday, double NHrs, double Ure,
                            const LunchBreak &lunch, double allowanceMinutes, double ordinaryDay,
                            double heldTo = NotHeld, double withoutNormal = 0);

// The register's day row under the cursor: its date, `Holiday` and `NHrs`
// with `workedHours` classified (classifyDatedDay()), `alsoPaid` added (a
// day's split paid with this row), the four hours stored and the row posted.
void classifyDayRow(Table &dayRow, const LunchBreak &lunch, double allowanceMinutes,
                    double ordinaryDay, double workedHours, const DayClasses &alsoPaid,
                    double heldTo = NotHeld, double withoutNormal = 0);

} // namespace velder
