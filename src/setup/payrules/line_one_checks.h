// What a step that prices or counts line 1 from the payroll's settings
// checks before it writes: the period's hours within the Act, and the day
// and week a road turns hours into days or overtime by against the
// employee's, each refusal worded once for every road.
#pragma once

#include "core/line_one_hours.h"

#include <QString>

namespace velder {

class Databases;

// The employee file's box of his own day, quoted, as a refusal names it to
// type.
QString ownDayCaption();

// Raises Error naming "Normal Hours Per Period " and the Act's limit where
// `hoursPerPeriod` holds more than 45 hours a week of the payroll's pay
// frequency; `nothingDone` ends the message ("Nothing was processed.").
void requireHoursPerPeriodWithinTheAct(Databases &databases, const QString &payrollFolder,
                                       double hoursPerPeriod, const QString &nothingDone);

// Where a road that turns hours into days or prices overtime keeps the day
// and week it works with, the step to take again, and how its refusal ends.
struct RoadSetting {
    QString setting; // "the normal hours (Nhrs) of the days on ..."
    QString step;    // "post"
    QString ending;  // "Nothing was written."
};

// The employee a refusal names, and what his line 1 counts by.
struct NamedEmployee {
    qint64 number = 0;
    QString name;
    EmployeeLineOne lineOne;
};

// Raises Error where the road's day `roadDay` is not the ordinary day of
// `employee`, paid as `pay` says: by the day, `ordinaryDay` is his own "Own
// ordinary hours a day (a day's wage)" or else the payroll's "Normal Hours
// Per Day ", and a full day worked would count another share of his day, his
// hour priced from another day's hours (s 35(1)); by the hour, his own day,
// whose hours a holiday or a day absent counts; a period's wage,
// `ordinaryDay` is his own "Own ordinary hours a week (a period's wage)" over
// the road's days (OrdinaryWeeks), and the hours of his day past a shorter
// road's day would be paid again as overtime.  The refusal names him, both
// days, where each is kept, and the road's step.
void requireRoadsDayIsHis(const NamedEmployee &employee, LineOnePay pay, double ordinaryDay,
                          double roadDay, const RoadSetting &road);

// How a road's week must meet the week of a period's wage.
enum class WeekFit {
    // The road's overtime starts where its week ends: its week is the one
    // his period's hours make (LineOneHours::perUnit()).
    Same,
    // The road prices only what a salary pays beyond itself, from his hour:
    // where he has no own week, its week is not shorter than the payroll's.
    NotShorter,
};

// Raises Error where the road's week `roadWeek` does not fit, as `fit` asks,
// the week `employee`'s period's wage pays for under `rule`: his own "Own
// ordinary hours a week (a period's wage)" or else the payroll's "Normal Hours
// Per Period ".  Named as requireRoadsDayIsHis() names a day.
void requireRoadsWeekFitsHis(const NamedEmployee &employee, const LineOneHours &rule,
                             double roadWeek, const RoadSetting &road, WeekFit fit);

} // namespace velder
