// The hourly wage and the Act's least tariffs.
#include "core/minimums/hourly_wage.h"

#include "platform/money/rounding.h"

namespace velder {

std::optional<double> hoursPaidPerUnit(const LineOneHours &hours, const EmployeeLineOne &employee)
{
    const double normalQuantity = employee.normalQuantity;
    const bool otherUnits = normalQuantity != 0 && normalQuantity != 1;
    if (hours.payroll == LineOnePay::Period && otherUnits)
        return std::nullopt;
    return hours.perUnit(employee);
}

Money leastTariff(ActLineKind kind, Money rate, double hoursPerUnit)
{
    const double factor = kind == ActLineKind::Overtime ? ActOvertimeFactor : DoubleTime;
    return roundCentsScaled(rate, factor, hoursPerUnit);
}

QString belowTheActText(Money tariff, Money least)
{
    return QStringLiteral("at %1 where the Act asks at least %2")
        .arg(centsText(tariff), centsText(least));
}

Money leastDoubleDayTariff(Money rate, double hoursPerUnit, double hoursPerDay)
{
    return roundCentsScaled(rate, DoubleTime * hoursPerDay, hoursPerUnit);
}

} // namespace velder
