// A register day's hours split by lunch, threshold, allowance and holiday.
#include "attendance/summaries/attendance_day_classes.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(ClassifyAttendanceDay, SplitsByLunchThresholdAllowanceAndHoliday)
{
    const struct {
        const char *name;
        double NHrs, L, T, Ure, A;
        bool holiday;
        DayClasses expected;
    } cases[] = {
        {"excess within the allowance", 9, 60, 6, 9.5, 30, false, {8, 0, 0, 0}},
        {"excess past the allowance", 9, 60, 6, 9.5, 20, false, {8, 0.5, 0, 0}},
        {"excess equal to the allowance", 9, 60, 6, 9.25, 15, false, {8, 0, 0, 0}},
        {"excess just past the allowance", 9, 60, 6, 9.25, 14, false, {8, 0.25, 0, 0}},
        {"worked equal to the threshold", 9, 60, 6, 6, 30, false, {6, 0, 0, 0}},
        {"worked just past the threshold", 9, 60, 6, 6.01, 30, false, {5.01, 0, 0, 0}},
        {"short day", 8, 60, 6, 7, 30, false, {6, 0, 0, 0}},
        {"holiday without punches", 9, 60, 6, 0, 30, true, {0, 0, 0, 8}},
        {"holiday worked past its hours", 9, 60, 6, 10, 30, true, {0, 0, 9, 0}},
        // A worked holiday pays at least max(2 x 8, 8 + worked) hours (R480 at R30 an hour for 3
        // hours, where 3 double and 5 holiday hours would pay R330).
        {"holiday partly worked", 9, 60, 6, 5, 30, true, {0, 0, 6.5, 3}},
        {"holiday worked 3 hours", 9, 60, 6, 3, 30, true, {0, 0, 5.5, 5}},
        {"holiday worked 1 hour", 9, 60, 6, 1, 30, true, {0, 0, 4.5, 7}},
        {"no lunch to deduct", 9, 0, 6, 9.5, 20, false, {9, 0.5, 0, 0}},
        {"Saturday without normal hours", 0, 60, 6, 5, 30, false, {0, 5, 0, 0}},
    };
    for (const auto &c : cases) {
        const DayClasses day = classifyAttendanceDay(c.NHrs, c.Ure, c.holiday, {c.L, c.T}, c.A);
        EXPECT_DOUBLE_EQ(day.WHrs, c.expected.WHrs) << c.name;
        EXPECT_DOUBLE_EQ(day.OT1, c.expected.OT1) << c.name;
        EXPECT_DOUBLE_EQ(day.OT2, c.expected.OT2) << c.name;
        EXPECT_DOUBLE_EQ(day.HHrs, c.expected.HHrs) << c.name;
    }
}

// A worked Sunday pays at least the ordinary day (8 hours net of lunch: R240
// at R30 an hour) and otherwise double the hours worked.
TEST(ClassifyAttendanceDay, AWorkedSundayPaysAtLeastTheOrdinaryDay)
{
    const struct {
        double Ure, ordinaryDay, OT2;
    } cases[] = {{3, 8, 4}, {0.5, 8, 4}, {5, 8, 5}, {8, 8, 7}, {0, 8, 0}, {3, 0, 3}};
    for (const auto &c : cases) {
        const DayClasses day =
            classifyAttendanceDay(0, c.Ure, true, {60, 6}, 30, c.ordinaryDay, true);
        EXPECT_EQ(day, (DayClasses{0, 0, c.OT2, 0})) << c.Ure << " / " << c.ordinaryDay;
    }
}

} // namespace
} // namespace velder
