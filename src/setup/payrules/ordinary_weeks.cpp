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

// The most ordinary hours a day of a week of more than five days (s 9(1)(b)).
constexpr double ActsDayOfALongerWeek = 8;
// The most days an ordinary week is made of: it keeps a day of rest.
constexpr int LongestWeek = 6;

// The Act's ordinary day of a week of `days` days.
double actsDayOf(int days)
{
    return days > ActsFiveDayWeek ? ActsDayOfALongerWeek : ActsOrdinaryHoursADay;
}

double longestOf(const WeekdayHours &days)
{
    return *std::max_element(days.begin(), days.end());
}

int countOf(const WeekdayHours &days)
{
    return int(std::count_if(days.begin(), days.end(), [](double hours) { return hours > 0; }));
}

double sumOf(const WeekdayHours &days)
{
    return std::accumulate(days.begin(), days.end(), 0.0);
}

// Each day at most the Act's day of a week of as many days.
WeekdayHours heldToTheAct(WeekdayHours days)
{
    const double most = actsDayOf(countOf(days));
    for (double &hours : days)
        hours = std::clamp(hours, 0.0, most);
    return days;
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
        days[day] = hours;
    }
    return heldToTheAct(days);
}

// His own week in days of his own day, Monday first, the last day what is
// left: in a week of more than five days each at most the Act's day of it;
// none where that takes more days than a week is made of.
std::optional<WeekdayHours> ownDays(double day, double hours)
{
    for (const int most : {ActsFiveDayWeek, LongestWeek}) {
        const double each = std::min(day, actsDayOf(most));
        if (each * most < hours - SameHours)
            continue;
        WeekdayHours days{};
        double left = hours;
        for (size_t weekday = 0; left >= SameHours; ++weekday) {
            days[weekday] = std::min(each, left);
            left -= days[weekday];
        }
        return days;
    }
    return std::nullopt;
}

// Whether the road's days make up his own week `week`, the longest of them
// his own day `day` (0: none, any) as the Act holds it: then they are the
// days he works.
bool makeUp(const WeekdayHours &road, double week, double day)
{
    const bool hisDay =
        day <= 0 || std::abs(longestOf(road) - std::min(day, actsDayOf(countOf(road)))) < SameHours;
    return hisDay && std::abs(sumOf(road) - week) < SameHours;
}

// The first five of a road's more days where they make up his own week
// `week`: the Act's five-day week, where nothing says his is longer.
std::optional<WeekdayHours> firstFiveMakingUp(const WeekdayHours &road, double week)
{
    if (countOf(road) <= ActsFiveDayWeek)
        return std::nullopt;
    WeekdayHours days{};
    for (size_t weekday = 0; countOf(days) < ActsFiveDayWeek; ++weekday)
        days[weekday] = road[weekday];
    if (std::abs(sumOf(days) - week) >= SameHours)
        return std::nullopt;
    return days;
}

// A week of his own of `days`: his day the longest of them, a salary's his
// week over its days, as his wage's hour and his leave count it.
OrdinaryWeek hisOwn(const WeekdayHours &days, bool salary)
{
    return {days, salary ? sumOf(days) / countOf(days) : longestOf(days), true};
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

// A salary's own week spread alike over the days the road has him work (0:
// as many as it gives, else five), each at most the Act's day of a week of
// as many days: past it is overtime however few days carry his week.
OrdinaryWeek salarysWeekOn(const WeekdayHours &road, double week, int daysWorked)
{
    if (daysWorked <= 0)
        daysWorked = countOf(road);
    if (daysWorked <= 0)
        daysWorked = ActsFiveDayWeek;
    return heldTo(std::min(week / daysWorked, actsDayOf(daysWorked)), road);
}

// The road's days, his day the longest of them, else `fallback` Monday to Friday.
OrdinaryWeek roadsWeek(const WeekdayHours &road, double fallback)
{
    if (sumOf(road) > 0)
        return {road, longestOf(road), false};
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

bool OrdinaryWeek::worksOn(int dayOfWeek) const
{
    if (!own || hours() <= 0 || dayOfWeek < Qt::Monday || dayOfWeek > Qt::Sunday)
        return true;
    return days[size_t(dayOfWeek - 1)] > 0;
}

double OrdinaryWeek::hours() const
{
    return sumOf(days);
}

double OrdinaryWeek::longest() const
{
    return std::max(longestOf(days), day);
}

double OrdinaryWeek::averageDay() const
{
    const int worked = countOf(days);
    return worked > 0 ? hours() / worked : day;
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
    const WeekdayHours road = roadsDays(rows, weekTemplate);
    // His own days where the road's are not them: each of his rows is then a
    // day of his week, as he ordinarily works it.
    if (const auto own = ownDaysBeside(employee, road))
        return *own;
    OrdinaryWeek week = onRoad(employee, road, daysWorked);
    week.rowsGiveHours = longestOf(rows) > 0;
    return week;
}

double OrdinaryWeeks::ownWeekOf(qint64 employee) const
{
    if (!pays_)
        return 0;
    const EmployeeLineOne lineOne = pays_->employeeOf(employee);
    // A week of his own counts where it is his wage's or his own day gives its days.
    const bool counts = pays_->of(employee) == LineOnePay::Period || lineOne.dayHours > 0;
    return counts ? lineOne.weekHours : 0;
}

std::optional<OrdinaryWeek> OrdinaryWeeks::ownDaysBeside(qint64 employee,
                                                         const WeekdayHours &road) const
{
    const double week = ownWeekOf(employee);
    const double day = week > 0 ? pays_->employeeOf(employee).dayHours : 0;
    if (day <= 0 || makeUp(road, week, day))
        return std::nullopt;
    const auto days = ownDays(day, week);
    if (!days)
        return std::nullopt;
    return hisOwn(*days, pays_->of(employee) == LineOnePay::Period);
}

OrdinaryWeek OrdinaryWeeks::onRoad(qint64 employee, const WeekdayHours &road, int daysWorked) const
{
    if (!pays_)
        return roadsWeek(road, 0);
    const EmployeeLineOne lineOne = pays_->employeeOf(employee);
    const LineOnePay pay = pays_->of(employee);
    if (const double week = ownWeekOf(employee); week > 0) {
        const bool salary = pay == LineOnePay::Period;
        if (makeUp(road, week, lineOne.dayHours))
            return hisOwn(road, salary);
        if (salary) {
            const auto five = firstFiveMakingUp(road, week);
            return five ? hisOwn(*five, salary) : salarysWeekOn(road, week, daysWorked);
        }
    }
    // No week of his own: his own day, else the payroll's day of line 1,
    // else the road's days.
    if (lineOne.dayHours > 0)
        return heldTo(lineOne.dayHours, road);
    if (pay == LineOnePay::Day)
        return heldTo(payrollsDay(employee), road);
    return roadsWeek(road, sumOf(road) > 0 ? 0 : payrollsDay(employee));
}

} // namespace velder
