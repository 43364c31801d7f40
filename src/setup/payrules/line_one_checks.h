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

// Where a road that turns hours into days keeps its day, and its step.
struct DayOfARoad {
    QString setting; // "the day table's normal hours (Nhrs)"
    QString step;    // "post"
};

// The refusal naming employee `number` `name`, paid by the day, whose
// ordinary day `ordinaryDay` is not the road's `roadDay`.
QString ordinaryDayDiffersText(qint64 number, const QString &name, double ordinaryDay,
                               double roadDay, const DayOfARoad &road);

// Whether two lengths of a day differ: both as typed or as times give at
// most four decimals.
bool daysDiffer(double a, double b);

} // namespace velder
