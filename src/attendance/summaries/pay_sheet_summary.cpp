// Summarizing register days into the pay sheet.
#include "attendance/summaries/pay_sheet_summary.h"

#include "attendance/summaries/attendance_day_classes.h"
#include "attendance/summaries/day_cells.h"
#include "data/paysheet/line_one_days.h"
#include "platform/db/table/table.h"
#include "platform/prompt/prompt.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <algorithm>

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
    const bool holidayWork = separate && normal > 0;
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

namespace {

NamedEmployee namedEmployeeOf(Table &paySheet, const LineOnePays &lineOnePays)
{
    const qint64 number = paySheet.field(QStringLiteral("Nommer")).asInteger();
    return {number, paySheet.field(QStringLiteral("Naam")).asString(),
            lineOnePays.employeeOf(number)};
}

} // namespace

OrdinaryWeek clockRowsWeek(const OrdinaryWeeks &weeks, qint64 number, Table &dayRows,
                           const std::function<LunchBreak(Table &dayRow)> &lunchOf)
{
    return weeks.of(number, ordinaryWeekdayHours(dayRows, lunchOf));
}

double normalHoursWithout(const OrdinaryWeek &week, Table &dayRow)
{
    const QDate date = dayRow.field(QStringLiteral("Date")).asDate();
    if (!week.own || !date.isValid())
        return 0;
    if (week.rowsGiveHours &&
        !paidAsAHoliday(date, dayRow.field(QStringLiteral("Holiday")).asBool()))
        return 0;
    return week.days[size_t(date.dayOfWeek() - 1)];
}

double heldToHisDay(const OrdinaryWeek &week, const QDate &date)
{
    if (!week.own)
        return NotHeld;
    return week.worksOn(date.dayOfWeek()) ? week.on(date.dayOfWeek()) : 0;
}

void requireOrdinaryDayOfLineOne(Table &paySheet, const LineOnePays &lineOnePays,
                                 double ordinaryDay, double hisDay, const RoadSetting &road)
{
    const NamedEmployee employee = namedEmployeeOf(paySheet, lineOnePays);
    if (lineOnePays.of(employee.number) != LineOnePay::Day || ordinaryDay <= 0)
        return;
    requireRoadsDayIsHis(employee, LineOnePay::Day, hisDay, ordinaryDay, road);
}

void requireOrdinaryDayOfHisOwnWeek(Table &paySheet, const LineOnePays &lineOnePays,
                                    double ordinaryDay, double hisDay, const RoadSetting &road)
{
    if (hisDay <= 0 || ordinaryDay <= 0 || ordinaryDay >= hisDay)
        return;
    requireRoadsDayIsHis(namedEmployeeOf(paySheet, lineOnePays), LineOnePay::Period, hisDay,
                         ordinaryDay, road);
}

void requireOrdinaryWeekOfLineOne(Table &paySheet, const LineOnePays &lineOnePays,
                                  const LineOneHours &rule, double ordinaryWeek,
                                  const RoadSetting &road)
{
    const NamedEmployee employee = namedEmployeeOf(paySheet, lineOnePays);
    if (lineOnePays.of(employee.number) != LineOnePay::Period || ordinaryWeek <= 0)
        return;
    requireRoadsWeekFitsHis(employee, rule, ordinaryWeek, road, WeekFit::NotShorter);
}

void summarizeWorkerIntoPaySheet(Table &paySheet, Table &dayRows, const HolidayAccount &holiday,
                                 const OrdinaryWeeks &weeks,
                                 const std::function<LunchBreak(Table &dayRow)> &lunchOf)
{
    const bool separate = holiday.separate && holiday.account != 0;
    const qint64 number = paySheet.field(QStringLiteral("Nommer")).asInteger();
    const LineOnePay lineOne = weeks.lineOneOf(number);
    const bool salaried = lineOne == LineOnePay::Period;
    // A day of line 1 is his ordinary day, as the pay run counts it.
    const OrdinaryWeek week = clockRowsWeek(weeks, number, dayRows, lunchOf);
    PeriodSums sums;
    for (dayRows.first(); !dayRows.eof(); dayRows.next()) {
        const double normal = hoursOf(dayRows, "NHrs");
        const double net = normal == 0 ? normalHoursWithout(week, dayRows)
                           : lunchOf   ? netOfLunch(normal, lunchOf(dayRows))
                                       : normal;
        takeDay(dayRows, separate, salaried,
                std::min(net, heldToHisDay(week, dayRows.field(QStringLiteral("Date")).asDate())),
                sums);
    }
    const double hoursPerDay = lineOne == LineOnePay::Day ? week.day : 0;
    paySheet.edit();
    for (const auto &[cell, hours] : sums.cells)
        setQuantity(paySheet, cell, hours);
    if (const auto quantity = lineOneQuantityOf(lineOne, sums.normal + sums.holiday, hoursPerDay))
        setLineOneQuantity(paySheet, *quantity, lineOne == LineOnePay::Day);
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
