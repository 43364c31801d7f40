// The recalculation of a bundle by each sliding-scale method, its refusals,
// and the rate per hour of lines with and without hours.
#include "capture/piecework/bundles/bundle_recalculation.h"

#include "capture/piecework/bundle_fixture.h"
#include "support/table_rows.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// Sets the named number fields of the bundle.
std::function<void(Table &)> withNumbers(int method,
                                         const QList<std::pair<const char *, double>> &numbers)
{
    return [method, numbers](Table &bundle) {
        bundle.field("SlidingScale").setInteger(method);
        bundle.field("SS_HighTariff").setMoney(rands("0.60"));
        bundle.field("SS_LowTariff").setMoney(rands("0.40"));
        for (const auto &[field, value] : numbers)
            bundle.field(QLatin1String(field)).setFloat(value);
    };
}

TEST(BundleRecalculation, EachMethodAsOneTable)
{
    const struct {
        const char *name;
        int method;
        QList<std::pair<const char *, double>> bundle;
        QList<double> quantities;
        const char *tariff;
        std::string adjustedQty, adjustedTariff, subTotals;
        const char *cost;
        double totalQty, high, between, low;
    } cases[] = {
        {"flat",
         0,
         {},
         {40, 80, 120},
         "0.50",
         "40|80|120",
         "0.50|0.50|0.50",
         "20.00|40.00|60.00",
         "120.00",
         240,
         0,
         3,
         0},
        {"specified limits",
         1,
         {{"SS_UpperLimit", 100}, {"SS_LowerLimit", 50}},
         {40, 80, 120},
         "0.50",
         "40|80|120",
         "0.40|0.50|0.60",
         "16.00|40.00|72.00",
         "128.00",
         240,
         1,
         1,
         1},
        // limits the wrong way round: 70 is above the upper and below the lower
        // limit, ends on the low tariff and counts at both ends
        {"crossed limits",
         1,
         {{"SS_UpperLimit", 50}, {"SS_LowerLimit", 100}},
         {70},
         "0.50",
         "70",
         "0.40",
         "28.00",
         "28.00",
         70,
         1,
         -1,
         1},
        {"band limits",
         2,
         {{"Std_UpperLimit", 100}, {"Std_LowerLimit", 50}},
         {40, 80, 120},
         "0.50",
         "40|80|120",
         "0.40|0.50|0.60",
         "16.00|40.00|72.00",
         "128.00",
         240,
         1,
         1,
         1},
        {"average below",
         3,
         {{"SS_UpperLimit", 100}},
         {40, 80, 120},
         "0.50",
         "40|80|120",
         "0.40|0.50|0.60",
         "16.00|40.00|72.00",
         "128.00",
         240,
         1,
         1,
         1},
        {"average quantity",
         4,
         {},
         {10, 20, 30},
         "1.00",
         "20|20|20",
         "1.00|1.00|1.00",
         "20.00|20.00|20.00",
         "60.00",
         60,
         0,
         3,
         0},
        {"group quantity",
         5,
         {{"SS_GroupQty", 90}},
         {5, 6, 7},
         "1.00",
         "30|30|30",
         "1.00|1.00|1.00",
         "30.00|30.00|30.00",
         "90.00",
         90,
         0,
         3,
         0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        BundleFixture bundles;
        bundles.addBundle(1, withNumbers(c.method, c.bundle));
        QList<BundleLine> lines;
        for (double qty : c.quantities)
            lines.append({qty, c.tariff, 8.0});
        bundles.addLines(lines);
        ASSERT_EQ(recalculateBundle(bundles.data), std::nullopt);
        EXPECT_EQ(bundles.lineValues("AdjQty"), c.adjustedQty);
        EXPECT_EQ(bundles.lineValues("AdjTariff"), c.adjustedTariff);
        EXPECT_EQ(bundles.lineValues("SubTot"), c.subTotals);
        Table &bundle = bundles.data.pieceworkBundles;
        EXPECT_EQ(bundle.field("Cost").asMoney(), rands(c.cost));
        EXPECT_DOUBLE_EQ(bundle.field("TotQty").asFloat(), c.totalQty);
        EXPECT_DOUBLE_EQ(bundle.field("NW_HigherLimit").asFloat(), c.high);
        EXPECT_DOUBLE_EQ(bundle.field("NW_BetweenLimit").asFloat(), c.between);
        EXPECT_DOUBLE_EQ(bundle.field("NW_LowerLimit").asFloat(), c.low);
        const double count = c.quantities.size();
        EXPECT_DOUBLE_EQ(bundle.field("NW_HigherLimitPercent").asFloat(), c.high / count * 100);
        EXPECT_DOUBLE_EQ(bundle.field("NW_LowerLimitPercent").asFloat(), c.low / count * 100);
        EXPECT_DOUBLE_EQ(bundle.field("NW_BetweenLimitPercent").asFloat(),
                         100 - c.high / count * 100 - c.low / count * 100);
        EXPECT_DOUBLE_EQ(bundle.field("WorkerQty").asFloat(), count);
    }
}

TEST(BundleRecalculation, StatisticsAndRatesPerHour)
{
    BundleFixture bundles;
    bundles.addBundle(1, withNumbers(0, {}));
    // an empty quantity and empty hours count as 0; a line without hours
    // keeps the rate per hour it had
    bundles.addLines({{30.0, "1.00", 6.0}, {std::nullopt, "1.00", 0.0}, {60.0, "2.00", {}}});
    Table &lines = bundles.data.pieceworkBundleLines;
    lines.next();
    lines.edit();
    lines.field("HrTariff").setMoney(rands("9.99"));
    lines.post();

    ASSERT_EQ(recalculateBundle(bundles.data), std::nullopt);
    EXPECT_EQ(bundles.lineValues("Qty"), "30|0|60");
    EXPECT_EQ(bundles.lineValues("HrsWorked"), "6|0|0");
    EXPECT_EQ(bundles.lineValues("SubTot"), "30.00|0.00|120.00");
    EXPECT_EQ(bundles.lineValues("HrTariff"), "5.00|9.99|");
    Table &bundle = bundles.data.pieceworkBundles;
    EXPECT_DOUBLE_EQ(bundle.field("MinQty").asFloat(), 0);
    EXPECT_DOUBLE_EQ(bundle.field("MaxQty").asFloat(), 60);
    EXPECT_DOUBLE_EQ(bundle.field("AvgQty").asFloat(), 30);
    EXPECT_DOUBLE_EQ(bundle.field("HrsWorked").asFloat(), 2);
    EXPECT_EQ(bundle.field("AvgTariff").asMoney(), rands("1.3333"));
}

// A line's rate per hour is its subtotal over its hours held to four decimals
// with halves to the even one: 160.39 over 8 hours is 20.04875 exactly,
// 20.0488 (the double nearest the quotient gave 20.0487).
TEST(BundleRecalculation, TheRatePerHourIsTheSubtotalOverTheHoursExactly)
{
    BundleFixture bundles;
    bundles.addBundle(1, withNumbers(0, {}));
    bundles.addLines({{160.39, "1.00", 8.0}});
    ASSERT_EQ(recalculateBundle(bundles.data), std::nullopt);
    EXPECT_EQ(bundles.lineValues("SubTot"), "160.39");
    EXPECT_EQ(bundles.lineValues("HrTariff"), "20.0488");
}

TEST(BundleRecalculation, AMethodOutsideTheListIsRefused)
{
    for (int method : {-1, 6}) {
        BundleFixture bundles;
        bundles.addBundle(1, withNumbers(method, {}));
        bundles.addLines({{10.0, "1.00", std::nullopt}});
        const QStringList before = everyRowOf(bundles.fixture, DatabaseKind::Payroll);
        EXPECT_EQ(recalculateBundle(bundles.data),
                  "Make sure the Bundle has a selected Sliding Scale between 0 and 5.");
        EXPECT_EQ(everyRowOf(bundles.fixture, DatabaseKind::Payroll), before);
    }
}

} // namespace
} // namespace velder
