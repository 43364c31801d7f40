// The least a Sunday or public holiday pays, in hours at the hourly wage, for
// an employee whose ordinary day is 8 hours (R240 at R30 an hour).
#include "core/minimums/sunday_holiday_minimum.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(ActsLeastPaidHours, PaysEachSundayAndPublicHolidayTheActsFloor)
{
    const struct {
        const char *why;
        SundayOrHoliday day;
        double least;
    } cases[] = {
        {"s 16(1)(a), (2): 3 h of a Sunday not ordinarily worked", {3, 0, 8, true, false}, 8},
        {"s 16(1)(a): 10 h of a Sunday at double time", {10, 0, 8, true, false}, 20},
        {"s 16(1)(b), (2): 3 h of a Sunday he works 8 h", {3, 8, 8, true, false}, 8},
        {"s 16(1)(b): 10 h of a Sunday he works 8 h, 1.5 x 10", {10, 8, 8, true, false}, 15},
        {"s 16: a Sunday not worked asks nothing", {0, 8, 8, true, false}, 0},
        {"s 18(2)(a): a weekday holiday not worked, its wage", {0, 8, 8, false, true}, 8},
        {"s 18(2)(b): 3 h, max(2 x 240, 240 + 90)", {3, 8, 8, false, true}, 16},
        {"s 18(2)(b): 10 h, 240 + 300 over 480", {10, 8, 8, false, true}, 18},
        {"s 18(3): 3 h of a Saturday holiday not his day", {3, 0, 8, false, true}, 11},
        {"s 18(3): a holiday not ordinarily worked nor worked", {0, 0, 8, false, true}, 0},
        {"ss 16, 18(3): 3 h of a Sunday holiday, 240 + 90 over 240", {3, 0, 8, true, true}, 11},
        {"ss 16, 18(3): 10 h of a Sunday holiday, 2 x 300", {10, 0, 8, true, true}, 20},
        {"a weekday neither Sunday nor holiday", {3, 8, 8, false, false}, 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(actsLeastPaidHours(c.day), c.least) << c.why;
}

} // namespace
} // namespace velder
