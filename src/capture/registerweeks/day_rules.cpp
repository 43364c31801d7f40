// The six day rules and the holiday toggle.
#include "capture/registerweeks/day_rules.h"

#include "platform/db/table/table.h"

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

} // namespace

DayTableSnapshot takeDayTableSnapshot(Table &days)
{
    DayTableSnapshot snapshot;
    const int current = days.recNo();
    for (days.first(); !days.eof(); days.next()) {
        const QString code = days.field(QStringLiteral("Day")).asString();
        if (!snapshot.days.contains(code))
            snapshot.days.insert(code, {days.field(QStringLiteral("Nhrs")).asFloat(),
                                        days.field(QStringLiteral("Holiday")).asBool()});
    }
    if (current >= 0)
        days.setRecNo(current);
    return snapshot;
}

// On a holiday the normal hours are those of the day not worked.
double norm(const DayTableSnapshot &table, const QString &day, double hours)
{
    const DayOfTable *found = find(table, day);
    if (!found)
        return 0;
    const double normal = found->normalHours;
    if (!found->holiday)
        return hours <= normal ? hours : normal;
    if (hours == 0)
        return normal;
    return hours < normal ? normal - hours : 0;
}

double OORTYD1(const DayTableSnapshot &table, const QString &day, double hours)
{
    const DayOfTable *found = find(table, day);
    if (!found || found->holiday || sunday(day) || hours <= found->normalHours)
        return 0;
    return hours - found->normalHours;
}

double OORTYD2(const DayTableSnapshot &table, const QString &day, double hours)
{
    const DayOfTable *found = find(table, day);
    return found && (found->holiday || sunday(day)) ? hours : 0;
}

double norm1(const DayTableSnapshot &table, const QString &day, double hours)
{
    const DayOfTable *found = find(table, day);
    if (!found || found->holiday || weekend(day))
        return 0;
    return hours < found->normalHours ? hours : found->normalHours;
}

double OORTYD11(const DayTableSnapshot &table, const QString &day, double hours)
{
    const DayOfTable *found = find(table, day);
    if (!found || found->holiday || weekend(day) || hours <= found->normalHours)
        return 0;
    return hours - found->normalHours;
}

double OORTYD21(const DayTableSnapshot &table, const QString &day, double hours)
{
    return OORTYD2(table, day, hours);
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
