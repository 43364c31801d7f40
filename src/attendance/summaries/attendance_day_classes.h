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

#include <functional>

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

struct LunchBreak {
    double minutes = 0;   // L
    double threshold = 0; // T, hours
};

// Splits a day, paying a worked Sunday or public holiday at least what the
// Basic Conditions of Employment Act asks (`ordinaryDay`: the hours of the
// employee's ordinary day, 0 when unknown), the shortfall added to the day's
// double time or, on a Sunday he ordinarily works, to its overtime:
//  - a holiday with normal hours: the greater of double those hours and those
//    hours plus the hours worked (s 18(2));
//  - a holiday on a day he does not ordinarily work: the ordinary day plus the
//    hours worked (s 18(3));
//  - a Sunday without normal hours, marked or not: double time (s 16(1)(a)),
//    and at least the ordinary day (s 16(2));
//  - a Sunday with normal hours not marked a holiday: every hour worked at
//    one and a half times (s 16(1)(b)), at least those normal hours (s 16(2)).
// A Sunday that is a public holiday is a holiday with `sunday` false: the
// greater of what ss 16 and 18 give is then always s 18's.
DayClasses classifyAttendanceDay(double NHrs, double Ure, bool holiday, const LunchBreak &lunch,
                                 double allowanceMinutes, double ordinaryDay = 0,
                                 bool sunday = false);

// Hours net of the break: lunch comes off only a day longer than the threshold.
double netOfLunch(double hours, const LunchBreak &lunch);

// The hours of the employee's ordinary day: the longest normal hours of his
// day rows that are no holiday, each net of its lunch (`lunchOf` the row).
double ordinaryDayHours(Table &dayRows, const std::function<LunchBreak(Table &dayRow)> &lunchOf);

// A day of `date` with its `Holiday` tick, normal hours `NHrs` and worked
// hours `Ure` classified (`ordinaryDay` as the employee's ordinary day).  A
// marked Sunday that is a public holiday (core/public_holidays.h) is paid as
// a public holiday.
DayClasses classifyDatedDay(const QDate &date, bool holiday, double NHrs, double Ure,
                            const LunchBreak &lunch, double allowanceMinutes, double ordinaryDay);

// The register's day row under the cursor: its date, `Holiday` and `NHrs`
// with `workedHours` classified (classifyDatedDay()), `alsoPaid` added (a
// day's split paid with this row), the four hours stored and the row posted.
void classifyDayRow(Table &dayRow, const LunchBreak &lunch, double allowanceMinutes,
                    double ordinaryDay, double workedHours, const DayClasses &alsoPaid);

} // namespace velder
