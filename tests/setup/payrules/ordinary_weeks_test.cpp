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
    const struct {
        const char *words;
        double normalQuantity, ownDay, ownWeek; // `Werksure`, `Dagure`, `Weekure`
        WeekdayHours rows, weekTemplate;
        int daysWorked;
        WeekdayHours days;
        double day;
    } cases[] = {
        {"45 in days of 8 over six days, whatever road", 1, 8, 45, {}, {}, 0,
         {8, 8, 8, 8, 8, 5, 0}, 7.5},
        {"45 in days of 8 beside a template Monday to Friday", 1, 8, 45, {}, fives, 5,
         {8, 8, 8, 8, 8, 5, 0}, 7.5},
        {"40 in days of 9 on a template of 9", 1, 9, 40, {}, fives, 5, {9, 9, 9, 9, 4, 0, 0}, 8},
        {"40 in days of 8 on a template Monday to Saturday", 1, 8, 40, {},
         {8, 8, 8, 8, 8, 5, 0}, 6, {8, 8, 8, 8, 8, 0, 0}, 8},
        {"45 in days of 8.5 is a longer week, of the Act's 8", 1, 8.5, 45, {}, {}, 0,
         {8, 8, 8, 8, 8, 5, 0}, 7.5},
        {"an hourly worker's own day and week", 22, 9, 40, {}, {8, 8, 8, 8, 8, 0, 0}, 5,
         {9, 9, 9, 9, 4, 0, 0}, 9},
        {"rows of 8, 8, 8, 8, 8 and 5 make up 45 beside a template Monday to Friday", 1, 0, 45,
         {8, 8, 8, 8, 8, 5, 0}, fives, 5, {8, 8, 8, 8, 8, 5, 0}, 7.5},
        {"rows of a short Monday make up 40 in his days of 9", 1, 9, 40, {4, 9, 9, 9, 9, 0, 0},
         fives, 5, {4, 9, 9, 9, 9, 0, 0}, 8},
        {"rows of 8 are not his days of 9", 1, 9, 40, {8, 8, 8, 8, 8, 0, 0}, fives, 5,
         {9, 9, 9, 9, 4, 0, 0}, 8},
        {"Good Friday in his days of 9", 1, 9, 40, {9, 9, 9, 9, Holiday, 0, 0}, fives, 5,
         {9, 9, 9, 9, 4, 0, 0}, 8},
        {"a holiday Monday of a six-day week", 1, 0, 45, {Holiday, 8, 8, 8, 8, 5, 0}, fives, 5,
         {8, 8, 8, 8, 8, 5, 0}, 7.5},
        {"40 spread over a template of 9", 1, 0, 40, {}, fives, 5, {8, 8, 8, 8, 8, 0, 0}, 8},
        {"45 without a road: five days of 9", 1, 0, 45, {}, {}, 0, {9, 9, 9, 9, 9, 0, 0}, 9},
        {"40 in days of 4 takes more than six days: his day on the road", 22, 4, 40, {}, fives,
         5, {4, 4, 4, 4, 4, 0, 0}, 4},
        {"a six-day template of 9 is days of 8", 22, 0, 0, {}, {9, 9, 9, 9, 9, 9, 0}, 6,
         {8, 8, 8, 8, 8, 8, 0}, 8},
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
