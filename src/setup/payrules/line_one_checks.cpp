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

QString ownDayCaption()
{
    return QStringLiteral("\"Own ordinary hours a day (a day's wage)\"");
}

namespace {

const QString OwnWeekCaption = QStringLiteral("\"Own ordinary hours a week (a period's wage)\"");
const QString InOvertimeCalculation = QStringLiteral("in Setup > Overtime Calculation");

// Hours as a refusal shows them, to the cent of an hour: 8.5, 45, 173.33.
QString hoursText(double hours)
{
    return QString::number(std::round(hours * 100) / 100);
}

// Where his day or week comes from, and how the clerk makes it the one he
// works: his own in the employee file, else the payroll's `payrolls`
// setting, which giving him his own overrides.
struct HoursSource {
    QString whence;
    QString remedy;
};

HoursSource sourceOf(bool own, const QString &ownCaption, const QString &unit,
                     const QString &payrolls, const QString &payrollsTarget)
{
    if (own)
        return {QStringLiteral("his own %1 in the employee file").arg(ownCaption),
                QStringLiteral("set his %1 in the employee file to the %2 he works")
                    .arg(ownCaption, unit)};
    return {QStringLiteral("the payroll's %1 %2").arg(payrolls, InOvertimeCalculation),
            QStringLiteral("give him the %1 he works in his %2 in the employee file, or set %3 "
                           "%4 to %5")
                .arg(unit, ownCaption, payrolls, InOvertimeCalculation, payrollsTarget)};
}

bool daysDiffer(double a, double b)
{
    // Both as typed or as times give at most four decimals.
    return std::abs(a - b) >= 0.00005;
}

bool periodsDiffer(double a, double b)
{
    // "Normal Hours Per Period " is typed to two decimals (173.33 for 40
    // hours a week of a month).
    return std::abs(a - b) >= 0.005;
}

} // namespace

void requireRoadsDayIsHis(const NamedEmployee &employee, LineOnePay pay, double ordinaryDay,
                          double roadDay, const RoadSetting &road)
{
    if (!daysDiffer(ordinaryDay, roadDay))
        return;
    const bool salary = pay == LineOnePay::Period;
    const HoursSource source =
        salary ? sourceOf(true, OwnWeekCaption, QStringLiteral("week"), {}, {})
               : sourceOf(employee.lineOne.dayHours > 0, ownDayCaption(), QStringLiteral("day"),
                          QStringLiteral("\"Normal Hours Per Day \""), QStringLiteral("it"));
    const QString paid = salary                   ? QStringLiteral("earns a period's wage")
                         : pay == LineOnePay::Day ? QStringLiteral("is paid by the day")
                                                  : QStringLiteral("is paid by the hour");
    const QString whence = salary ? QStringLiteral("%1 hours a week over the days worked, %2")
                                        .arg(hoursText(employee.lineOne.weekHours), source.whence)
                                  : source.whence;
    throw Error(QStringLiteral("%1 %2 %3 for an ordinary day of %4 hours (%5), but %6 make a day "
                               "of %7 hours: %8, or set %6 to his day, and %9 again. %10")
                    .arg(QString::number(employee.number), employee.name.trimmed(), paid,
                         hoursText(ordinaryDay), whence, road.setting, hoursText(roadDay),
                         source.remedy, road.step)
                    .arg(road.ending));
}

void requireRoadsWeekFitsHis(const NamedEmployee &employee, const LineOneHours &rule,
                             double roadWeek, const RoadSetting &road, WeekFit fit)
{
    const bool own = employee.lineOne.weekHours > 0;
    const double period = rule.perUnit(employee.lineOne);
    const double roadPeriod = roadWeek * rule.weeksPerPeriod;
    if (fit == WeekFit::Same && !periodsDiffer(period, roadPeriod))
        return;
    if (fit == WeekFit::NotShorter &&
        (own || rule.weeksPerPeriod <= 0 ||
         roadWeek >= rule.hoursPerPeriod / rule.weeksPerPeriod - 0.00005))
        return;
    const HoursSource source = sourceOf(own, OwnWeekCaption, QStringLiteral("week"),
                                        QStringLiteral("\"Normal Hours Per Period \""),
                                        QStringLiteral("its hours a period"));
    throw Error(QStringLiteral("%1 %2 earns a period's wage for %3 hours a period, a week of %4 "
                               "hours (%5), but %6 make a week of %7 hours, %8 hours a period: "
                               "%9, or set %6 to his week, and %10 again. %11")
                    .arg(QString::number(employee.number), employee.name.trimmed(),
                         hoursText(period), hoursText(period / rule.weeksPerPeriod), source.whence,
                         road.setting, hoursText(roadWeek), hoursText(roadPeriod), source.remedy)
                    .arg(road.step, road.ending));
}

} // namespace velder
