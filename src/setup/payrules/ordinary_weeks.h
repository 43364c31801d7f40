// Each employee's ordinary week, the one answer every step that works out
// hours asks of every employee: the hours of each day he ordinarily works,
// read once when the step starts (how line 1 is paid, the payroll's day,
// every employee's own day and week), never again per employee or row.
//
// From what is his first: his own day (`Dagure`) or own week (`Weekure`),
// then the days the road has for him (his rows' normal hours, the week
// template), else the payroll's day; each day at most the Act's ordinary
// day (the hours agreed, up to 9 a day and 45 a week).  Where the road's
// days make up his own week they are his ordinary days; else his own week
// is spread alike over the days the road has him work.
#pragma once

#include "setup/payrules/line_one_pay.h"

#include <QString>
#include <array>
#include <optional>

namespace velder {

class DataModule;

// Hours of each weekday, Monday first (Qt weekday - 1); 0 where none.  A
// weekday a road knows only as a holiday holds a figure below 0, and takes
// the week template's, or where the template has no days his longest day
// Monday to Friday.
using WeekdayHours = std::array<double, 7>;
inline constexpr double KnownOnlyAsAHoliday = -1;

// Hours agree to the hundredth of an hour.
inline constexpr double SameHours = 0.005;

struct OrdinaryWeek {
    WeekdayHours days{}; // the hours of each day he ordinarily works
    double day = 0;      // his day: a day of his line 1, the daily wage of a Sunday or holiday
    bool own = false;    // his own day or week: normal hours past a day of it are overtime
    // Whether his rows give normal hours: where none do, each row is a day
    // of his week, as he ordinarily works it.
    bool rowsGiveHours = false;
    // The hours of a day on weekday `dayOfWeek` (none: no date): those of
    // the day where he ordinarily works it, else his day.
    double on(int dayOfWeek) const;
    // The hours of his ordinary week.
    double hours() const;
};

class OrdinaryWeeks {
public:
    OrdinaryWeeks() = default; // nobody's: every week the road's
    // Nobody's where the payroll never chose how line 1 is paid.
    explicit OrdinaryWeeks(DataModule &data);
    OrdinaryWeeks(DataModule &data, const LineOnePays &pays);
    // For a road that is given the payroll's day (the hours per day the
    // clerk typed or set for it, above 0): whoever has no day or week of his
    // own is counted in it.  A payroll that never chose how line 1 is paid
    // counts each line 1 as paid by the hour, a period's wage as one.
    OrdinaryWeeks(DataModule &data, double payrollsDay);
    OrdinaryWeeks(const LineOnePays &pays, double payrollsDay);

    // Whether the payroll chose how line 1 is paid.
    bool chosen() const { return pays_.has_value(); }
    // How his line 1 is paid; by the hour where the payroll never chose.
    LineOnePay lineOneOf(qint64 employee) const;
    // His week on a road that has him work `rows` (his own rows' normal
    // hours), else `weekTemplate`, on `daysWorked` days a week (0: as many
    // as those give, else five).  Where he needs the payroll's day and it is
    // unusable (readPayrollsOrdinaryDay()), raises naming him and his own day
    // to type.
    OrdinaryWeek of(qint64 employee, const WeekdayHours &rows = {},
                    const WeekdayHours &weekTemplate = {}, int daysWorked = 0) const;
    // Raises as readPayrollsOrdinaryDay() where the payroll's day, which
    // whoever has no day of his own is asked in, is unusable: for a step that
    // refuses it before it asks the clerk anything.
    void requirePayrollsDay() const { payrollsDay(); }

private:
    // Refused naming `employee`, who needs it, and his own day to type.
    double payrollsDay(std::optional<qint64> employee = std::nullopt) const;
    OrdinaryWeek onRoad(qint64 employee, const WeekdayHours &road, int daysWorked) const;

    std::optional<LineOnePays> pays_;
    double payrollsDay_ = 0;
    std::optional<QString> payrollsDayRefused_;
};

} // namespace velder
