// The number offered to a new bundle and the filters of the bundle list.
#include "capture/piecework/bundles/bundle_list.h"

#include "capture/piecework/bundle_fixture.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(BundleNumbers, ProposalCountsUpPastTakenNumbers)
{
    const struct {
        QList<qint64> numbers;
        qint64 proposed;
    } cases[] = {{{1, 2, 3}, 4}, {{3, 7}, 2}, {{}, 1}, {{2, 3}, 4}};
    for (const auto &c : cases) {
        BundleFixture bundles;
        for (qint64 number : c.numbers)
            bundles.addBundle(number);
        EXPECT_EQ(proposeBundleNumber(bundles.data), c.proposed) << c.numbers.size();
    }
}

TEST(BundleFilters, TheSecondFilterReplacesTheFirstAndRemovingShowsAll)
{
    BundleFixture bundles;
    for (const auto &[number, posted] : {std::pair{1, true}, {2, false}, {3, true}, {4, false}})
        bundles.addBundle(number,
                          [posted = posted](Table &row) { row.field("Posted").setBool(posted); });
    Table &table = bundles.data.pieceworkBundles;
    const auto shown = [&table] {
        QList<qint64> numbers;
        for (table.first(); !table.eof(); table.next())
            numbers << table.field("No").asInteger();
        return numbers;
    };
    filterBundles(table, BundleFilter::Posted);
    EXPECT_EQ(shown(), QList<qint64>({1, 3}));
    filterBundles(table, BundleFilter::NotPosted);
    EXPECT_EQ(shown(), QList<qint64>({2, 4}));
    filterBundles(table, BundleFilter::All);
    EXPECT_EQ(shown(), QList<qint64>({1, 2, 3, 4}));
}

} // namespace
} // namespace velder
