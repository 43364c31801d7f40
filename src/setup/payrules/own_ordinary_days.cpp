// Each employee's own ordinary day.
#include "setup/payrules/own_ordinary_days.h"

#include "core/pay_frequencies.h"
#include "data/data_module.h"
#include "platform/error.h"

#include <algorithm>

namespace velder {

namespace {

// The Act's ordinary week of five days (s 9(1)(a)), where a road has no days.
constexpr int FiveDayWeek = 5;

} // namespace

OwnOrdinaryDays::OwnOrdinaryDays(DataModule &data)
{
    if (chosenLineOnePay(data.employees.databaseFolder()))
        *this = OwnOrdinaryDays(data, LineOnePays(data));
}

OwnOrdinaryDays::OwnOrdinaryDays(DataModule &data, const LineOnePays &pays) : pays_(pays)
{
    if (pays.payroll() != LineOnePay::Day)
        return;
    // Refused only where a day-paid employee without a day of his own asks it.
    try {
        payrollsDay_ = readLineOneHoursPerDay(data.employees.databaseFolder());
    } catch (const Error &error) {
        payrollsDayRefused_ = error.message();
    }
}

LineOnePay OwnOrdinaryDays::lineOneOf(qint64 employee) const
{
    return pays_ ? pays_->of(employee) : LineOnePay::Hour;
}

std::optional<double> OwnOrdinaryDays::of(qint64 employee, int daysWorked) const
{
    if (!pays_)
        return std::nullopt;
    const EmployeeLineOne lineOne = pays_->employeeOf(employee);
    switch (pays_->of(employee)) {
    case LineOnePay::Day:
        if (lineOne.dayHours > 0)
            return lineOne.dayHours;
        if (payrollsDayRefused_)
            throw Error(*payrollsDayRefused_);
        return payrollsDay_;
    case LineOnePay::Period:
        if (lineOne.weekHours <= 0)
            return std::nullopt;
        // Past the Act's day is overtime however few days carry his week.
        return std::min(lineOne.weekHours / (daysWorked > 0 ? daysWorked : FiveDayWeek),
                        ActsOrdinaryHoursADay);
    case LineOnePay::Hour:
        break;
    }
    return std::nullopt;
}

} // namespace velder
