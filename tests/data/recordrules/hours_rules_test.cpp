// Hours of an attendance day and the piecework workers' rates.
#include "support/money_text.h"
#include "support/payroll_fixture.h"

#include <gtest/gtest.h>

using namespace velder;

// An In or Out time without its partner adds nothing. After the first post, 07:00 to 12:00 gives 5
// hours and the lone In1 is left out.
TEST(AttendanceRegisterRules, HoursCountOnlyPairsWithBothTimes)
{
    PayrollFixture fixture;
    Table &register_ = fixture.data->attendanceRegister;
    register_.open();
    register_.append();
    register_.field("No").setInteger(1);
    register_.field("Date").setDate({2026, 3, 2});
    register_.field("In0").setTime({7, 0});
    register_.field("Out0").setTime({12, 0});
    register_.field("In1").setTime({12, 30});
    register_.post();
    EXPECT_DOUBLE_EQ(register_.field("Ure").asFloat(), 5.0);

    register_.edit();
    // Completing the second pair adds 12:30 to 16:45, which is 4.25 hours, for 9.25 in all. Out9
    // has no In9 and is ignored.
    register_.field("Out1").setTime({16, 45});
    register_.field("Out9").setTime({18, 0});
    register_.calculateFields();
    EXPECT_DOUBLE_EQ(register_.field("Ure").asFloat(), 9.25);
}

TEST(HoursCaptureRules, NewDayIsNoHoliday)
{
    PayrollFixture fixture;
    Table &days = fixture.data->paySheetHours;
    days.open();
    days.append();
    // The default must be a stored false, not an empty field that happens to read as false.
    EXPECT_FALSE(days.field("Holiday").isNull());
    EXPECT_FALSE(days.field("Holiday").asBool());
}

class PieceworkRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        for (const auto &[number, rate] : {std::pair{1, "250"}, std::pair{2, "300"}}) {
            paySheet->append();
            paySheet->field("Nommer").setInteger(number);
            paySheet->field("Tarief1").setMoney(rands(rate));
            paySheet->post();
        }
        workers.open();
    }

    // A worker's row of the bundle, read back through the data module.
    void readWorker(int workerNo, const char *hourRate)
    {
        workers.append();
        workers.field("WorkerNo").setInteger(workerNo);
        workers.field("HrTariff").setMoney(rands(hourRate));
        workers.post();
        // Finds the posted row again, so the test reads fields calculated for a stored record.
        ASSERT_TRUE(workers.locate({QStringLiteral("WorkerNo")}, {workerNo}));
    }

    // A payroll paying line 1 by the day of `hoursPerDay` hours.
    static LineOneHours paidByTheDayOf(double hoursPerDay)
    {
        return {LineOnePay::Day, hoursPerDay};
    }

    // The rule the piecework lines are priced by.
    void priceBy(std::optional<LineOneHours> rule)
    {
        // The rule is captured by value because the reader is called later, when this function's
        // argument is gone. An empty optional stands for a payroll without a usable rule.
        fixture.data->setLineOneRuleReader(LineOneRuleFor::Piecework, [rule] { return rule; });
    }

    PayrollFixture fixture;
    Table &workers = fixture.data->pieceworkBundleLines;
};

TEST_F(PieceworkRules, ShortfallAgainstTheNormalHourRateWithoutMovingThePaySheet)
{
    Table &paySheet = fixture.data->paySheet;
    paySheet.open();
    // The pay sheet is parked on worker 2 while worker 1 is priced, so a lookup that moved this
    // cursor would show up below.
    ASSERT_TRUE(paySheet.findKey({2}));
    priceBy(paidByTheDayOf(9));

    // 250 a day over 9 hours is 27.7778 an hour, held to four decimals; less the 20 paid, the
    // shortfall is 7.7778.
    readWorker(1, "20");
    EXPECT_EQ(workers.field("NormalHrTariff").asMoney(), rands("27.7778"));
    EXPECT_EQ(workers.field("UnderHrWage").asMoney(), rands("7.7778"));
    EXPECT_EQ(paySheet.field("Nommer").asInteger(), 2);

    // a piece rate at or above the normal rate leaves no shortfall
    workers.edit();
    // Exactly the normal rate is the boundary case: the shortfall is left null and not shown as
    // zero.
    workers.field("HrTariff").setMoney(rands("27.7778"));
    workers.post();
    EXPECT_EQ(workers.field("NormalHrTariff").asMoney(), rands("27.7778"));
    EXPECT_TRUE(workers.field("UnderHrWage").isNull());
}

// When the normal rate can't be worked out, both fields stay null, so no shortfall is claimed.
TEST_F(PieceworkRules, NoNormalRateOffThePaySheetOrWithoutTheHoursOfHisUnit)
{
    // Worker 2 counts line 1 in units of 5 (`Werksure`), which a period's wage
    // knows no hours of.
    auto master = fixture.openTable(QStringLiteral("AANSTEL"));
    ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {2}));
    master->edit();
    master->field("Werksure").setFloat(5);
    master->post();
    const LineOneHours period{LineOnePay::Period, 9, 195, 52.0 / 12};
    const struct {
        int workerNo;
        // In turn: a worker who isn't on the pay sheet, no rule, a day of zero hours that would
        // mean dividing by zero, and a period rule for worker 2's unit of 5.
        std::optional<LineOneHours> rule;
    } cases[] = {{7, paidByTheDayOf(9)}, {1, std::nullopt}, {1, paidByTheDayOf(0)}, {2, period}};
    for (const auto &c : cases) {
        priceBy(c.rule);
        readWorker(c.workerNo, "20");
        EXPECT_TRUE(workers.field("NormalHrTariff").isNull()) << c.workerNo;
        EXPECT_TRUE(workers.field("UnderHrWage").isNull()) << c.workerNo;
        // Removes the row, because worker 1 comes up twice and locate must find the row of the
        // current case.
        workers.deleteRecord();
    }
}

TEST(PieceworkBundleRules, ManHoursAreHoursTimesWorkers)
{
    PayrollFixture fixture;
    Table &bundles = fixture.data->pieceworkBundles;
    bundles.open();
    bundles.append();
    // 7.5 hours by 4 workers is 30 man-hours.
    bundles.field("HrsWorked").setFloat(7.5);
    bundles.field("WorkerQty").setFloat(4);
    bundles.post();
    EXPECT_DOUBLE_EQ(bundles.field("ManHours").asFloat(), 30.0);
}

TEST_F(PieceworkRules, NormalHourRateHeldAsCurrencyWithHalvesToEven)
{
    auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
    paySheet->append();
    paySheet->field("Nommer").setInteger(3);
    // 0.0005 over 2 hours is 0.00025, exactly halfway between two units of currency. Rounding to
    // even gives 0.0002, where rounding halves up would give 0.0003.
    paySheet->field("Tarief1").setMoney(rands("0.0005"));
    paySheet->post();
    priceBy(paidByTheDayOf(2));

    // With nothing paid per hour the whole normal rate is the shortfall.
    readWorker(3, "0");
    EXPECT_EQ(workers.field("NormalHrTariff").asMoney(), rands("0.0002"));
    EXPECT_EQ(workers.field("UnderHrWage").asMoney(), rands("0.0002"));
}
