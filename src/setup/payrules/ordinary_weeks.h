// Each employee's ordinary week, the one answer every step that works out
// hours asks of every employee: the hours of each day he ordinarily works,
// read once when the step starts (how line 1 is paid, the payroll's day,
// every employee's own day and week), never again per employee or row.
//
// His days, where he has a week of his own (`Weekure`, a salary's, or
// anyone's with his own day `Dagure`): the road's days (his rows' normal
// hours, else the week template's) where they make up his week, the longest
// of them his own day; else his own week in days of his own day, Monday
// first, the last what is left (40 in days of 9: 9, 9, 9, 9, 4; 45 in days of
// 8: 8, 8, 8, 8, 8, 5); else a salary's the first five of the road's more
// days where they make it up, else his week spread alike over the road's
// days.  Without a week of his own: the road's days held to his own day, else
// to the payroll's day.  Each day at most the Act's ordinary day: 9 hours in
// a week of five days or fewer, 8 in a longer one (s 9(1)).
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
    // His day: a day of his line 1, the daily wage of a Sunday or holiday; a
    // salary's own week over its days.
    double day = 0;
    bool own = false; // his own day or week: normal hours past a day of it are overtime
    // Whether his rows give normal hours: where none do, or his own day and
    // week give days they are not, each row is a day of his week, as he
    // ordinarily works it.
    bool rowsGiveHours = false;
    // The hours of a day on weekday `dayOfWeek` (none: no date): those of
    // the day where he ordinarily works it, else his day.
    double on(int dayOfWeek) const;
    // Whether he ordinarily works weekday `dayOfWeek` (Qt's): where his own
    // week gives his days, one of them; else, or without a date, any.
    bool worksOn(int dayOfWeek) const;
    // The hours of his ordinary week.
    double hours() const;
    // The hours of his longest ordinary day, at least his day.
    double longest() const;
    // His week's hours over the days he works, else his day: a day of his
    // leave balance stands for days of his whole week alike.
    double averageDay() const;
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
    // His own week where it gives his days; 0 where none.
    double ownWeekOf(qint64 employee) const;
    // His own days of his own day and week, where the road's days are not them.
    std::optional<OrdinaryWeek> ownDaysBeside(qint64 employee, const WeekdayHours &road) const;

    std::optional<LineOnePays> pays_;
    double payrollsDay_ = 0;
    std::optional<QString> payrollsDayRefused_;
};

} // namespace velder
