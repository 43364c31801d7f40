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
    if (lineOne_.lineOneOf(employee) == LineOnePay::Day)
        return lineOne_.of(employee).day;
    return road_.of(employee).averageDay();
}

} // namespace velder
