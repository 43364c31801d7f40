// The register's extra commands beside the ordinary totalling and posting.
//
// "Deduct lunch hours" takes the lunch break off the normal hours of weeks 1
// to 5, once for every day cell of 5 hours or more.  "Special calculation"
// totals weeks 1 to 8 by the special day rules over Monday to Friday and
// Sunday (Saturday left out); weeks 6 to 8 look their days up under week 5's
// codes.  "Add week6 Special Calc" adds week 1's seven cells once more to
// week 1's figures.  The lunch deduction and the addition count again on
// every run.  "Special Post" writes the ten earning lines of the period:
// normal time and the Saturday hours in days of each employee's ordinary day
// (refused where his day or week is not the day table's), a worked Saturday public holiday
// as special overtime at least the Act's, the overtime rates from the basic
// daily rate's hour and never below the Act's, and the attendance bonus,
// which deduction line 9 repeats.  Every command walks the filtered rows in
// one transaction.
#pragma once

#include "capture/registerweeks/register_totals.h"
#include "platform/money/money.h"

#include <QString>
#include <QStringList>

namespace velder {

class Progress;
class Prompt;
class DataModule;

// A week's figures by the special rules, Saturday left out; weeks after the
// fifth look their days up under week 5's codes.
// `salaried` as splitWeek() has it.
WeekFigures specialWeek(const DayTableSnapshot &table, int week, const WeekHours &hours,
                        bool salaried = false);
// Week 1's seven cells by the special rules, the Saturday hours in the total.
WeekFigures weekOneAddition(const DayTableSnapshot &table, const WeekHours &hours,
                            bool salaried = false);

// The rates the special post sets from the line-1 and line-3 rates, line 1
// paying for `hoursPaid` hours (a day's wage: his ordinary day
// `hoursPerDay`), so that an hour of overtime or special overtime, and a
// Saturday day of `hoursPerDay` hours, is priced from his own hour (s 35(1)),
// and never below the Act's least for line 1's whole rate.
struct SpecialRates {
    Money basic;           // line 2
    Money saturday;        // line 5
    Money normalOvertime;  // line 6
    Money specialOvertime; // line 7
};
SpecialRates specialRates(Money total, Money ration, double hoursPaid, double hoursPerDay);

// Full weeks (Monday to Friday each above 6 hours) and the Saturdays of 6
// hours or more that follow a full week, over weeks 1 to 8.
struct Attendance {
    int fullWeeks = 0;
    int saturdays = 0;
};
Attendance attendanceOf(const std::array<WeekHours, RegisterWeeks> &weeks);

// The commands over the pay sheet `paySheet` as filtered and the day table
// `paySheetHours`; `progress` may be null.
void deductLunchHours(DataModule &data, Prompt &prompt, Progress *progress);
void specialCalculation(DataModule &data, Progress *progress);
void addWeekOneSpecialCalculation(DataModule &data, Progress *progress);
// Refused before asking where days do not fit line 1, as "Post and convert
// hrs to days" is, and where an employee's day or week is not the day
// table's (postingRule()).
void specialPost(DataModule &data, Prompt &prompt, Progress *progress);

extern const QStringList SpecialLineDescriptions; // "TOTAL DAILY RATE" ... "Attendance Bonus"

} // namespace velder
