// The register's day rules.
#include "attendance/register/register_rows.h"

#include "attendance/summaries/deemed_shifts.h"
#include "core/minimums/hourly_wage.h"
#include "core/minimums/sunday_holiday_minimum.h"

#include <algorithm>
#include <optional>

namespace velder {

namespace {

// Hours of work on a Sunday marked special.
RegisterSplit sunday(double worked, double hoursPerDay)
{
    RegisterSplit split;
    if (worked <= 0)
        return split;
    if (worked < 1)
        split.double_ = 1;
    else if (worked < 2)
        split.double_ = worked;
    else if (worked <= 5)
        split.wage = hoursPerDay;
    else if (worked <= hoursPerDay)
        split.doubleDays = 1;
    else
        split.double_ = worked;
    return split;
}

// Hours of work on a public holiday: the day is paid whether worked or not.
RegisterSplit publicHoliday(double worked, double hoursPerDay)
{
    RegisterSplit split;
    if (worked <= 0) {
        split.wage = hoursPerDay;
    } else if (worked <= 1) {
        split.wage = std::max(hoursPerDay - 1, 0.0);
        split.double_ = 1;
    } else if (worked < 2) {
        // Of a day shorter than the hours worked no wage is left: never below nothing.
        split.wage = std::max(hoursPerDay - worked, 0.0);
        split.double_ = worked;
    } else if (worked <= 5 || worked <= hoursPerDay) {
        split.doubleDays = 1;
    } else {
        split.double_ = worked;
    }
    return split;
}

// What a split pays, in hours at the hourly wage.
double paidHours(const RegisterSplit &split, double hoursPerDay)
{
    return split.wage + ActOvertimeFactor * split.overtime + DoubleTime * split.double_ +
           DoubleTime * hoursPerDay * split.doubleDays;
}

enum class SpecialDayKind {
    Sunday,
    PublicHoliday,
    SundayPublicHoliday,
    NotOrdinarilyWorked,
    OrdinarilyWorkedSundayPublicHoliday
};

// A public holiday he would ordinarily work: its wage is paid worked or not (s 18(2)).
bool paysItsWageUnworked(SpecialDayKind kind)
{
    return kind == SpecialDayKind::PublicHoliday ||
           kind == SpecialDayKind::OrdinarilyWorkedSundayPublicHoliday;
}

// The day as the Act sees it.
SundayOrHoliday asTheActSeesIt(double worked, double hoursPerDay, SpecialDayKind kind)
{
    return {worked, paysItsWageUnworked(kind) ? hoursPerDay : 0, hoursPerDay,
            kind == SpecialDayKind::Sunday || kind == SpecialDayKind::SundayPublicHoliday ||
                kind == SpecialDayKind::OrdinarilyWorkedSundayPublicHoliday,
            kind != SpecialDayKind::Sunday};
}

// A split that pays less than the Act raised on the line it already uses,
// double days before double hours before the hourly wage.
void topUpToTheLeastPaid(RegisterSplit &split, double hoursPerDay, SpecialDayKind kind)
{
    const double shortfall = actsLeastPaidHours(asTheActSeesIt(split.worked, hoursPerDay, kind)) -
                             paidHours(split, hoursPerDay);
    if (shortfall <= 0)
        return;
    if (split.doubleDays > 0 && hoursPerDay > 0)
        split.doubleDays += shortfall / (DoubleTime * hoursPerDay);
    else if (split.double_ > 0)
        split.double_ += shortfall / DoubleTime;
    else
        split.wage += shortfall;
}

// A public holiday he does not ordinarily work pays by s 18(3); a day marked
// special by hand that is no Sunday is his holiday.
SpecialDayKind specialDayKind(int dayOfWeek, bool publicHoliday, bool ordinarilyWorked)
{
    if (dayOfWeek == Qt::Sunday) {
        if (!publicHoliday)
            return SpecialDayKind::Sunday;
        return ordinarilyWorked ? SpecialDayKind::OrdinarilyWorkedSundayPublicHoliday
                                : SpecialDayKind::SundayPublicHoliday;
    }
    return publicHoliday && !ordinarilyWorked ? SpecialDayKind::NotOrdinarilyWorked
                                              : SpecialDayKind::PublicHoliday;
}

// Hours on a Sunday or public holiday by its rule, at least what the Act asks.
RegisterSplit specialDay(double worked, double hoursPerDay, SpecialDayKind kind)
{
    RegisterSplit split = paysItsWageUnworked(kind) ? publicHoliday(worked, hoursPerDay)
                                                    : sunday(worked, hoursPerDay);
    split.worked = worked;
    topUpToTheLeastPaid(split, hoursPerDay, kind);
    return split;
}

// `covered`: leave, and the row's shifts deemed worked on the next day.
RegisterSplit ordinaryDay(double worked, double normal, double covered)
{
    RegisterSplit split;
    if (worked > normal) {
        split.wage = normal;
        split.overtime = worked - normal;
        return split;
    }
    split.wage = worked;
    // What covers more than the day's shortfall covers nothing: absence is never negative.
    split.absent = std::max(normal - worked - covered, 0.0);
    return split;
}

// The row's own day: `worked` of its hours by the day's rule.
RegisterSplit ownDay(const RegisterDay &day, double worked, double deemedNextDay)
{
    if (day.normal == SpecialDay)
        return specialDay(worked, day.hoursPerDay,
                          specialDayKind(day.dayOfWeek, day.publicHoliday, day.ordinarilyWorked));
    RegisterSplit split = ordinaryDay(worked, day.normal, day.leave + deemedNextDay);
    split.worked = worked;
    // A public holiday he does not ordinarily work, worked: s 18(3).
    if (day.publicHoliday && day.normal == 0)
        topUpToTheLeastPaid(split, day.hoursPerDay, SpecialDayKind::NotOrdinarilyWorked);
    return split;
}

// The day after the row's when it is a Sunday or public holiday.
std::optional<SpecialDayKind> nextSpecialDay(const RegisterDay &day)
{
    const int next = day.dayOfWeek % 7 + 1;
    if (next != Qt::Sunday && !day.nextDayPublicHoliday)
        return std::nullopt;
    return specialDayKind(next, day.nextDayPublicHoliday, day.nextDayOrdinarilyWorked);
}

double hoursAfterMidnight(const TimeBlock &block)
{
    if (!block.begin.isValid() || !block.end.isValid() || block.end >= block.begin)
        return 0;
    return QTime(0, 0).secsTo(block.end) / 3600.0;
}

bool deemedOnTheNextDay(const RegisterDay &day, const TimeBlock &block)
{
    const bool ownDaySpecial =
        day.normal == SpecialDay || day.publicHoliday || day.dayOfWeek == Qt::Sunday;
    return deemedWorkedOnTheNextDay({blockHours(block), hoursAfterMidnight(block)}, ownDaySpecial);
}

// What of the row's own day a period's wage pays.
double ordinaryDayWage(const RegisterDay &day, double worked, double deemedNextDay)
{
    if (day.normal != SpecialDay)
        return ordinaryDay(worked, day.normal, day.leave + deemedNextDay).wage;
    return paysItsWageUnworked(
               specialDayKind(day.dayOfWeek, day.publicHoliday, day.ordinarilyWorked))
               ? day.hoursPerDay
               : 0;
}

void addPay(RegisterSplit &split, const RegisterSplit &more)
{
    split.wage += more.wage;
    split.overtime += more.overtime;
    split.double_ += more.double_;
    split.doubleDays += more.doubleDays;
}

} // namespace

double doubleTimeBeyondASalary(const RegisterSplit &split, double hoursPerDay)
{
    return doubleTimeBeyondAWage(paidHours(split, hoursPerDay) - ActOvertimeFactor * split.overtime,
                                 split.dayWage);
}

RegisterSplit splitRegisterDay(const RegisterDay &day)
{
    const std::optional<SpecialDayKind> nextDay = nextSpecialDay(day);
    double ownHours = 0;
    double nextDayHours = 0;
    for (const TimeBlock &block : day.blocks)
        (nextDay && deemedOnTheNextDay(day, block) ? nextDayHours : ownHours) += blockHours(block);
    RegisterSplit split = ownDay(day, ownHours, nextDayHours);
    split.dayWage = ordinaryDayWage(day, ownHours, nextDayHours);
    if (nextDayHours > 0 && day.nextDayPaidUnworked)
        split.wage += std::max(day.hoursPerDay, nextDayHours);
    else if (nextDayHours > 0)
        addPay(split, specialDay(nextDayHours, day.hoursPerDay, *nextDay));
    split.worked = ownHours + nextDayHours;
    // Leave that is paid pays its hours, which a period's wage already does.
    split.wage += day.paidLeave;
    split.dayWage += day.paidLeave;
    return split;
}

RegisterDay paidByItsDate(RegisterDay day)
{
    if (day.publicHoliday && day.normal > 0) {
        // never longer than his day of the weekday
        day.hoursPerDay = day.hoursPerDay > 0 ? std::min(day.normal, day.hoursPerDay) : day.normal;
        day.normal = SpecialDay;
        day.ordinarilyWorked = true;
    }
    return day;
}

} // namespace velder
