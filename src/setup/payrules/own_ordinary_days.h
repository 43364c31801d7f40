// Each employee's own ordinary day, the one answer a step that works out
// hours asks of every employee: read once when the step starts (how line 1
// is paid, the payroll's day of line 1, every employee's own day and week),
// never again per employee or row.
//
// The day-paid work in the day of their line 1 (`Dagure`, else the payroll's
// `DEELTAL`); a period's wage with his own week (`Weekure`) in that week over
// the days the road has him ordinarily work, at most the Act's ordinary day.  Anyone else has no
// day of his own: an hourly worker's own rows, else the road's day (the register's D, the hours
// window's week setup), serve him.
#pragma once

#include "setup/payrules/line_one_pay.h"

#include <QString>
#include <optional>

namespace velder {

class DataModule;

class OwnOrdinaryDays {
public:
    OwnOrdinaryDays() = default; // nobody's
    // Nobody's where the payroll never chose how line 1 is paid.
    explicit OwnOrdinaryDays(DataModule &data);
    OwnOrdinaryDays(DataModule &data, const LineOnePays &pays);

    // Whether the payroll chose how line 1 is paid.
    bool chosen() const { return pays_.has_value(); }
    // How his line 1 is paid; by the hour where the payroll never chose.
    LineOnePay lineOneOf(qint64 employee) const;
    // His own ordinary day, `daysWorked` the days of a week the road has him
    // work (a five-day week where it has none); none where he has none.
    // Raises as readLineOneHoursPerDay() for one paid by the day of the
    // payroll where that is unusable.
    std::optional<double> of(qint64 employee, int daysWorked) const;

private:
    std::optional<LineOnePays> pays_;
    double payrollsDay_ = 0; // `DEELTAL` of a payroll paying by the day
    std::optional<QString> payrollsDayRefused_;
};

} // namespace velder
