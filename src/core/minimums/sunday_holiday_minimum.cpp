// The Act's least pay for a Sunday or public holiday.
#include "core/minimums/sunday_holiday_minimum.h"

#include <algorithm>

namespace velder {

namespace {

double leastForSunday(const SundayOrHoliday &day)
{
    if (day.worked <= 0)
        return 0;
    const double ordinaryShift = day.normalHours > 0 ? day.normalHours : day.ordinaryDay;
    return std::max(sundayRate(day) * day.worked, ordinaryShift);
}

double leastForPublicHoliday(const SundayOrHoliday &day)
{
    if (day.normalHours > 0) {
        const double dayWage = day.normalHours;
        return day.worked > 0 ? std::max(DoubleTime * dayWage, dayWage + day.worked) : dayWage;
    }
    return day.worked > 0 ? day.ordinaryDay + day.worked : 0;
}

} // namespace

double sundayRate(const SundayOrHoliday &day)
{
    return day.normalHours > 0 ? OrdinarilyWorkedSundayRate : DoubleTime;
}

double actsLeastPaidHours(const SundayOrHoliday &day)
{
    const double sunday = day.sunday ? leastForSunday(day) : 0;
    const double holiday = day.publicHoliday ? leastForPublicHoliday(day) : 0;
    return std::max(sunday, holiday);
}

double doubleTimeBeyondAWage(double paidHours, double wagePays)
{
    return std::max(paidHours - wagePays, 0.0) / DoubleTime;
}

} // namespace velder
