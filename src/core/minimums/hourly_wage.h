// What an hour of an employee's ordinary time is worth, and the least the
// Basic Conditions of Employment Act lets an hour of overtime, Sunday or
// public-holiday time pay.
//
// The hourly wage is the wage over the ordinary hours it pays for (s 35(1)):
// one unit of line 1 paid by the hour is an hour, by the day his ordinary
// day, a period's wage the period's ordinary hours.  The pay run's rates 2
// and 3 and its check of the priced lines both ask here.
#pragma once

#include "core/line_one_hours.h"
#include "core/minimums/sunday_holiday_minimum.h"
#include "platform/money/money.h"

#include <QString>
#include <optional>

namespace velder {

// Overtime at one and a half times the hourly wage (s 10(2)); Sundays and
// public holidays at double (`DoubleTime`).
inline constexpr double ActOvertimeFactor = 1.5;

// The hours one unit of an employee's line 1 pays for: those of a unit of the
// payroll's rule (`hours`), or none known where the payroll pays a period's
// wage and his normal quantity (`Werksure`) counts other units than one
// period (0 is one never set, which leaves the payroll's word).
std::optional<double> hoursPaidPerUnit(const LineOneHours &hours, const EmployeeLineOne &employee);

// How the road that prices an hour rounds it, each by its named rounding
// (platform/money/rounding.h).
enum class RateRounding {
    UpToCent,   // RoundCentsUpScaled: a rate priced from the Act's factor is never below the Act
    ToCent,     // RoundCentsScaled
    ToCurrency, // CurrencyRoundScaled: the currency's own four decimals
};

// The one division of a wage by the hours it pays for: `factor` hours of the
// wage `rate` that pays for `hoursPerUnit` hours, rate x factor /
// hoursPerUnit worked out exactly and rounded once as `rounding` says.
// R240.00 a day over 9 hours at 1.5 is 40.00; R100.07 over 8 hours is
// 12.5088 held to four decimals, not the 12.5087 of the double nearest it.
Money rateOfHours(Money rate, double factor, double hoursPerUnit,
                  RateRounding rounding = RateRounding::UpToCent);

// What a pay line pays at the least for one of its units.
enum class ActLineKind {
    Overtime,        // an hour at 1.5 x the hourly wage (s 10(2))
    SundayOrHoliday, // an hour at 2 x the hourly wage (s 16(1)(a), s 18(2)(b))
    OvertimeDays,    // a day of overtime at 1.5 x the ordinary day's wage
    DoubleDays,      // a day at two days' wages
};

// Whether a unit of the kind is a day (his ordinary day) rather than an hour.
bool countsDays(ActLineKind kind);

// The least tariff of a unit of `kind` where line 1's rate `rate` pays for
// `hoursPerUnit` hours and his ordinary day holds `hoursPerDay` (days only):
// the Act's figure rounded up to the cent, so that a tariff of it is never
// below the Act.
Money leastTariff(ActLineKind kind, Money rate, double hoursPerUnit, double hoursPerDay = 0);

// Whether `tariff` pays a unit of `kind` less than the Act's figure, worked
// out exactly: 53.33 is below the 53.3333 of R240.00 over 9 hours at double.
bool isBelowTheAct(Money tariff, ActLineKind kind, Money rate, double hoursPerUnit,
                   double hoursPerDay = 0);

// How a priced line falls short of the Act's least: "at 40.00 where the Act
// asks at least 45.00".
QString belowTheActText(Money tariff, Money least);

// The least a double day pays: two days' wages of his ordinary day of
// `hoursPerDay` hours, rounded up to the cent.
Money leastDoubleDayTariff(Money rate, double hoursPerUnit, double hoursPerDay);

} // namespace velder
