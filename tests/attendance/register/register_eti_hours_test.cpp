// A trainee whose March the register carries (a week of 8-hour days, 40
// hours on line 1 and as his hours worked) and whose April the clerk types
// (100 hours on line 1 alone): after the updates April's ETI hours are the
// typed ones, not the register's of March.
#include "attendance/register/register_steps_fixture.h"
#include "payrun/posting_support.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

TEST_F(RegisterStepsTest, TheMonthAfterACarryIsClaimedOnItsOwnTypedHours)
{
    ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(fixture, 1, QStringLiteral("Hour"), 0));
    ASSERT_NO_FATAL_FAILURE(payThirtyMondayToFriday());
    setPeriod(1, QDate(2025, 3, 1), QDate(2025, 3, 31));
    for (int day = 3; day <= 7; ++day)
        addRow(1, QDate(2025, 3, day), 8, 8);
    carryQuantities(data(), *entries, QStringLiteral("8"), workedWeekdays(*week));
    ASSERT_EQ(line(1, {"Hoev1", "UreGewerk"}), "40|40");
    const auto editSheet = [this](const std::function<void(Table &)> &change) {
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {1}));
        paySheet->edit();
        change(*paySheet);
        paySheet->post();
    };
    editSheet([](Table &sheet) {
        sheet.field("Betaal").setString(QStringLiteral("Betaal"));
        sheet.field("Vas1").setInteger(4); // hours: the quantity goes
    });
    ASSERT_TRUE(updateOnItsLastDay(payroll));

    editSheet([](Table &sheet) { sheet.field("Hoev1").setFloat(100); });
    ASSERT_TRUE(updateOnItsLastDay(payroll));

    EXPECT_EQ(postedEtiHours(fixture, 1, 1), 40);
    EXPECT_EQ(postedEtiHours(fixture, 1, 2), 100);
}

} // namespace
} // namespace velder
