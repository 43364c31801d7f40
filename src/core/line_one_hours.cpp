// The hours of one unit of line 1.
#include "core/line_one_hours.h"

namespace velder {

QString lineOnePayNotChosenText()
{
    return QStringLiteral("How pay line 1 is paid has not been chosen: choose \"%1\" in Setup > "
                          "Overtime Calculation and save. Nothing was written.")
        .arg(TimeWorkPaidPerCaption.trimmed());
}

LineOnePay employeeLineOnePay(LineOnePay payroll, double normalQuantity)
{
    return normalQuantity == 1 ? LineOnePay::Period : payroll;
}

bool lineOnePaidByTheDay(std::optional<LineOnePay> payroll, double normalQuantity)
{
    return payroll && employeeLineOnePay(*payroll, normalQuantity) == LineOnePay::Day;
}

double hoursPerLineOneUnit(LineOnePay pay, double hoursPerDay, double hoursPerPeriod)
{
    switch (pay) {
    case LineOnePay::Hour:
        return 1;
    case LineOnePay::Day:
        return hoursPerDay;
    case LineOnePay::Period:
        return hoursPerPeriod;
    }
    return 1;
}

std::optional<double> lineOneQuantityOf(LineOnePay pay, double hours, double hoursPerDay)
{
    if (pay == LineOnePay::Period)
        return std::nullopt;
    return hours / hoursPerLineOneUnit(pay, hoursPerDay, 0);
}

double LineOneHours::perUnit(const EmployeeLineOne &employee) const
{
    const bool ownWeek = employee.weekHours > 0 && weeksPerPeriod > 0;
    return hoursPerLineOneUnit(employeeLineOnePay(payroll, employee.normalQuantity),
                               employee.dayPaidDay(hoursPerDay),
                               ownWeek ? employee.weekHours * weeksPerPeriod : hoursPerPeriod);
}

std::optional<double> LineOneHours::quantityOf(const EmployeeLineOne &employee, double hours) const
{
    return lineOneQuantityOf(employeeLineOnePay(payroll, employee.normalQuantity), hours,
                             employee.dayPaidDay(hoursPerDay));
}

} // namespace velder
