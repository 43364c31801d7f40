// One employee's register days carried into his pay-sheet row: each day's
// hours into the day cell its day code names, the period's normal hours,
// overtime and double time into the quantities of lines 1 to 3, optionally
// a separate holiday account, and the hours worked.  Nothing is rounded.
//
// Line 1 takes the normal and holiday hours where it is paid by the hour,
// those hours in days of his ordinary day (his own, else the payroll's
// `DEELTAL`) where it is paid by the day, and keeps its quantity where it is a period's wage
// (line_one_pay.h).
//
// Holiday hours are counted in `Hoev1` and again in the holiday account;
// account 3 replaces the double time of `Hoev3`; accounts 5 to 8 share
// their lines with the piecework counts of the processing.  Both clock forms
// use it, each passing its own holiday setting.
#pragma once

#include "attendance/summaries/attendance_day_classes.h"
#include "setup/payrules/line_one_checks.h"
#include "setup/payrules/line_one_pay.h"
#include "setup/payrules/ordinary_weeks.h"

#include <QString>
#include <functional>

namespace velder {

class Prompt;
class Table;

// Where holiday double time and holiday hours go.
struct HolidayAccount {
    bool separate = false; // "Keep holiday hours separate"
    int account = 0;       // 3 .. 10; 0 when none is chosen
};

inline const QString ChooseHolidayAccountText =
    QStringLiteral("Please choose a holiday account and try again.");

// Kept separate without an account: says so and returns false.
bool holidayAccountChosen(const HolidayAccount &holiday, Prompt &prompt);

inline const RoadSetting ClockOrdinaryDay{QStringLiteral("his normal hours on the clock"),
                                          QStringLiteral("summarize"),
                                          QStringLiteral("Nothing was summarized.")};

// His ordinary week (OrdinaryWeeks) on his day rows, the normal hours they
// give each weekday net of lunch (`lunchOf` the row; none given: net).
OrdinaryWeek clockRowsWeek(const OrdinaryWeeks &weeks, qint64 number, Table &dayRows,
                           const std::function<LunchBreak(Table &dayRow)> &lunchOf);
// The normal hours, net of lunch, his day row under the cursor takes where it
// has none: where his `week` is his own and none of his rows give any, or the
// row is a holiday (paidAsAHoliday()), its hours of the row's weekday, as he
// ordinarily works it; else none (his rows are then worked out as they
// stand).
double normalHoursWithout(const OrdinaryWeek &week, Table &dayRow);
// What the normal hours of his day row of `date` are held to
// (classifyAttendanceDay()): where his `week` is his own, his hours of its
// weekday, none on a weekday it leaves out; else NotHeld.
double heldToHisDay(const OrdinaryWeek &week, const QDate &date);

// Raises requireRoadsDayIsHis()'s refusal, naming the pay-sheet row's
// employee, where his line 1 is paid by the day and his ordinary day on this
// road (`ordinaryDay`, net of lunch; 0 where none is known) is not the day of
// his line 1 (`hisDay`, OrdinaryWeeks).
void requireOrdinaryDayOfLineOne(Table &paySheet, const LineOnePays &lineOnePays,
                                 double ordinaryDay, double hisDay,
                                 const RoadSetting &road = ClockOrdinaryDay);

// Raises requireRoadsDayIsHis()'s refusal, naming the pay-sheet row's
// employee, where his ordinary day on this road (`ordinaryDay`, net of lunch;
// 0 where none is known) is shorter than the day of a period's wage of his
// own week (`hisDay`, his OrdinaryWeek's day; 0 for anyone else): the hours of his
// day past the road's would be paid again as overtime.
void requireOrdinaryDayOfHisOwnWeek(Table &paySheet, const LineOnePays &lineOnePays,
                                    double ordinaryDay, double hisDay,
                                    const RoadSetting &road = ClockOrdinaryDay);

// Raises requireRoadsWeekFitsHis()'s refusal, naming the pay-sheet row's
// employee, where his line 1 is a period's wage, he has no own ordinary week,
// and his ordinary week on this road (`ordinaryWeek`; 0 where none is known)
// is shorter than the payroll's (`rule`'s period hours over the weeks of a
// period): his hour would be priced over hours he does not work (s 35(1)).
void requireOrdinaryWeekOfLineOne(Table &paySheet, const LineOnePays &lineOnePays,
                                  const LineOneHours &rule, double ordinaryWeek,
                                  const RoadSetting &road = ClockOrdinaryDay);

// The pay-sheet row under the cursor takes the day rows (the register's
// view of his days, walked in date order).  Cells of days without a row keep
// what they hold; with holiday hours not separate `Hoev4` .. `Hoev10` are
// not touched.  A period's wage takes of a Sunday, public holiday or ticked
// day only what it pays beyond the day's normal hours, each net of its lunch
// (`lunchOf` the row; none given: the hours are net), and held to the day of
// his own week on that weekday (clockRowsWeek()).  A day of line 1 is his
// own.  Raises Error, writing nothing, where his line 1 is paid by the day of
// the payroll and its hours per day are no number above 0.
void summarizeWorkerIntoPaySheet(Table &paySheet, Table &dayRows, const HolidayAccount &holiday,
                                 const OrdinaryWeeks &weeks,
                                 const std::function<LunchBreak(Table &dayRow)> &lunchOf = {});

} // namespace velder
