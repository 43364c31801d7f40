// The hours window's week split: the hours of each day of one week of the
// period, Monday first, split by the week setup "UreOpstel" and the days'
// dates into normal hours, overtime, double time and absence without leave.
// A Sunday or public holiday is split by the clock's own day rule
// (attendance_day_classes.h), so that it pays at least what the Basic
// Conditions of Employment Act asks, as Summarize pays it.
#pragma once

#include "attendance/company_period.h"
#include "core/line_one_hours.h"
#include "setup/payrules/ordinary_weeks.h"

#include <QDate>
#include <array>

namespace velder {

class Table;

inline constexpr int WeekDays = 7;

struct SetupDay {
    double normal = 0;
    bool holiday = false; // marked a Sunday or holiday: its hours at double time
};

struct WeekSetup {
    std::array<SetupDay, WeekDays> days{};
    int rowsPastSeventh = 0; // rows the grid let the clerk append, never read
};

// The week's days, Monday first.
using WeekDates = std::array<QDate, WeekDays>;

struct WeekSplit {
    double normal = 0;     // onto line 1: hours worked and a holiday's hours paid unworked
    double overtime = 0;   // line 2
    double doubleTime = 0; // line 3
    double absent = 0;     // without leave
    double absentDays = 0; // the same, each day's in days of its ordinary hours
};

WeekSetup readWeekSetup(Table &setup);
// The longest normal hours of a day the setup does not mark a holiday.
double ordinaryDayOf(const WeekSetup &setup);
// The setup's normal hours of each weekday, Monday first: the road's week
// template (OrdinaryWeeks::of()), a marked holiday's among them.
WeekdayHours setupHours(const WeekSetup &setup);
// The setup of one whose ordinary week is his own: each day's normal hours
// those of his day, so that what he works past it is overtime.
WeekSetup heldToHisWeek(WeekSetup setup, const OrdinaryWeek &week);

// Week `week` (from 1) of a period beginning on `periodBegin`: from the
// Monday on or before that day, as the clock's day table dates it.
WeekDates periodWeekDates(const QDate &periodBegin, int week);
// The weeks from the one holding `periodBegin` to the one holding `periodEnd`,
// at least one.
int periodWeekCount(const QDate &periodBegin, const QDate &periodEnd);

// One employee's week, his line 1 paid so, each day split as Summarize
// splits a register day with the setup's mark as its Holiday tick
// (classifyDatedDay()), a Sunday or holiday in his day (`week`): a public
// holiday by its date (core/public_holidays.h) whatever the mark, a Sunday a
// Sunday whatever the mark.  Where line 1 is a period's wage, the wage
// already pays each Sunday's and holiday's normal hours: line 3 takes only
// what the day pays beyond them.  A marked day or public holiday counts
// neither as worked normal hours nor as normal hours expected, so one not
// worked is no absence.  A day of the week outside `period` counts nothing:
// it is the other period's, whose window shows the same week.  He is absent
// only for the hours of the days he ordinarily works (`week`) that he did
// not work.
WeekSplit splitWeek(const WeekSetup &setup, const WeekDates &dates,
                    const std::array<double, WeekDays> &hours, LineOnePay lineOne,
                    const PeriodDates &period, const OrdinaryWeek &week);
// Whether `date` lies in `period` (an invalid end: open).
bool inPeriod(const QDate &date, const PeriodDates &period);

} // namespace velder
