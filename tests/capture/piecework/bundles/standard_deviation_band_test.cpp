// The standard-deviation band of a recalculated bundle, worked out by hand.
#include "capture/piecework/bundles/standard_deviation_band.h"

#include "capture/piecework/bundles/bundle_recalculation.h"

#include "capture/piecework/bundle_fixture.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// Five lines of 10, 20, 30, 40 and 50: average 30, smallest 10, largest 50.
//   targets: 68 + 100/5 = 88 and 68 - 100/5 = 48; step 50/100 = 0.5
//   start: ((50 - 30)/3 + (30 - 10)/3)/2 = 6.6667, a band of 23.33..36.67
//     holding only 30: 20%
//   narrowing: 20% is below 88 at once, so it stops at 6.6667
//   widening: 20% stays at most 48 until 20 and 40 come in at 10 or more;
//     6.6667 + 7 x 0.5 = 10.1667 holds 20, 30, 40: 60%, above 48, so it stops
//   half-width (6.6667 + 10.1667)/2 = 8.4167: 21.5833..38.4167 holds only
//     30, 20% within
TEST(StandardDeviationBand, FiveLinesAsWorkedOutByHand)
{
    BundleFixture bundles;
    bundles.addBundle(1, [](Table &bundle) {
        bundle.field("SlidingScale").setInteger(2);
        bundle.field("SS_GroupQty").setFloat(90);
    });
    bundles.addLines({{10.0, "1.00", 8.0},
                      {20.0, "1.00", 8.0},
                      {30.0, "1.00", 8.0},
                      {40.0, "1.00", 8.0},
                      {50.0, "1.00", 8.0}});
    ASSERT_EQ(recalculateBundle(bundles.data), std::nullopt);

    const QuantityBand band = quantityBand({10, 20, 30, 40, 50}, 10, 50, 30);
    const double start = 20.0 / 3;
    EXPECT_NEAR(band.narrowed, start, 1e-9);
    EXPECT_NEAR(band.widened, start + 7 * 0.5, 1e-9);

    ASSERT_EQ(workOutStandardDeviation(bundles.data), std::nullopt);
    Table &bundle = bundles.data.pieceworkBundles;
    const double halfWidth = (start + start + 3.5) / 2;
    EXPECT_NEAR(bundle.field("Std_Dev").asFloat(), halfWidth, 1e-9);
    EXPECT_NEAR(bundle.field("Std_LowerLimit").asFloat(), 30 - halfWidth, 1e-9);
    EXPECT_NEAR(bundle.field("Std_UpperLimit").asFloat(), 30 + halfWidth, 1e-9);
    EXPECT_DOUBLE_EQ(bundle.field("Std_PercentWithin").asFloat(), 20);
    // the group quantity is only kept for the method that pays it
    EXPECT_TRUE(bundle.field("SS_GroupQty").isNull());
}

} // namespace
} // namespace velder
