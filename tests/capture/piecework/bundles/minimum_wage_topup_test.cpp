// The top-up of lines below the worker's normal hourly rate.
#include "capture/piecework/bundles/minimum_wage_topup.h"

#include "capture/piecework/piecework_divisor.h"
#include "setup/payroll_settings_files.h"

#include "capture/piecework/bundle_fixture.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

class MinimumWageTopUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int worker : {1, 2, 3})
            bundles.addPaySheetRow(worker, QStringLiteral("Worker"), QStringLiteral("Boord"), true,
                                   "200.00");
        bundles.addBundle(1, [](Table &bundle) {
            bundle.field("WorkerQty").setFloat(3);
            bundle.field("Cost").setMoney(rands("360.00"));
        });
        // 20.00 an hour; exactly the normal rate; paid for no quantity
        addLine(1, 8, 8, "20.00", "20.00");
        addLine(2, 10, 8, "20.00", "25.00");
        addLine(3, 0, 4, "1.50", "0.00");
    }

    void addLine(int worker, double adjustedQty, double hours, const char *tariff,
                 const char *hourRate)
    {
        Table &lines = bundles.data.pieceworkBundleLines;
        lines.append();
        lines.field("BundleNo").setInteger(1);
        lines.field("WorkerNo").setInteger(worker);
        lines.field("AdjQty").setFloat(adjustedQty);
        lines.field("HrsWorked").setFloat(hours);
        lines.field("AdjTariff").setMoney(rands(tariff));
        lines.field("HrTariff").setMoney(rands(hourRate));
        lines.field("SubTot").setMoney(rands(hourRate) * qint64(hours));
        lines.post();
    }

    void writeDivisor(const QString &hoursPerDay)
    {
        inFolder(bundles.fixture.payrollFolder, ResetFile)
            .writeString(ResetSection, DeeltalKey, hoursPerDay);
    }

    BundleFixture bundles;
};

TEST_F(MinimumWageTopUp, LinesBelowTheNormalRateArePaidIt)
{
    writeDivisor(QStringLiteral("8")); // 200.00 a day: 25.00 an hour
    takeHoursDivisor(*bundles.fixture.session);
    ASSERT_EQ(applyMinimumWage(bundles.data), std::nullopt);
    EXPECT_EQ(bundles.lineValues("SubTot"), "200.00|200.00|100.00");
    EXPECT_EQ(bundles.lineValues("HrTariff"), "25.00|25.00|25.00");
    EXPECT_EQ(bundles.lineValues("AdjTariff"), "25.00|20.00|1.50");
    Table &bundle = bundles.data.pieceworkBundles;
    EXPECT_EQ(bundle.field("Cost").asMoney(), rands("500.00"));
    EXPECT_EQ(bundle.field("AvgTariff").asMoney(), rands("15.5"));
}

TEST_F(MinimumWageTopUp, WithoutTheDivisorThereIsNoNormalRateAndNothingIsToppedUp)
{
    takeHoursDivisor(*bundles.fixture.session);
    EXPECT_TRUE(bundles.fixture.session->pieceworkHoursDivisor.isEmpty());
    EXPECT_EQ(bundles.lineValues("NormalHrTariff"), "||");
    EXPECT_EQ(bundles.lineValues("UnderHrWage"), "||");
    ASSERT_EQ(applyMinimumWage(bundles.data), std::nullopt);
    EXPECT_EQ(bundles.lineValues("SubTot"), "160.00|200.00|0.00");
    EXPECT_EQ(bundles.data.pieceworkBundles.field("Cost").asMoney(), rands("360.00"));
}

} // namespace
} // namespace velder
