// Splitting the hours window's week.
#include "attendance/hours/week_split.h"

#include "attendance/summaries/attendance_day_classes.h"
#include "core/minimums/sunday_holiday_minimum.h"
#include "core/public_holidays.h"
#include "data/day_table_rows.h"
#include "platform/db/table/table.h"

#include <algorithm>

namespace velder {

namespace {

constexpr LunchBreak TypedNet = {}; // the hours are typed net of meal intervals

} // namespace

double ordinaryDayOf(const WeekSetup &setup)
{
    double longest = 0;
    for (const SetupDay &day : setup.days)
        if (!day.holiday)
            longest = std::max(longest, day.normal);
    return longest;
}

WeekdayHours setupHours(const WeekSetup &setup)
{
    WeekdayHours hours{};
    for (int day = 0; day < WeekDays; ++day)
        hours[size_t(day)] = setup.days[size_t(day)].normal;
    return hours;
}

WeekSetup heldToHisWeek(WeekSetup setup, const OrdinaryWeek &week)
{
    if (week.own)
        for (int day = 0; day < WeekDays; ++day)
            setup.days[size_t(day)].normal = week.days[size_t(day)];
    return setup;
}

WeekSetup readWeekSetup(Table &setup)
{
    WeekSetup week;
    int row = 0;
    for (setup.first(); !setup.eof(); setup.next(), ++row) {
        if (row >= WeekDays) {
            ++week.rowsPastSeventh;
            continue;
        }
        week.days[row] = {setup.field(QStringLiteral("Normale")).asFloat(),
                          setup.field(QStringLiteral("Vakansie")).asBool()};
    }
    return week;
}

WeekDates periodWeekDates(const QDate &periodBegin, int week)
{
    const QDate monday = firstRegisterDay(periodBegin).addDays(qint64(WeekDays) * (week - 1));
    WeekDates dates;
    for (int day = 0; day < WeekDays; ++day)
        dates[day] = monday.addDays(day);
    return dates;
}

int periodWeekCount(const QDate &periodBegin, const QDate &periodEnd)
{
    const qint64 days = firstRegisterDay(periodBegin).daysTo(periodEnd);
    return days > 0 ? int(days / WeekDays) + 1 : 1;
}

bool inPeriod(const QDate &date, const PeriodDates &period)
{
    return date >= period.begin && (!period.end.isValid() || date <= period.end);
}

WeekSplit splitWeek(const WeekSetup &setup, const WeekDates &dates,
                    const std::array<double, WeekDays> &hours, LineOnePay lineOne,
                    const PeriodDates &period, const OrdinaryWeek &week)
{
    WeekSplit split;
    for (int day = 0; day < WeekDays; ++day) {
        if (!inPeriod(dates[day], period))
            continue;
        const double normal = setup.days[day].normal;
        const bool marked = setup.days[day].holiday;
        const bool markedOrHoliday = marked || isPublicHoliday(dates[day]);
        // The setup's mark is the clock's Holiday tick: the day's hours at double time.
        const double hisDay = week.on(dates[day].dayOfWeek());
        const DayClasses paid = classifyDatedDay(dates[day], marked, normal, hours[day], TypedNet,
                                                 0, hisDay > 0 ? hisDay : NotHeld);
        split.normal += paid.WHrs + paid.HHrs;
        if (lineOne == LineOnePay::Period && paidBeyondASalary(dates[day], marked)) {
            split.doubleTime += doubleTimeBeyondASalary(paid, normal);
        } else {
            split.overtime += paid.OT1;
            split.doubleTime += paid.OT2;
        }
        const double ordinary = week.days[size_t(day)];
        if (!markedOrHoliday && hours[day] < ordinary) {
            split.absent += ordinary - hours[day];
            split.absentDays += (ordinary - hours[day]) / ordinary;
        }
    }
    return split;
}

} // namespace velder
