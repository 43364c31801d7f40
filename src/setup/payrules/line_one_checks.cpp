// The checks of line 1's hours before a step writes.
#include "setup/payrules/line_one_checks.h"

#include "platform/error.h"
#include "setup/payrules/line_one_pay.h"
#include "setup/payrules/overtime_settings.h"

#include <cmath>

namespace velder {

void requireHoursPerPeriodWithinTheAct(Databases &databases, const QString &payrollFolder,
                                       double hoursPerPeriod, const QString &nothingDone)
{
    const QString beyond =
        hoursPerPeriodBeyondTheAct(hoursPerPeriod, readPayFrequency(databases, payrollFolder));
    if (!beyond.isEmpty())
        throw Error(beyond +
                    QStringLiteral(" Correct \"Normal Hours Per Period \" in Setup > Overtime "
                                   "Calculation. ") +
                    nothingDone);
}

QString ordinaryDayDiffersText(qint64 number, const QString &name, double ordinaryDay,
                               double roadDay, const RoadSetting &road)
{
    return QStringLiteral("%1 %2 is paid by the day and his ordinary day is %3 hours, but %4 "
                          "hold %5 hours: set \"Normal Hours Per Day \" in Setup > Overtime "
                          "Calculation to the day he works, or %4 to his day, and %6 again. "
                          "Nothing was written.")
        .arg(QString::number(number), name.trimmed(), QString::number(ordinaryDay), road.setting,
             QString::number(roadDay), road.step);
}

QString ordinaryWeekDiffersText(qint64 number, const QString &name, double periodHours,
                                double roadWeek, double roadPeriodHours, const RoadSetting &road)
{
    return QStringLiteral("%1 %2 earns a period's wage for %3 hours a period, but %4 make a "
                          "week of %5 hours, %6 hours a period: set \"Normal Hours Per Period \" "
                          "in Setup > Overtime Calculation, or his own ordinary week, to the week "
                          "he works, or %4 to his week, and %7 again. Nothing was written.")
        .arg(QString::number(number), name.trimmed(), QString::number(periodHours), road.setting,
             QString::number(roadWeek), QString::number(roadPeriodHours, 'f', 2), road.step);
}

bool periodsDiffer(double a, double b)
{
    return std::abs(a - b) >= 0.005;
}

bool daysDiffer(double a, double b)
{
    return std::abs(a - b) >= 0.00005;
}

} // namespace velder
