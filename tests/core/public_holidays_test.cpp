// South Africa's public holidays as the Public Holidays Act gives them.
#include "core/public_holidays.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(PublicHolidays, AreTheScheduledDaysEasterTheMondayAfterASundayAndTheDeclaredDays)
{
    const struct {
        QDate date;
        bool holiday;
        const char *why;
    } cases[] = {
        {QDate(2024, 6, 16), true, "Youth Day on a Sunday stays a holiday"},
        {QDate(2024, 6, 17), true, "s 2(1): the Monday after it is one too"},
        {QDate(2025, 4, 27), true, "Freedom Day on a Sunday"},
        {QDate(2025, 4, 28), true, "the Monday after Freedom Day 2025"},
        {QDate(2026, 8, 9), true, "Women's Day on a Sunday"},
        {QDate(2026, 8, 10), true, "the Monday after Women's Day 2026"},
        {QDate(2024, 3, 29), true, "Good Friday 2024"},
        {QDate(2024, 4, 1), true, "Family Day 2024"},
        {QDate(2025, 4, 18), true, "Good Friday 2025"},
        {QDate(2025, 4, 21), true, "Family Day 2025"},
        {QDate(2026, 4, 3), true, "Good Friday 2026"},
        {QDate(2026, 12, 16), true, "Day of Reconciliation"},
        {QDate(2022, 12, 26), true, "Day of Goodwill on the Monday after Christmas on a Sunday"},
        {QDate(2024, 4, 27), true, "Freedom Day on a Saturday"},
        {QDate(2024, 4, 29), false, "no Monday after a Saturday holiday"},
        {QDate(2024, 4, 28), false, "an ordinary Sunday"},
        {QDate(2024, 3, 31), false, "Easter Sunday is no public holiday"},
        {QDate(2026, 12, 18), false, "an ordinary Friday"},
        {QDate(2024, 5, 29), true, "s 2A: the general election of 2024"},
        {QDate(2023, 12, 15), true, "s 2A: declared in December 2023"},
        {QDate(2022, 12, 27), true, "s 2A: the Tuesday after Christmas 2022"},
        {QDate(2016, 12, 27), true, "s 2A: the Tuesday after Christmas 2016"},
        {QDate(2021, 11, 1), true, "s 2A: the local government election of 2021"},
        {QDate(2021, 11, 2), false, "the day after a declared day"},
        {QDate(), false, "no date"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isPublicHoliday(c.date), c.holiday) << c.why;
}

} // namespace
} // namespace velder
