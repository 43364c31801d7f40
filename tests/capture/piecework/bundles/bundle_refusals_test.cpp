// The band, the recalculation and the top-up leave a posted bundle and one
// without lines as they were.
#include "capture/piecework/bundles/bundle_recalculation.h"
#include "capture/piecework/bundles/minimum_wage_topup.h"
#include "capture/piecework/bundles/standard_deviation_band.h"

#include "capture/piecework/bundle_fixture.h"
#include "support/table_rows.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// Crosses three bundle operations with three bundles they must refuse, on a fresh fixture for each
// of the nine pairs. The rows of the payroll database are read before and after the call, so a
// write to another table shows as well as one to the bundle.
TEST(BundleRefusals, PostedOrWithoutLinesNothingChanges)
{
    using Operation = std::optional<QString> (*)(DataModule &);
    const std::pair<const char *, Operation> operations[] = {
        {"band", workOutStandardDeviation},
        {"recalculation", recalculateBundle},
        {"top-up", applyMinimumWage},
    };
    // The second case is both posted and without lines and expects the posted warning, so that
    // check has to come before the one for workers.
    const struct {
        bool posted;
        bool lines;
        const char *warning;
    } bundlesOf[] = {{true, true, "Bundle has been posted before."},
                     {true, false, "Bundle has been posted before."},
                     {false, false, "Bundle has no workers."}};
    for (const auto &[name, operation] : operations)
        for (const auto &c : bundlesOf) {
            SCOPED_TRACE(name);
            BundleFixture bundles;
            bundles.addBundle(1, [&c](Table &bundle) {
                bundle.field("Posted").setBool(c.posted);
                bundle.field("SlidingScale").setInteger(0);
                // With a quantity set here, an operation that cleared it before refusing would
                // fail the row comparison.
                bundle.field("SS_GroupQty").setFloat(5);
            });
            if (c.lines)
                bundles.addLines({{10.0, "1.00", 8.0}});
            const QStringList before = everyRowOf(bundles.fixture, DatabaseKind::Payroll);
            EXPECT_EQ(operation(bundles.data), QString::fromLatin1(c.warning));
            EXPECT_EQ(everyRowOf(bundles.fixture, DatabaseKind::Payroll), before);
        }
}

} // namespace
} // namespace velder
