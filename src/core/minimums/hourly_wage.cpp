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

namespace {

// What a unit of the kind pays in hours of the hourly wage.
double actsFactor(ActLineKind kind, double hoursPerDay)
{
    switch (kind) {
    case ActLineKind::Overtime:
        return ActOvertimeFactor;
    case ActLineKind::SundayOrHoliday:
        return DoubleTime;
    case ActLineKind::OvertimeDays:
        return ActOvertimeFactor * hoursPerDay;
    case ActLineKind::DoubleDays:
        return DoubleTime * hoursPerDay;
    }
    return DoubleTime;
}

// Hours held as doubles carry noise: 40 hours a week over 52 / 12 weeks is
// 173.33333333333331, a little below the 520 / 3 hours of a month, which
// would make R5,200.00's overtime 45.0000000000000009 and its least 45.01.
// Where the figure is rounded up or compared with the Act's, the hours count
// a ten-billionth more, far below a ten-thousandth of a cent; rounded to the
// nearest, noise that small decides nothing but an exact half, which the
// hours as written must decide.
double withoutNoise(double hoursPerUnit)
{
    constexpr double HoursNoise = 1 + 1e-10;
    return hoursPerUnit * HoursNoise;
}

} // namespace

Money rateOfHours(Money rate, double factor, double hoursPerUnit, RateRounding rounding)
{
    switch (rounding) {
    case RateRounding::ToCent:
        return roundCentsScaled(rate, factor, hoursPerUnit);
    case RateRounding::ToCurrency:
        return currencyRoundScaled(rate, factor, hoursPerUnit);
    case RateRounding::UpToCent:
        break;
    }
    return roundCentsUpScaled(rate, factor, withoutNoise(hoursPerUnit));
}

bool countsDays(ActLineKind kind)
{
    return kind == ActLineKind::OvertimeDays || kind == ActLineKind::DoubleDays;
}

Money leastTariff(ActLineKind kind, Money rate, double hoursPerUnit, double hoursPerDay)
{
    return rateOfHours(rate, actsFactor(kind, hoursPerDay), hoursPerUnit);
}

bool isBelowTheAct(Money tariff, ActLineKind kind, Money rate, double hoursPerUnit,
                   double hoursPerDay)
{
    return isBelowScaled(tariff, rate, actsFactor(kind, hoursPerDay), withoutNoise(hoursPerUnit));
}

QString belowTheActText(Money tariff, Money least)
{
    return QStringLiteral("at %1 where the Act asks at least %2")
        .arg(centsText(tariff), centsText(least));
}

Money leastDoubleDayTariff(Money rate, double hoursPerUnit, double hoursPerDay)
{
    return leastTariff(ActLineKind::DoubleDays, rate, hoursPerUnit, hoursPerDay);
}

} // namespace velder
