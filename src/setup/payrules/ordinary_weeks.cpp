// Each employee's ordinary week.
#include "setup/payrules/ordinary_weeks.h"

#include "core/pay_frequencies.h"
#include "data/data_module.h"
#include "platform/error.h"
#include "setup/payrules/line_one_checks.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace velder {

namespace {

double longestOf(const WeekdayHours &days)
{
    return *std::max_element(days.begin(), days.end());
}

// The road's days: his rows', a weekday they know only as a holiday the
// template's but never longer than his longest row (without a template, his
// longest row Monday to Friday); else the template's; each at most the Act's
// day.
WeekdayHours roadsDays(const WeekdayHours &rows, const WeekdayHours &weekTemplate)
{
    const double longestRow = longestOf(rows);
    const bool templateHasDays = longestOf(weekTemplate) > 0;
    WeekdayHours days{};
    for (size_t day = 0; day < days.size(); ++day) {
        double hours = rows[day];
        if (longestRow <= 0)
            hours = weekTemplate[day];
        else if (rows[day] < 0 && templateHasDays)
            hours = std::min(weekTemplate[day], longestRow);
        else if (rows[day] < 0)
            hours = day < ActsFiveDayWeek ? longestRow : 0;
        days[day] = std::clamp(hours, 0.0, ActsOrdinaryHoursADay);
    }
    return days;
}

double sumOf(const WeekdayHours &days)
{
    return std::accumulate(days.begin(), days.end(), 0.0);
}

// His own day over the road's days: none past it; Monday to Friday where the
// road has none.
OrdinaryWeek heldTo(double day, const WeekdayHours &road)
{
    OrdinaryWeek week{{}, day, true};
    const bool anyDay = sumOf(road) > 0;
    for (size_t weekday = 0; weekday < road.size(); ++weekday)
        week.days[weekday] =
            anyDay ? std::min(road[weekday], day) : (weekday < ActsFiveDayWeek ? day : 0.0);
    return week;
}

// The road's days, his day the longest of them, else `fallback` Monday to Friday.
OrdinaryWeek roadsWeek(const WeekdayHours &road, double fallback)
{
    if (sumOf(road) > 0)
        return {road, *std::max_element(road.begin(), road.end()), false};
    OrdinaryWeek week = heldTo(fallback, road);
    week.own = false;
    return week;
}

} // namespace

double OrdinaryWeek::on(int dayOfWeek) const
{
    if (dayOfWeek < Qt::Monday || dayOfWeek > Qt::Sunday)
        return day;
    const double hours = days[size_t(dayOfWeek - 1)];
    return hours > 0 ? hours : day;
}

double OrdinaryWeek::hours() const
{
    return sumOf(days);
}

OrdinaryWeeks::OrdinaryWeeks(DataModule &data)
{
    if (chosenLineOnePay(data.employees.databaseFolder()))
        *this = OrdinaryWeeks(data, LineOnePays(data));
}

OrdinaryWeeks::OrdinaryWeeks(DataModule &data, const LineOnePays &pays) : pays_(pays)
{
    // Refused only where an employee without a day of his own asks it.
    try {
        payrollsDay_ = readPayrollsOrdinaryDay(data.employees.databaseFolder(), pays.payroll());
    } catch (const Error &error) {
        payrollsDayRefused_ = error.message();
    }
}

OrdinaryWeeks::OrdinaryWeeks(DataModule &data, double payrollsDay)
    : OrdinaryWeeks(LineOnePays(data, LineOnePay::Hour), payrollsDay)
{}

OrdinaryWeeks::OrdinaryWeeks(const LineOnePays &pays, double payrollsDay)
    : pays_(pays), payrollsDay_(payrollsDay)
{}

LineOnePay OrdinaryWeeks::lineOneOf(qint64 employee) const
{
    return pays_ ? pays_->of(employee) : LineOnePay::Hour;
}

double OrdinaryWeeks::payrollsDay(std::optional<qint64> employee) const
{
    if (!payrollsDayRefused_)
        return payrollsDay_;
    if (!employee)
        throw Error(*payrollsDayRefused_);
    throw Error(QStringLiteral("Employee %1 has no ordinary day of his own and the payroll's "
                               "cannot serve him: type the hours of the day he works as his "
                               "%2 in the employee file, or mend the payroll's day. ")
                    .arg(*employee)
                    .arg(ownDayCaption()) +
                *payrollsDayRefused_);
}

OrdinaryWeek OrdinaryWeeks::of(qint64 employee, const WeekdayHours &rows,
                               const WeekdayHours &weekTemplate, int daysWorked) const
{
    OrdinaryWeek week = onRoad(employee, roadsDays(rows, weekTemplate), daysWorked);
    week.rowsGiveHours = longestOf(rows) > 0;
    return week;
}

OrdinaryWeek OrdinaryWeeks::onRoad(qint64 employee, const WeekdayHours &road, int daysWorked) const
{
    if (!pays_)
        return roadsWeek(road, 0);
    const EmployeeLineOne lineOne = pays_->employeeOf(employee);
    const LineOnePay pay = pays_->of(employee);
    // No salary's own week: his own day, else the payroll's day of line 1,
    // else the road's days.
    if (pay != LineOnePay::Period || lineOne.weekHours <= 0) {
        if (lineOne.dayHours > 0)
            return heldTo(lineOne.dayHours, road);
        if (pay == LineOnePay::Day)
            return heldTo(payrollsDay(employee), road);
        return roadsWeek(road, sumOf(road) > 0 ? 0 : payrollsDay(employee));
    }
    if (daysWorked <= 0)
        daysWorked =
            int(std::count_if(road.begin(), road.end(), [](double hours) { return hours > 0; }));
    // Past the Act's day is overtime however few days carry his week.
    const double day = std::min(lineOne.weekHours / (daysWorked > 0 ? daysWorked : ActsFiveDayWeek),
                                ActsOrdinaryHoursADay);
    if (std::abs(sumOf(road) - lineOne.weekHours) < SameHours)
        return {road, day, true}; // the road's days make up his week
    return heldTo(day, road);
}

} // namespace velder
