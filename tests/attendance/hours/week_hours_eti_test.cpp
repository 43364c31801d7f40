// A trainee of R31.00 an hour whose March the register's carry left on the
// pay sheet (186 hours on line 1 and as his hours worked) and whose April the
// hours window posts (the week of Tuesday 1 April, 32 normal hours, on line 1
// alone): after the updates April's ETI hours are the window's, not March's.
#include "attendance/hours/week_hours_form.h"
#include "attendance/hours/week_hours_support.h"
#include "payrun/posting_support.h"

#include <QPushButton>

namespace velder {
namespace {

class WeekHoursEtiTest : public WeekHoursTest {
protected:
    WeekHoursEtiTest()
    {
        setEmployeeLineOne(fixture, 1, QStringLiteral("Hour"), 186);
        appendPeriod(*fixture.openTable(QStringLiteral("PERIODES")), 1, QDate(2025, 3, 1),
                     QDate(2025, 3, 31));
    }
};

TEST_F(WeekHoursEtiTest, AprilIsClaimedOnTheWindowsHoursNotMarchsRegister)
{
    auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
    ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {1}));
    paySheet->edit();
    paySheet->field("Betaal").setString(QStringLiteral("Betaal"));
    paySheet->field("Hoev1").setFloat(186);
    paySheet->field("Tarief1").setMoney(rands("31.00"));
    paySheet->field("UreGewerk").setFloat(186);
    paySheet->post();
    ASSERT_TRUE(updateOnItsLastDay(payroll));

    WeekHoursForm form(*fixture.session, data());
    form.resetButton->click();
    setHours(1, {0, 8, 8, 8, 8, 0, 0}); // Monday is 31 March
    form.verwerkButton->click();
    fixture.prompt.queueAnswer(Answer::Yes);
    form.postReplaceButton->click();
    EXPECT_EQ(paySheetLine(1, {"Hoev1"}), "32");
    ASSERT_TRUE(updateOnItsLastDay(payroll));

    EXPECT_EQ(postedEtiHours(fixture, 1, 1), 186);
    EXPECT_EQ(postedEtiHours(fixture, 1, 2), 32);
}

} // namespace
} // namespace velder
