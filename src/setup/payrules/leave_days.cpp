// The day an employee's leave hours turn into days of.
#include "setup/payrules/leave_days.h"

#include "data/data_module.h"

namespace velder {

namespace {

double lineOneDayOf(DataModule &data, const LineOnePays &pays, double roadsDay)
{
    if (pays.payroll() != LineOnePay::Day)
        return roadsDay; // nobody's line 1 is paid by the day
    return readLineOneHoursPerDay(data.employees.databaseFolder());
}

} // namespace

double dayOfLeave(const OrdinaryWeek &week, LineOnePay pay)
{
    return pay == LineOnePay::Day ? week.day : week.averageDay();
}

LeaveDays::LeaveDays(const LineOnePays &pays, double lineOneDay, double roadsDay)
    : lineOne_(pays, lineOneDay), road_(pays, roadsDay)
{}

LeaveDays::LeaveDays(DataModule &data, double roadsDay)
{
    const LineOnePays pays(data, LineOnePay::Hour);
    *this = LeaveDays(pays, lineOneDayOf(data, pays, roadsDay), roadsDay);
}

double LeaveDays::dayOf(qint64 employee) const
{
    const LineOnePay pay = lineOne_.lineOneOf(employee);
    return dayOfLeave((pay == LineOnePay::Day ? lineOne_ : road_).of(employee), pay);
}

} // namespace velder
