// Classifying a register day.
#include "attendance/attendance_day_classes.h"

#include "platform/db/table.h"

namespace velder {

namespace {

constexpr double MinutesPerHour = 60;

// Hours net of the break: lunch comes off only a day longer than the threshold.
double netOfLunch(double hours, const LunchBreak &lunch)
{
    return hours <= lunch.threshold ? hours : hours - lunch.minutes / MinutesPerHour;
}

} // namespace

DayClasses ClassifyAttendanceDay(double NHrs, double Ure, bool holiday, const LunchBreak &lunch,
                                 double allowanceMinutes)
{
    const double normal = netOfLunch(NHrs, lunch);
    const double worked = netOfLunch(Ure, lunch);
    DayClasses day;
    if (holiday) {
        day.OT2 = worked;
        day.HHrs = worked < normal ? normal - worked : 0;
    } else if (worked > normal) {
        day.WHrs = normal;
        const double excess = worked - normal;
        day.OT1 = excess <= allowanceMinutes / MinutesPerHour ? 0 : excess;
    } else {
        day.WHrs = worked;
    }
    return day;
}

void classifyDayRow(Table &dayRow, const LunchBreak &lunch, double allowanceMinutes)
{
    const DayClasses day = ClassifyAttendanceDay(
        dayRow.field(QStringLiteral("NHrs")).asFloat(), dayRow.field(QStringLiteral("Ure")).asFloat(),
        dayRow.field(QStringLiteral("Holiday")).asBool(), lunch, allowanceMinutes);
    dayRow.edit();
    dayRow.field(QStringLiteral("WHrs")).setFloat(day.WHrs);
    dayRow.field(QStringLiteral("OT1")).setFloat(day.OT1);
    dayRow.field(QStringLiteral("OT2")).setFloat(day.OT2);
    dayRow.field(QStringLiteral("HHrs")).setFloat(day.HHrs);
    dayRow.post();
}

} // namespace velder
