// What a step that prices or counts line 1 from the payroll's settings
// checks before it writes: the period's hours within the Act, and the day a
// road turns hours into days by against the employee's own ordinary day.
#pragma once

#include <QString>

namespace velder {

class Databases;

// Raises Error naming "Normal Hours Per Period " and the Act's limit where
// `hoursPerPeriod` holds more than 45 hours a week of the payroll's pay
// frequency; `nothingDone` ends the message ("Nothing was processed.").
void requireHoursPerPeriodWithinTheAct(Databases &databases, const QString &payrollFolder,
                                       double hoursPerPeriod, const QString &nothingDone);

// Where a road that turns hours into days or overtime keeps its day and
// week, and its step.
struct RoadSetting {
    QString setting; // "the normal hours (Nhrs) of the days on ..."
    QString step;    // "post"
};

// The refusal naming employee `number` `name`, paid by the day, whose
// ordinary day `ordinaryDay` is not the road's `roadDay`.
QString ordinaryDayDiffersText(qint64 number, const QString &name, double ordinaryDay,
                               double roadDay, const RoadSetting &road);

// The refusal naming employee `number` `name`, paid a period's wage for
// `periodHours` hours, where the road's week of `roadWeek` hours makes
// `roadPeriodHours` hours a period.
QString ordinaryWeekDiffersText(qint64 number, const QString &name, double periodHours,
                                double roadWeek, double roadPeriodHours, const RoadSetting &road);

// Whether two lengths of a day differ: both as typed or as times give at
// most four decimals.
bool daysDiffer(double a, double b);
// Whether two lengths of a period differ: "Normal Hours Per Period " is typed
// to two decimals (173.33 for 40 hours a week of a month).
bool periodsDiffer(double a, double b);

} // namespace velder
