// The attendance register's day rows worked out: the split of a day's hours
// into normal pay, overtime, double hours, double days and absence (the day
// names, a time block's hours and the week template's normal hours are
// setup/payrules/register_week.h's).  A row is worked out alone, so that its
// grid shows what the carry pays: a shift across midnight is typed on the
// row of the day it began, and what the next date is (a Sunday, or a public
// holiday by core/public_holidays.h) is known from the row's own date.
#pragma once

#include "setup/payrules/register_week.h"

#include <QString>
#include <QTime>
#include <array>

namespace velder {

// The weekdays the week template gives normal hours (Qt weekday - 1): a
// public holiday on one is marked special and its own row pays the day
// unworked (s 18(2)(a)).
using WorkedWeekdays = std::array<bool, 7>;

struct RegisterDay {
    std::array<TimeBlock, 3> blocks;
    double normal = 0;                 // `Normale Ure`
    double hoursPerDay = 0;            // his day on `Datum`'s weekday, else D
    int dayOfWeek = 1;                 // Qt weekday of `Datum`
    bool publicHoliday = false;        // `Datum` is one (core/public_holidays.h)
    bool nextDayPublicHoliday = false; // the day after `Datum` is one
    bool nextDayPaidUnworked = false;  // ... on a weekday of WorkedWeekdays, not a Sunday
    bool ordinarilyWorked = true;      // `Datum`'s weekday is worked, or his holiday row has hours
    bool nextDayOrdinarilyWorked = true; // ... the next day's
    double leave = 0;                    // `BV` + `OV` + `SV` + `MV`
    double paidLeave = 0;                // `BV` + `SV` + `MV`: all but unpaid leave
};

struct RegisterSplit {
    double worked = 0;     // `UreGewerk`
    double wage = 0;       // `Oortyd0` "Uurloon"
    double overtime = 0;   // `Oortyd 1` "Oortyd"
    double double_ = 0;    // `Oortyd 2` "UurX2"
    double doubleDays = 0; // `Oortyd3` "DagX2"
    double absent = 0;     // `ASV`, never below 0
    // What a period's wage already pays of the day, in hours at the hourly
    // wage: the ordinary hours of an ordinary day, the whole day of a public
    // holiday he would ordinarily work (s 18(2)(a)).
    double dayWage = 0;
};

// What the day pays beyond a period's wage, in hours of double time: all but
// its overtime (which line 2 pays whatever line 1 is) and its `dayWage`.
double doubleTimeBeyondASalary(const RegisterSplit &split, double hoursPerDay);

// A worked Sunday or public holiday pays at least what the Basic Conditions
// of Employment Act requires (ss 16 and 18(2)), a Sunday that is a public
// holiday the greater of what ss 16 and 18(3) give, and a public holiday on a
// weekday he does not ordinarily work s 18(3)'s, the difference added to
// the line the day's rule uses.  A block across midnight into a Sunday or
// public holiday is deemed worked there unless its greater part fell on its
// own day (ss 16(5), 18(5)), and is paid by that day's rule besides what the
// row's own day pays; one from a Sunday or public holiday into an ordinary
// day stays on its own day, whose rule pays it more.  Where the next day's
// own row pays that holiday's wage unworked, the block adds what working it
// adds (s 18(2)(b): the greater of the day's wage and the hours worked).  A
// day declared a holiday one by one, marked -1 by the clerk, is not known as
// the next day.  Paid leave on the row is paid as its hours of the wage.
RegisterSplit splitRegisterDay(const RegisterDay &day);

// A public holiday is one by its date: a row of normal hours on one is the
// holiday he would have worked (s 18(2)), paid in those hours (at most his
// day, `hoursPerDay`), whether the period setup's -1 was typed over or the
// row typed by hand.
RegisterDay paidByItsDate(RegisterDay day);

} // namespace velder
