// Each employee's ordinary week is the days he works: the road's days where
// they make up his own week, else his own day and week where both are typed,
// else the template's or the payroll's; never a day past the Act's, 9 hours in
// a week of five days or fewer, 8 in a longer one.  A salary's day is his
// week over its days, anyone else's the longest.
#include "platform/ini/ini_file.h"
#include "setup/payroll_settings_files.h"
#include "setup/payrules/ordinary_weeks.h"
#include "support/master_rows.h"
#include "support/payroll_fixture.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

constexpr double Holiday = KnownOnlyAsAHoliday;

TEST(OrdinaryWeeks, AreTheDaysEachEmployeeWorks)
{
    const WeekdayHours fives = {9, 9, 9, 9, 9, 0, 0};
    const WeekdayHours eights = {8, 8, 8, 8, 8, 0, 0};
    const WeekdayHours six = {8, 8, 8, 8, 8, 5, 0};
    const WeekdayHours uneven = {9, 9, 9, 9, 4, 0, 0};
    const WeekdayHours shortMonday = {4, 9, 9, 9, 9, 0, 0};
    const struct {
        const char *words;
        double normalQuantity, ownDay, ownWeek; // `Werksure`, `Dagure`, `Weekure`
        WeekdayHours rows, weekTemplate;
        int daysWorked;
        WeekdayHours days;
        double day;
    } cases[] = {
        // his own day and week, whatever the road
        {"45 in 8s", 1, 8, 45, {}, {}, 0, six, 7.5},
        {"45 in 8s, a 5-day template", 1, 8, 45, {}, fives, 5, six, 7.5},
        {"40 in 9s, a template of 9s", 1, 9, 40, {}, fives, 5, uneven, 8},
        {"40 in 8s, a 6-day template", 1, 8, 40, {}, six, 6, eights, 8},
        {"45 in 8.5s: the Act's 8s", 1, 8.5, 45, {}, {}, 0, six, 7.5},
        {"hourly, 40 in 9s", 22, 9, 40, {}, eights, 5, uneven, 9},
        {"rows of 8s not his 9s", 1, 9, 40, eights, fives, 5, uneven, 8},
        {"Good Friday in 9s", 1, 9, 40, {9, 9, 9, 9, Holiday, 0, 0}, fives, 5, uneven, 8},
        // rows making up his week
        {"rows of 6 days make 45", 1, 0, 45, six, fives, 5, six, 7.5},
        {"rows of a short Monday", 1, 9, 40, shortMonday, fives, 5, shortMonday, 8},
        {"a holiday Monday of 6 days", 1, 0, 45, {Holiday, 8, 8, 8, 8, 5, 0}, fives, 5, six, 7.5},
        // no own day: the road's days
        {"40 over a template of 9s", 1, 0, 40, {}, fives, 5, eights, 8},
        {"40 over a 6-day template", 1, 0, 40, {}, six, 6, eights, 8},
        {"42 over a 6-day template", 1, 0, 42, {}, six, 6, {7, 7, 7, 7, 7, 5, 0}, 7},
        {"45 without a road", 1, 0, 45, {}, {}, 0, fives, 9},
        {"40 in 4s: more than 6 days", 22, 4, 40, {}, fives, 5, {4, 4, 4, 4, 4, 0, 0}, 4},
        {"6 days of 9s: 8s", 22, 0, 0, {}, {9, 9, 9, 9, 9, 9, 0}, 6, {8, 8, 8, 8, 8, 8, 0}, 8},
    };
    PayrollFixture fixture;
    inFolder(fixture.payrollFolder, ResetFile)
        .writeString(QStringLiteral("OverTimeCalc"), QStringLiteral("TimeWorkPaidPer"),
                     QStringLiteral("Hour"));
    fixture.data->employees.open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.words);
        setMasterFigure(*fixture.data, 1, "Werksure", c.normalQuantity);
        setMasterFigure(*fixture.data, 1, "Dagure", c.ownDay);
        setMasterFigure(*fixture.data, 1, "Weekure", c.ownWeek);
        const OrdinaryWeek week =
            OrdinaryWeeks(*fixture.data).of(1, c.rows, c.weekTemplate, c.daysWorked);
        EXPECT_EQ(week.days, c.days);
        EXPECT_EQ(week.day, c.day);
    }
}

} // namespace
} // namespace velder
