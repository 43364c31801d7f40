// The attendance register's carry of a period's wage: what a day adds
// beyond the days the wage pays, over his own week or the payroll's.
#include "attendance/register/register_steps_fixture.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// A month's salary (normal quantity 1) covers his ordinary days, not what
// working a Sunday or public holiday adds: the 8 hours of Workers' Day 2025
// are paid the same whether typed on the holiday's own row or as a night
// shift from the Wednesday that s 18(5) deems worked on the holiday.
TEST_F(RegisterStepsTest, ASalariedNightShiftIntoAHolidayIsPaidAsTheHolidaysOwnHours)
{
    ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(fixture, 1, QStringLiteral("Period"), 1, 0, 40));
    seedWeekTemplate(databases(), *week);
    for (const char *day : {"Maandag", "Dinsdag", "Woensdag", "Donderdag", "Vrydag"})
        setWeekDay(QLatin1String(day), QLatin1String(day), block(8, 12), block(13, 17));
    const WorkedWeekdays worked = workedWeekdays(*week);
    const QDate wednesday(2025, 4, 30), workersDay(2025, 5, 1);
    std::vector<std::string> lines;
    for (const bool nightShift : {false, true}) {
        entries->emptyTable();
        addRow(1, wednesday, 8, nightShift ? block(22, 6) : block(8, 16));
        addRow(1, workersDay, SpecialDay, nightShift ? TimeBlock{} : block(8, 16));
        carryQuantities(data(), *entries, QStringLiteral("8"), worked);
        lines.push_back(line(1, {"Hoev1", "Hoev2", "Hoev3", "Hoev5", "TotVerd"}));
    }
    EXPECT_EQ(lines[1], lines[0]);
}

// A month's salary (normal quantity 1) of his own week of 40 hours, Monday
// to Friday, pays his ordinary days; what a Sunday adds is carried as double
// time: 3 hours on a Sunday, s 16(2): at least the ordinary day's wage,
// 8 x 30.00 = 240.00, 4 hours at 2 x 30.00 on line 3; 10 hours on a weekday
// of 8 normal hours, the 2 over it as overtime.
TEST_F(RegisterStepsTest, ASalaryGetsWhatASundayAddsAsDoubleTime)
{
    ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(fixture, 1, QStringLiteral("Period"), 1, 0, 40));
    entries->emptyTable();
    addRow(1, QDate(2026, 3, 2), 8, 10);
    addRow(1, QDate(2026, 3, 8), SpecialDay, 3);
    carryQuantities(data(), *entries, QStringLiteral("8"),
                    WorkedWeekdays{true, true, true, true, true, false, false});
    EXPECT_EQ(line(1, {"Hoev2", "Hoev3", "Hoev5", "UreGewerk"}), "2|4|0|13");
}

// A month's salary (normal quantity 1) already pays his ordinary days, a
// public holiday he would ordinarily work among them (s 18(2)(a)): the carry
// adds only what the Act asks beyond it, as double time on line 3 priced from
// his own hour by the pay run, never as double days.  His hour is worth R30.00,
// his day 8 hours, R240.00, Monday to Friday, his own week 40 hours; lines 2|3|5.
TEST_F(RegisterStepsTest, ASalaryGetsWhatTheActAsksBeyondTheDaysItPays)
{
    ASSERT_NO_FATAL_FAILURE(payThirtyMondayToFriday());
    ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(fixture, 1, QStringLiteral("Period"), 1, 0, 40));
    const QDate wednesday(2025, 4, 30), workersDay(2025, 5, 1); // a Thursday
    const QDate humanRightsDay(2026, 3, 21);                    // a Saturday
    const QDate sunday(2026, 3, 8), monday(2026, 3, 2);
    const TimeBlock blank;
    const CarriedCase cases[] = {
        {"Workers' Day worked 08:00-11:00: s 18(2)(b), at least 2 x 240.00, of which the "
         "salary pays 240.00: 4 hours at 2 x 30.00",
         {{workersDay, SpecialDay, hoursFromEight(3)}},
         "0|4|0"},
        {"the same worked 08:00-16:00: s 18(2)(b), 2 x 240.00 or 240.00 + 8 x 30.00",
         {{workersDay, SpecialDay, hoursFromEight(8)}},
         "0|4|0"},
        {"the same worked 08:00-09:00: s 18(2)(b), 2 x 240.00",
         {{workersDay, SpecialDay, hoursFromEight(1)}},
         "0|4|0"},
        {"the same not worked: s 18(2)(a), the day's wage, which the salary pays",
         {{workersDay, SpecialDay, blank}},
         "0|0|0"},
        {"Wednesday 22:00 - Workers' Day 06:00: s 18(5), as if worked on the holiday",
         {{wednesday, 8, block(22, 6)}, {workersDay, SpecialDay, blank}},
         "0|4|0"},
        {"Human Rights Day 2026, a Saturday he does not work, worked 08:00-11:00: s 18(3), "
         "240.00 + 3 x 30.00, none of it in the salary",
         {{humanRightsDay, SpecialDay, hoursFromEight(3)}},
         "0|5.5|0"},
        {"a Sunday worked 08:00-16:00: s 16(1)(a), 2 x 8 x 30.00, none of it in the salary",
         {{sunday, SpecialDay, hoursFromEight(8)}},
         "0|8|0"},
        {"a Monday worked 08:00-18:00: s 10(2), the 2 hours past his 8 as overtime",
         {{monday, 8, hoursFromEight(10)}},
         "2|0|0"},
    };
    for (const auto &c : cases) {
        entries->emptyTable();
        for (const Row &row : c.rows)
            addRow(1, row.date, row.normal, row.times);
        carryQuantities(data(), *entries, QStringLiteral("8"), workedWeekdays(*week));
        EXPECT_EQ(line(1, {"Hoev2", "Hoev3", "Hoev5"}), c.line) << c.words;
    }
}

// s 35(1): a salary's hour is the wage over the ordinary hours it pays for.
// His rows' week, Monday to Friday of 8 normal hours, priced over the
// monthly payroll's 195 hours (45 a week) would make his hour smaller than
// it is; the carry names the field his own week goes into and writes
// nothing, unless his rows make the payroll's week (5 days of 9) or he has
// his own week.  D, the register's average day, is no one's week.  A Monday
// of 10 hours carries the hours past his day as overtime; lines 2|3|5.
TEST_F(RegisterStepsTest, ASalaryIsCarriedOnlyOverHisOwnWeekOrThePayrolls)
{
    ASSERT_NO_FATAL_FAILURE(payThirtyMondayToFriday());
    const WorkedWeekdays worked = workedWeekdays(*week);
    const struct {
        double hoursPerDay; // D
        double rowsNormal;  // each row's "Normale Ure", Monday to Friday
        double ownWeek;     // `Weekure`
        const char *line;   // nullptr: refused
    } cases[] = {{8, 8, 0, nullptr},
                 {9, 8, 0, nullptr},
                 {8, 8, 40, "2|0|0"},
                 {9, 9, 0, "1|0|0"},
                 {8, 9, 0, "1|0|0"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.hoursPerDay) + " " + std::to_string(c.rowsNormal) + " " +
                     std::to_string(c.ownWeek));
        ASSERT_NO_FATAL_FAILURE(
            setEmployeeLineOne(fixture, 1, QStringLiteral("Period"), 1, 0, c.ownWeek));
        entries->emptyTable();
        for (int day = 0; day < 5; ++day)
            addRow(1, QDate(2026, 3, 2).addDays(day), c.rowsNormal, day == 0 ? 10.0 : c.rowsNormal);
        const auto before = line(1, {"Hoev2", "Hoev3", "Hoev5"});
        if (c.line) {
            carryQuantities(data(), *entries, QString::number(c.hoursPerDay), worked);
            EXPECT_EQ(line(1, {"Hoev2", "Hoev3", "Hoev5"}), c.line);
            continue;
        }
        try {
            carryQuantities(data(), *entries, QString::number(c.hoursPerDay), worked);
            ADD_FAILURE() << "carried";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(),
                      "1 Adams J earns a period's wage for 195 hours a period, a week of 45 hours "
                      "(the payroll's \"Normal Hours Per Period \" in Setup > Overtime "
                      "Calculation), but his normal hours (\"Normale Ure\") in the attendance "
                      "register make a week of 40 hours, 173.33 hours a period: give him the week "
                      "he works in his \"Own ordinary hours a week (a period's wage)\" in the "
                      "employee file, or set \"Normal Hours Per Period \" in Setup > Overtime "
                      "Calculation to its hours a period, or set his normal hours (\"Normale "
                      "Ure\") in the attendance register to his week, and carry the quantities "
                      "again. Nothing was carried.");
        }
        EXPECT_EQ(line(1, {"Hoev2", "Hoev3", "Hoev5"}), before);
    }
}

} // namespace
} // namespace velder
