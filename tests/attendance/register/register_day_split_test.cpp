// The attendance register's day split: ordinary, Sunday and holiday hours
// and what each pays against the Act's floor.
#include "attendance/register/register_rows.h"
#include "attendance/register/register_steps_fixture.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// Feeds single register days to splitRegisterDay and checks how the hours worked fall into wage
// hours, overtime, double hours, double days and absence. The same splits are then priced in
// rands, so that different mixes of buckets can be held to one minimum. Last come the hour counts
// beneath both: blocks that run past midnight, and the normal hours weekNorm derives from a
// weekday's name and its two blocks.
TEST(RegisterDaySplit, SplitsOrdinarySundayAndHolidayHoursWithDNine)
{
    // A normal of -1 marks a special day, and dayOfWeek then tells a Sunday (7) from a holiday on
    // a Monday (1).
    const struct {
        double normal;
        int dayOfWeek;
        double worked;
        double leave;
        RegisterSplit expected; // worked, Uurloon, Oortyd, UurX2, DagX2, ASV
    } cases[] = {
        {8, 2, 10, 0, {10, 8, 2, 0, 0, 0}},         {8, 2, 8, 0, {8, 8, 0, 0, 0, 0}},
        {8, 2, 6, 2, {6, 6, 0, 0, 0, 0}},           {8, 2, 6, 0, {6, 6, 0, 0, 0, 2}},
        {8, 2, 6, 4, {6, 6, 0, 0, 0, 0}}, // leave beyond the shortfall: no -2
        {-1, 7, 0.5, 0, {0.5, 0, 0, 4.5, 0, 0}},    {-1, 7, 1.5, 0, {1.5, 0, 0, 4.5, 0, 0}},
        {-1, 7, 4, 0, {4, 9, 0, 0, 0, 0}},          {-1, 7, 7, 0, {7, 0, 0, 0, 1, 0}},
        {-1, 7, 10, 0, {10, 0, 0, 10, 0, 0}},       {-1, 7, 0, 0, {0, 0, 0, 0, 0, 0}},
        {-1, 1, 0, 0, {0, 9, 0, 0, 0, 0}},          {-1, 1, 1, 0, {1, 8, 0, 5, 0, 0}},
        {-1, 1, 1.5, 0, {1.5, 7.5, 0, 5.25, 0, 0}}, {-1, 1, 3, 0, {3, 0, 0, 0, 1, 0}},
        {-1, 1, 9, 0, {9, 0, 0, 0, 1, 0}},          {-1, 1, 10, 0, {10, 0, 0, 10, 0, 0}},
    };
    for (const auto &c : cases) {
        RegisterDay day;
        day.normal = c.normal;
        day.dayOfWeek = c.dayOfWeek;
        day.hoursPerDay = 9;
        day.leave = c.leave;
        // With 0 hours the blocks stay unset, so the case is a day without times.
        if (c.worked > 0)
            day.blocks[0] = hoursFromEight(c.worked);
        const RegisterSplit split = splitRegisterDay(day);
        SCOPED_TRACE(QStringLiteral("N %1 day %2 W %3 leave %4")
                         .arg(c.normal)
                         .arg(c.dayOfWeek)
                         .arg(c.worked)
                         .arg(c.leave)
                         .toStdString());
        EXPECT_DOUBLE_EQ(split.worked, c.expected.worked);
        EXPECT_DOUBLE_EQ(split.wage, c.expected.wage);
        EXPECT_DOUBLE_EQ(split.overtime, c.expected.overtime);
        // Double hours count twice in pay: 1 hour on the holiday expects 8 wage hours and 5
        // double, 8 + 2 x 5 = 18, twice the 9-hour day.
        EXPECT_DOUBLE_EQ(split.double_, c.expected.double_);
        EXPECT_DOUBLE_EQ(split.doubleDays, c.expected.doubleDays);
        // Absence is the shortfall that leave does not cover: 8 normal less 6 worked gives 2, and
        // 2 hours of leave bring it to 0.
        EXPECT_DOUBLE_EQ(split.absent, c.expected.absent);
    }
}

// At R30 an hour and a 9-hour day (R270): what a worked Sunday or public
// holiday pays, never less than the Act's minimum, and more where the day's
// own rule gives more.
TEST(RegisterDaySplit, WorkedSundaysAndPublicHolidaysPayAtLeastTheActsMinimum)
{
    // Sunday's 5 hours give 2 x 5 x R30 = R300, above the R270 day; 7 hours give a double day,
    // R540.
    const struct {
        int dayOfWeek;
        double worked;
        double rands;
    } cases[] = {
        {Qt::Sunday, 0.5, 270}, {Qt::Sunday, 1.5, 270}, {Qt::Sunday, 4, 270},
        {Qt::Sunday, 5, 300},   {Qt::Sunday, 7, 540},   {Qt::Sunday, 10, 600},
        {Qt::Monday, 0.5, 540}, {Qt::Monday, 1.5, 540}, {Qt::Monday, 3, 540},
        {Qt::Monday, 10, 600},  {Qt::Monday, 0, 270},   {Qt::Sunday, 0, 0},
    };
    for (const auto &c : cases) {
        RegisterDay day;
        day.normal = SpecialDay;
        day.dayOfWeek = c.dayOfWeek;
        day.hoursPerDay = 9;
        if (c.worked > 0)
            day.blocks[0] = hoursFromEight(c.worked);
        EXPECT_DOUBLE_EQ(randsAtThirty(splitRegisterDay(day), day.hoursPerDay), c.rands)
            << "day " << c.dayOfWeek << " worked " << c.worked;
    }
}

TEST(RegisterDaySplit, BlocksPastMidnightCountTheirHours)
{
    // The first block and a later one must both wrap past midnight.
    for (int blockIndex : {0, 2}) {
        RegisterDay day;
        day.normal = 8;
        day.blocks[blockIndex] = block(22, 6);
        EXPECT_DOUBLE_EQ(splitRegisterDay(day).worked, 8) << blockIndex;
    }
    EXPECT_DOUBLE_EQ(weekNorm(QStringLiteral("Maandag"), block(22, 6), {}), 8);
    EXPECT_DOUBLE_EQ(weekNorm(QStringLiteral("Maandag"), block(8, 12), block(13, 17)), 8);
    // Sunday is matched in English and in any letter case, and gives -1 despite its 8 hours.
    EXPECT_DOUBLE_EQ(weekNorm(QStringLiteral("sUnDaY"), block(8, 12), block(13, 17)), -1);
    // A block with a start but no end counts 0 hours.
    EXPECT_DOUBLE_EQ(weekNorm(QStringLiteral("Maandag"), {QTime(8, 0), QTime()}, {}), 0);
}

} // namespace
} // namespace velder
