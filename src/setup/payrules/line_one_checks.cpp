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
                               double roadDay, const DayOfARoad &road)
{
    return QStringLiteral("%1 %2 is paid by the day and his ordinary day is %3 hours, but %4 "
                          "hold %5 hours: set \"Normal Hours Per Day \" in Setup > Overtime "
                          "Calculation to the day he works, or %4 to his day, and %6 again. "
                          "Nothing was written.")
        .arg(QString::number(number), name.trimmed(), QString::number(ordinaryDay), road.setting,
             QString::number(roadDay), road.step);
}

bool daysDiffer(double a, double b)
{
    return std::abs(a - b) >= 0.00005;
}

} // namespace velder
