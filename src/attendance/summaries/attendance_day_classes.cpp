// Classifying a register day.
#include "attendance/summaries/attendance_day_classes.h"

#include "core/minimums/sunday_holiday_minimum.h"
#include "core/public_holidays.h"
#include "platform/db/table/table.h"
#include "setup/payrules/ordinary_weeks.h"

#include <QHash>
#include <algorithm>

namespace velder {

namespace {

constexpr double MinutesPerHour = 60;

// What the hours at `factor` fall short of `least` is added to them.
void raiseTo(double &hours, double factor, double alreadyPaid, double least)
{
    const double paid = alreadyPaid + factor * hours;
    if (paid < least)
        hours += (least - paid) / factor;
}

} // namespace

bool paidBeyondASalary(const QDate &date, bool holiday)
{
    return holiday || date.dayOfWeek() == Qt::Sunday || isPublicHoliday(date);
}

double doubleTimeBeyondASalary(const DayClasses &day, double normal)
{
    const double paid =
        day.WHrs + day.HHrs + OrdinarilyWorkedSundayRate * day.OT1 + DoubleTime * day.OT2;
    return doubleTimeBeyondAWage(paid, normal);
}

double netOfLunch(double hours, const LunchBreak &lunch)
{
    return hours <= lunch.threshold ? hours : hours - lunch.minutes / MinutesPerHour;
}

DayClasses classifyAttendanceDay(double NHrs, double Ure, bool holiday, const LunchBreak &lunch,
                                 double allowanceMinutes, double ordinaryDay, bool sunday,
                                 bool publicHoliday, double heldTo, double withoutNormal)
{
    const double net = NHrs == 0 ? withoutNormal : netOfLunch(NHrs, lunch);
    const double normal = std::min(net, heldTo);
    const double worked = netOfLunch(Ure, lunch);
    // A ticked Sunday is a double-time Sunday: ticks mark every Sunday unless
    // the payroll says otherwise, so only the law makes one a holiday.
    const bool paidAsHoliday = publicHoliday || (holiday && !sunday);
    const SundayOrHoliday asked{worked, normal, ordinaryDay, sunday, paidAsHoliday};
    DayClasses day;
    if (paidAsHoliday || (sunday && (holiday || normal <= 0))) {
        day.OT2 = worked;
        if (paidAsHoliday)
            day.HHrs = worked < normal ? normal - worked : 0;
        raiseTo(day.OT2, DoubleTime, day.HHrs, actsLeastPaidHours(asked));
    } else if (sunday) {
        day.OT1 = worked;
        raiseTo(day.OT1, sundayRate(asked), 0, actsLeastPaidHours(asked));
    } else if (worked > normal) {
        day.WHrs = normal;
        const double excess = worked - normal;
        day.OT1 = excess <= allowanceMinutes / MinutesPerHour ? 0 : excess;
    } else {
        day.WHrs = worked;
    }
    return day;
}

double ordinaryDayHours(Table &dayRows, const std::function<LunchBreak(Table &dayRow)> &lunchOf)
{
    double longest = 0;
    for (dayRows.first(); !dayRows.eof(); dayRows.next())
        if (!dayRows.field(QStringLiteral("Holiday")).asBool())
            longest = std::max(longest, netOfLunch(dayRows.field(QStringLiteral("NHrs")).asFloat(),
                                                   lunchOf(dayRows)));
    return longest;
}

double ordinaryWeekHours(Table &dayRows, const std::function<LunchBreak(Table &dayRow)> &lunchOf)
{
    QHash<qint64, double> days; // normal hours by the day's Julian day
    for (dayRows.first(); !dayRows.eof(); dayRows.next()) {
        double &hours = days[dayRows.field(QStringLiteral("Date")).asDate().toJulianDay()];
        if (!dayRows.field(QStringLiteral("Holiday")).asBool())
            hours += netOfLunch(dayRows.field(QStringLiteral("NHrs")).asFloat(), lunchOf(dayRows));
    }
    // A week starts on whatever day the pay week does.
    double longest = 0;
    for (auto first = days.cbegin(); first != days.cend(); ++first) {
        double hours = 0;
        int held = 0;
        for (int day = 0; day < 7; ++day) {
            const auto found = days.constFind(first.key() + day);
            if (found == days.cend())
                break;
            hours += *found;
            ++held;
        }
        if (held == 7)
            longest = std::max(longest, hours);
    }
    return longest;
}

bool paidAsAHoliday(const QDate &date, bool holiday)
{
    return isPublicHoliday(date) || (holiday && date.dayOfWeek() != Qt::Sunday);
}

std::array<double, 7> ordinaryWeekdayHours(Table &dayRows,
                                           const std::function<LunchBreak(Table &dayRow)> &lunchOf)
{
    std::array<double, 7> hours{};
    std::array<bool, 7> onlyHolidays{}, ordinaryRow{};
    for (dayRows.first(); !dayRows.eof(); dayRows.next()) {
        const QDate date = dayRows.field(QStringLiteral("Date")).asDate();
        const double normal = dayRows.field(QStringLiteral("NHrs")).asFloat();
        if (!date.isValid())
            continue;
        const size_t weekday = size_t(date.dayOfWeek() - 1);
        if (normal > 0) {
            hours[weekday] =
                std::max(hours[weekday], lunchOf ? netOfLunch(normal, lunchOf(dayRows)) : normal);
        } else if (paidAsAHoliday(date, dayRows.field(QStringLiteral("Holiday")).asBool())) {
            onlyHolidays[weekday] = true;
        } else {
            ordinaryRow[weekday] = true;
        }
    }
    for (size_t weekday = 0; weekday < hours.size(); ++weekday)
        if (hours[weekday] <= 0 && onlyHolidays[weekday] && !ordinaryRow[weekday])
            hours[weekday] = KnownOnlyAsAHoliday;
    return hours;
}

DayClasses &DayClasses::operator+=(const DayClasses &other)
{
    WHrs += other.WHrs;
    OT1 += other.OT1;
    OT2 += other.OT2;
    HHrs += other.HHrs;
    return *this;
}

DayClasses classifyDatedDay(const QDate &date, bool holiday, double NHrs, double Ure,
                            const LunchBreak &lunch, double allowanceMinutes, double ordinaryDay,
                            double heldTo, double withoutNormal)
{
    return classifyAttendanceDay(NHrs, Ure, holiday, lunch, allowanceMinutes, ordinaryDay,
                                 date.dayOfWeek() == Qt::Sunday, isPublicHoliday(date), heldTo,
                                 withoutNormal);
}

void classifyDayRow(Table &dayRow, const LunchBreak &lunch, double allowanceMinutes,
                    double ordinaryDay, double workedHours, const DayClasses &alsoPaid,
                    double heldTo, double withoutNormal)
{
    DayClasses day = classifyDatedDay(dayRow.field(QStringLiteral("Date")).asDate(),
                                      dayRow.field(QStringLiteral("Holiday")).asBool(),
                                      dayRow.field(QStringLiteral("NHrs")).asFloat(), workedHours,
                                      lunch, allowanceMinutes, ordinaryDay, heldTo, withoutNormal);
    day += alsoPaid;
    dayRow.edit();
    dayRow.field(QStringLiteral("WHrs")).setFloat(day.WHrs);
    dayRow.field(QStringLiteral("OT1")).setFloat(day.OT1);
    dayRow.field(QStringLiteral("OT2")).setFloat(day.OT2);
    dayRow.field(QStringLiteral("HHrs")).setFloat(day.HHrs);
    dayRow.post();
}

} // namespace velder
