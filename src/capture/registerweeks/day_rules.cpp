// The six day rules and the holiday toggle.
#include "capture/registerweeks/day_rules.h"

#include "core/minimums/sunday_holiday_minimum.h"
#include "core/public_holidays.h"
#include "platform/db/table/table.h"

#include <algorithm>

namespace velder {

namespace {

bool weekend(const QString &day)
{
    return day.mid(1, 1) == QStringLiteral("S");
}

bool sunday(const QString &day)
{
    return day.mid(1, 2) == QStringLiteral("Su");
}

const DayOfTable *find(const DayTableSnapshot &table, const QString &day)
{
    const auto found = table.days.constFind(day);
    return found == table.days.constEnd() ? nullptr : &*found;
}

// The hours' worth the Act asks for `hours` worked on a Sunday or holiday (day_rules.h).
double actsLeastHours(const DayTableSnapshot &table, const DayOfTable &found, double hours,
                      bool onSunday)
{
    return actsLeastPaidHours(
        {hours, found.normalHours, table.ordinaryDay, onSunday, found.holiday});
}

// On a holiday the normal hours are those of the day not worked.
double holidayNormal(const DayOfTable &found, double hours)
{
    const double normal = found.normalHours;
    if (hours == 0)
        return normal;
    return hours < normal ? normal - hours : 0;
}

} // namespace

// A ticked Sunday is a double-time Sunday, as every Sunday here is: only its
// date makes it a public holiday.
bool paidAsHoliday(Table &dayRow)
{
    if (isPublicHoliday(dayRow.field(QStringLiteral("Date")).asDate()))
        return true;
    return dayRow.field(QStringLiteral("Holiday")).asBool() &&
           !sunday(dayRow.field(QStringLiteral("Day")).asString());
}

DayTableSnapshot takeDayTableSnapshot(Table &days)
{
    DayTableSnapshot snapshot;
    const int current = days.recNo();
    for (days.first(); !days.eof(); days.next()) {
        const QString code = days.field(QStringLiteral("Day")).asString();
        const DayOfTable day{days.field(QStringLiteral("Nhrs")).asFloat(), paidAsHoliday(days)};
        if (snapshot.days.contains(code))
            continue;
        snapshot.days.insert(code, day);
        if (!day.holiday)
            snapshot.ordinaryDay = std::max(snapshot.ordinaryDay, day.normalHours);
    }
    if (current >= 0)
        days.setRecNo(current);
    return snapshot;
}

// A Sunday's hours are paid once, all at double time.
double norm(const DayTableSnapshot &table, const QString &day, double hours)
{
    const DayOfTable *found = find(table, day);
    if (!found)
        return 0;
    if (found->holiday)
        return holidayNormal(*found, hours);
    if (sunday(day))
        return 0;
    return hours <= found->normalHours ? hours : found->normalHours;
}

double overtimeAtRate1(const DayTableSnapshot &table, const QString &day, double hours)
{
    const DayOfTable *found = find(table, day);
    if (!found || found->holiday || sunday(day) || hours <= found->normalHours)
        return 0;
    return hours - found->normalHours;
}

double hoursAtDoubleTime(const DayTableSnapshot &table, const QString &day, double hours)
{
    const DayOfTable *found = find(table, day);
    return found && (found->holiday || sunday(day)) ? hours : 0;
}

double doubleTimeAtLeast(const DayTableSnapshot &table, const QString &day, double hours,
                         double normalPaid)
{
    const DayOfTable *found = find(table, day);
    if (!found || !(found->holiday || sunday(day)))
        return 0;
    if (hours <= 0)
        return hours;
    return std::max(hours,
                    (actsLeastHours(table, *found, hours, sunday(day)) - normalPaid) / DoubleTime);
}

double overtimeAtRate2(const DayTableSnapshot &table, const QString &day, double hours)
{
    return doubleTimeAtLeast(table, day, hours, norm(table, day, hours));
}

// A weekday holiday not worked is paid its normal hours, the day's wage.
double norm1(const DayTableSnapshot &table, const QString &day, double hours)
{
    const DayOfTable *found = find(table, day);
    if (!found || weekend(day))
        return 0;
    if (found->holiday)
        return hours == 0 ? found->normalHours : 0;
    return hours < found->normalHours ? hours : found->normalHours;
}

double specialOvertimeAtRate1(const DayTableSnapshot &table, const QString &day, double hours)
{
    const DayOfTable *found = find(table, day);
    if (!found || found->holiday || weekend(day) || hours <= found->normalHours)
        return 0;
    return hours - found->normalHours;
}

double specialOvertimeAtRate2(const DayTableSnapshot &table, const QString &day, double hours)
{
    return doubleTimeAtLeast(table, day, hours, norm1(table, day, hours));
}

double doubleTimeOnAPeriodsWage(const DayTableSnapshot &table, const QString &day, double normal,
                                double doubled)
{
    const DayOfTable *found = find(table, day);
    if (!found || !(found->holiday || sunday(day)))
        return doubled;
    return doubleTimeBeyondAWage(normal + DoubleTime * doubled, found->normalHours);
}

void setHoliday(Table &days, bool holiday)
{
    if (days.isEmpty())
        return;
    days.edit();
    days.field(QStringLiteral("Holiday")).setBool(holiday);
    days.post();
}

} // namespace velder
