// Summarizing register days into the pay sheet.
#include "attendance/summaries/pay_sheet_summary.h"

#include "attendance/summaries/attendance_day_classes.h"
#include "attendance/summaries/day_cells.h"
#include "platform/db/table/table.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"

#include <QList>
#include <QPair>
#include <cmath>

namespace velder {

namespace {

struct PeriodSums {
    QList<QPair<QString, double>> cells; // in date order: a later day of the same cell wins
    double normal = 0;                   // SW
    double overtime = 0;                 // SO
    double doubleTime = 0;               // SD
    double holiday = 0;                  // SH
    double holidayDouble = 0;            // SX
    double counted = 0;                  // every split hour, the hours worked
};

double hoursOf(Table &dayRow, const char *field)
{
    return dayRow.field(QLatin1String(field)).asFloat();
}

void setQuantity(Table &paySheet, const QString &field, double hours)
{
    paySheet.field(field).setFloat(hours);
}

// Adds the day to the sums and its hours to the day cell its code names.  Of
// a day that pays beyond a period's wage (`salaried`), only that goes in, its
// normal hours `normal` net of lunch.
void takeDay(Table &dayRow, bool separate, bool salaried, double normal, PeriodSums &sums)
{
    const DayClasses day{hoursOf(dayRow, "WHrs"), hoursOf(dayRow, "OT1"), hoursOf(dayRow, "OT2"),
                         hoursOf(dayRow, "HHrs")};
    const QString cell = dayCellOf(dayRow.field(QStringLiteral("Dagno")).asString());
    const double hours = day.WHrs + day.OT1 + day.OT2 + day.HHrs;
    if (!cell.isEmpty())
        sums.cells.append({cell, hours});
    sums.counted += hours;
    // Double time on a day with normal hours is holiday work; on a day without
    // (a Sunday) it always stays double time.
    const bool holidayWork = separate && hoursOf(dayRow, "NHrs") > 0;
    if (salaried && paidBeyondASalary(dayRow.field(QStringLiteral("Date")).asDate(),
                                      dayRow.field(QStringLiteral("Holiday")).asBool())) {
        (holidayWork ? sums.holidayDouble : sums.doubleTime) +=
            doubleTimeBeyondASalary(day, normal);
        return;
    }
    sums.normal += day.WHrs;
    sums.overtime += day.OT1;
    sums.holiday += day.HHrs;
    (holidayWork && day.OT2 > 0 ? sums.holidayDouble : sums.doubleTime) += day.OT2;
}

} // namespace

bool holidayAccountChosen(const HolidayAccount &holiday, Prompt &prompt)
{
    if (!holiday.separate || holiday.account != 0)
        return true;
    prompt.inform(ChooseHolidayAccountText);
    return false;
}

void requireOrdinaryDayOfLineOne(Table &paySheet, const LineOnePays &lineOnePays,
                                 double ordinaryDay, const OrdinaryDayRoad &road)
{
    const qint64 number = paySheet.field(QStringLiteral("Nommer")).asInteger();
    if (lineOnePays.of(number) != LineOnePay::Day || ordinaryDay <= 0)
        return;
    const EmployeeLineOne employee = lineOnePays.employeeOf(number);
    const double dayOfLineOne = readLineOneDayOf(paySheet.databaseFolder(), employee);
    // Both as typed or as times give at most four decimals.
    if (std::abs(dayOfLineOne - ordinaryDay) < 0.00005)
        return;
    const QString ownDay = QStringLiteral("\"Own ordinary hours a day (a day's wage)\"");
    const QString whose = employee.dayHours > 0 ? QStringLiteral("his own ordinary day")
                                                : QStringLiteral("a day of line 1");
    const QString remedy =
        employee.dayHours > 0
            ? QStringLiteral("set his %1 in the employee file to his day, or %2 to it").arg(ownDay)
            : QStringLiteral("give him his day in his %1 in the employee file, or set \"Normal "
                             "Hours Per Day \" in Setup > Overtime Calculation to it, or %2 to "
                             "the payroll's")
                  .arg(ownDay);
    throw Error(QStringLiteral("%1 %2 is paid by the day and his ordinary day %3 is %4 hours, but "
                               "%5 is %6 hours: %7, and %8 again. Nothing was %9.")
                    .arg(number)
                    .arg(paySheet.field(QStringLiteral("Naam")).asString().trimmed(),
                         QLatin1String(road.keptWhere))
                    .arg(ordinaryDay)
                    .arg(whose)
                    .arg(dayOfLineOne)
                    .arg(remedy.arg(QLatin1String(road.setting)), QLatin1String(road.step),
                         QLatin1String(road.done)));
}

void requireOrdinaryWeekOfLineOne(Table &paySheet, const LineOnePays &lineOnePays,
                                  const LineOneHours &rule, double ordinaryWeek,
                                  const OrdinaryDayRoad &road)
{
    const qint64 number = paySheet.field(QStringLiteral("Nommer")).asInteger();
    if (lineOnePays.of(number) != LineOnePay::Period || ordinaryWeek <= 0 ||
        lineOnePays.employeeOf(number).weekHours > 0 || rule.weeksPerPeriod <= 0)
        return;
    const double payrollsWeek = rule.hoursPerPeriod / rule.weeksPerPeriod;
    if (ordinaryWeek >= payrollsWeek - 0.00005)
        return;
    throw Error(QStringLiteral("%1 %2 is paid a period's wage and his ordinary week %3 is %4 "
                               "hours, shorter than the payroll's %5 (\"Normal Hours Per Period "
                               "\" %6): set his \"Own ordinary hours a week (a period's "
                               "wage)\" in the employee file to his week, and %7 again. Nothing "
                               "was %8.")
                    .arg(number)
                    .arg(paySheet.field(QStringLiteral("Naam")).asString().trimmed(),
                         QLatin1String(road.keptWhere))
                    .arg(ordinaryWeek)
                    .arg(QString::number(payrollsWeek, 'f', 2))
                    .arg(rule.hoursPerPeriod)
                    .arg(QLatin1String(road.step), QLatin1String(road.done)));
}

void summarizeWorkerIntoPaySheet(Table &paySheet, Table &dayRows, const HolidayAccount &holiday,
                                 const LineOnePays &lineOnePays,
                                 const std::function<LunchBreak(Table &dayRow)> &lunchOf)
{
    const bool separate = holiday.separate && holiday.account != 0;
    const qint64 number = paySheet.field(QStringLiteral("Nommer")).asInteger();
    const LineOnePay lineOne = lineOnePays.of(number);
    // A day of line 1 is his ordinary day, as the pay run counts it.
    const double hoursPerDay =
        lineOne == LineOnePay::Day
            ? readLineOneDayOf(paySheet.databaseFolder(), lineOnePays.employeeOf(number))
            : 0;
    PeriodSums sums;
    const bool salaried = lineOne == LineOnePay::Period;
    for (dayRows.first(); !dayRows.eof(); dayRows.next()) {
        const double normal = hoursOf(dayRows, "NHrs");
        takeDay(dayRows, separate, salaried,
                lunchOf ? netOfLunch(normal, lunchOf(dayRows)) : normal, sums);
    }
    paySheet.edit();
    for (const auto &[cell, hours] : sums.cells)
        setQuantity(paySheet, cell, hours);
    if (const auto quantity = lineOneQuantityOf(lineOne, sums.normal + sums.holiday, hoursPerDay))
        setQuantity(paySheet, QStringLiteral("Hoev1"), *quantity);
    setQuantity(paySheet, QStringLiteral("Hoev2"), sums.overtime);
    setQuantity(paySheet, QStringLiteral("Hoev3"), sums.doubleTime);
    // Written after Hoev3, so that account 3 replaces the double time.
    if (separate)
        setQuantity(paySheet, QStringLiteral("Hoev%1").arg(holiday.account),
                    2 * sums.holidayDouble + sums.holiday);
    setQuantity(paySheet, QStringLiteral("UreGewerk"), sums.counted);
    paySheet.post();
}

} // namespace velder
