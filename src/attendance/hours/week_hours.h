// The hours window's week: the hours sheet "Ure" (a row per employee, the
// hours of each weekday and the week's leave) rebuilt from the pay sheet and
// the week setup "UreOpstel", split into normal hours, overtime, double time
// and absence without leave (week_split.h), and posted into the pay sheet
// (`paySheet`) and the leave file (`leave`).
#pragma once

#include "attendance/company_period.h"
#include "attendance/hours/week_split.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace velder {

class Databases;
class Prompt;
class DataModule;
class Table;

// The hours sheet's day columns, Monday first; the week setup's rows follow them.
extern const std::array<const char *, WeekDays> WeekDayColumns;

// "Reset": one row per pay-sheet line, each day holding that day's normal hours.
void resetWeekHours(Databases &databases, Table &hours, Table &setup, Table &paySheet);
// The company record's current period (`BPerDatum`, `EPerDatum`).
PeriodDates companyPeriodDates(DataModule &data);

// What "Verwerk" left out: the setup rows past the seventh, and the days of
// the week outside the period on which some row holds hours.
struct WeekHoursLeftOut {
    int setupRows = 0;
    QList<QDate> otherPeriodsDays;
};

// "Verwerk": `N`, `O1`, `O2` and `ASV` of every row for week `week` of the
// company's period (splitWeek(), each row's line 1 paid as line_one_pay.h
// reads it, in his ordinary week (OrdinaryWeeks, the setup the road's week
// template): the setup of one with a day or week of his own held to it,
// heldToHisWeek()), `ASV` only the hours of the days he ordinarily works that
// he did not work.  Raises Error, writing nothing, where the period has no
// first day to date the week by, or where the setup's day, serving someone
// with no day of his own, is longer than the Act's ordinary day.
WeekHoursLeftOut calculateWeekHours(DataModule &data, Table &hours, Table &setup, int week);
QString ignoredSetupRowsMessage(int rows, bool eng);
QString otherPeriodsDaysMessage(const QList<QDate> &days, bool eng);

// Where the week goes in the pay sheet: the totals replacing the quantities,
// added to them, or the days into the day cells of week 1 to 5.
enum class WeekPostingKind { Replace, Add, Days };
struct WeekPosting {
    WeekPostingKind kind = WeekPostingKind::Replace;
    int week = 0; // 1 to 5: the week split, into its day cells for Days
};

// Writes every row into its pay-sheet line and its leave into a leave row of
// the company's period, in one transaction; returns the numbers with no
// pay-sheet line, whose leave rows are written all the same.  The normal
// hours go onto line 1 as the employee's line 1 counts them: as hours, as
// days of his ordinary day, and not at all onto a period's wage; leave goes
// in days of his ordinary day (OrdinaryWeeks, the setup his week template),
// as the register files it.  Refused, naming him, where one paid by the day,
// or a salary of his own week, has normal hours split over a week setup
// `setup` whose longest day is shorter than his.
QList<int> postWeekHours(DataModule &data, Table &hours, Table &setup, const WeekPosting &posting);
QString passedOverMessage(const QList<int> &numbers, bool eng);

// The posting buttons: asks, showing the payroll's day, posts and names the
// numbers passed over.  False when nothing was posted.
bool runWeekPosting(Prompt &prompt, DataModule &data, Table &hours, Table &setup,
                    const WeekPosting &posting);

} // namespace velder
