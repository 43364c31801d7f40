// Adding a bundle: the panel's checks in order, a refused number, the lines
// of the group's paid workers with their tariffs, and the activity's defaults.
#include "capture/piecework/bundles/new_bundle.h"

#include "capture/piecework/bundle_fixture.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// Drives a new bundle from the values of the panel to the stored bundle and its lines. The fixture
// supplies activities and pay sheet rows; each test fills a NewBundle, mostly through complete(),
// changes what it is about and passes it to addBundle, which returns a warning or nothing. The
// stored rows are then read back through the same data module. A refusal must leave both the
// bundle and its lines unwritten.
class NewBundles : public ::testing::Test {
protected:
    void SetUp() override
    {
        addActivity("Pick", "0.50", {});
        // A second row under the same activity name: the tests expect 0.75 and these limits, so
        // the values of the first row, 0.50 and no limits, would show that the wrong one was
        // taken.
        addActivity("Pick", "0.75", [](Table &row) {
            row.field("HighTariff").setMoney(rands("0.90"));
            row.field("HighQty").setFloat(120);
            row.field("SlidingScale").setInteger(1);
        });
        bundles.addPaySheetRow(3, "Dlamini S", "Boord", true, "200.00");
        // Worker 4 is in the group but not marked as paid, and worker 6 is marked but in another
        // group, so "Boord" must give lines for 3 and 5 alone.
        bundles.addPaySheetRow(4, "Esterhuizen K", "Boord", false, "210.00");
        bundles.addPaySheetRow(5, "Fourie L", "Boord", true, "220.00");
        bundles.addPaySheetRow(6, "Gumede T", "Pakhuis", true, "230.00");
    }

    void addActivity(const char *name, const char *tariff, const std::function<void(Table &)> &fill)
    {
        Table &activities = bundles.data.costingActivities;
        activities.append();
        activities.field("Activity").setString(QLatin1String(name));
        activities.field("Tariff").setMoney(rands(tariff));
        // An empty function is skipped, as calling it would throw. The extra fields have to be set
        // before the post to land in the same record.
        if (fill)
            fill(activities);
        activities.post();
    }

    // Everything the panel asks for, filled in.
    static NewBundle complete(const QString &type)
    {
        NewBundle bundle;
        bundle.number = QStringLiteral("7");
        bundle.period = 3;
        bundle.workgroup = QStringLiteral("Boord");
        bundle.activity = QStringLiteral("Pick");
        bundle.costingAccount = QStringLiteral("Vineyard");
        bundle.date = QDate(2024, 3, 3);
        bundle.type = type;
        return bundle;
    }

    int storedBundles() { return bundles.data.pieceworkBundles.recordCount(); }

    BundleFixture bundles;
};

TEST_F(NewBundles, ChecksInOrderAndStoresNothingWhenOneFails)
{
    // Each case leaves its own box and every later one empty, so only the
    // first check in order can speak.
    const char *const warnings[] = {"No Number given to the Bundle", "No Workgroup selected",
                                    "No Activity selected", "No Costing Account selected",
                                    "No Type selected"};
    // With empty = 2 the activity, costing account and type are cleared while number and workgroup
    // stay, so "No Activity selected" must come back.
    for (int empty = 0; empty < 5; ++empty) {
        NewBundle bundle = complete(PieceworkType);
        // The pointers go into this pass's own bundle, and their order must match that of the
        // warnings above.
        QString *const boxes[] = {&bundle.number, &bundle.workgroup, &bundle.activity,
                                  &bundle.costingAccount, &bundle.type};
        for (int box = empty; box < 5; ++box)
            boxes[box]->clear();
        EXPECT_EQ(addBundle(bundles.data, bundle), QString::fromLatin1(warnings[empty]));
    }
    EXPECT_EQ(storedBundles(), 0);
    EXPECT_TRUE(bundles.data.pieceworkBundleLines.isEmpty());
}

TEST_F(NewBundles, NumberAnotherBundleCarriesIsRefused)
{
    // The same number as complete() gives, so the number is the only thing wrong with the new
    // bundle.
    bundles.addBundle(7);
    EXPECT_EQ(addBundle(bundles.data, complete(PieceworkType)),
              QStringLiteral("Bundle number 7 already exists."));
    EXPECT_EQ(storedBundles(), 1);
    Table &lines = bundles.data.pieceworkBundleLines;
    // Without the filter a line stored under any bundle number would show, not just those of the
    // current bundle.
    lines.setFiltered(false);
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(NewBundles, LinesForThePaidWorkersOfTheGroupWithTheirTariffs)
{
    const struct {
        QString type;
        // Time work takes each worker's rate from the pay sheet; piecework takes the activity's
        // tariff, the same for both workers.
        std::string tariffs;
    } cases[] = {{TimeworkType, "200.00|220.00"}, {PieceworkType, "0.75|0.75"}};
    int number = 10;
    for (const auto &c : cases) {
        NewBundle bundle = complete(c.type);
        // Counted up before use, so the cases store bundles 11 and 12 and neither is refused as a
        // duplicate.
        bundle.number = QString::number(++number);
        ASSERT_EQ(addBundle(bundles.data, bundle), std::nullopt);
        Table &stored = bundles.data.pieceworkBundles;
        ASSERT_TRUE(stored.locate({"No"}, {number}));
        EXPECT_EQ(stored.field("Type").asString(), c.type);
        EXPECT_EQ(stored.field("DayOfWeek").asString(), "Sun");
        // The week was left empty, which is stored as null and not as week 0.
        EXPECT_TRUE(stored.field("WeekNo").isNull());
        EXPECT_EQ(stored.field("Period").asInteger(), 3);
        EXPECT_FALSE(stored.field("Posted").asBool());
        EXPECT_EQ(bundles.lineValues("WorkerNo"), "3|5");
        EXPECT_EQ(bundles.lineValues("Name"), "Dlamini S|Fourie L");
        EXPECT_EQ(bundles.lineValues("Tariff"), c.tariffs) << c.type.toStdString();
        // Two empty quantities joined by the separator: the lines start without one.
        EXPECT_EQ(bundles.lineValues("Qty"), "|");
    }
}

TEST_F(NewBundles, WeekAsTypedAndAGroupWithoutPaidWorkersGivesNoLines)
{
    NewBundle bundle = complete(TimeworkType);
    // No pay sheet row has this group. The bundle is stored all the same, only without lines.
    bundle.workgroup = QStringLiteral("Kelder");
    bundle.weekNo = QStringLiteral("12");
    ASSERT_EQ(addBundle(bundles.data, bundle), std::nullopt);
    EXPECT_EQ(bundles.data.pieceworkBundles.field("WeekNo").asInteger(), 12);
    EXPECT_TRUE(bundles.data.pieceworkBundleLines.isEmpty());

    // A number not yet used, so that the refusal can only come from the week.
    bundle.number = QStringLiteral("8");
    bundle.weekNo = QStringLiteral("twaalf");
    EXPECT_EQ(addBundle(bundles.data, bundle),
              QStringLiteral("Week No 'twaalf' is not a whole number."));
    EXPECT_EQ(storedBundles(), 1);
}

TEST_F(NewBundles, TheActivityGivesItsMethodAndTheLimitsItHas)
{
    NewBundle bundle = startNewBundle(bundles.data, QDate(2024, 3, 3));
    EXPECT_EQ(bundle.number, "1");
    // Set before the activity is chosen, to show that choosing it replaces only the values the
    // activity has itself.
    bundle.lowTariff = rands("0.30");
    chooseActivity(bundles.data, bundle, QStringLiteral("Pick"));
    EXPECT_EQ(bundle.slidingScale, 1);
    EXPECT_EQ(bundle.highTariff, rands("0.90"));
    EXPECT_EQ(bundle.lowTariff, rands("0.30")); // the activity has none: kept
    EXPECT_EQ(bundle.upperLimit, 120.0);
    EXPECT_EQ(bundle.lowerLimit, std::nullopt);

    // The boxes addBundle insists on that are still empty; the number, date and activity came from
    // the two calls above.
    bundle.workgroup = QStringLiteral("Boord");
    bundle.costingAccount = QStringLiteral("Vineyard");
    bundle.type = PieceworkType;
    ASSERT_EQ(addBundle(bundles.data, bundle), std::nullopt);
    Table &stored = bundles.data.pieceworkBundles;
    EXPECT_EQ(stored.field("SlidingScale").asInteger(), 1);
    EXPECT_EQ(stored.field("SS_HighTariff").asMoney(), rands("0.90"));
    EXPECT_EQ(stored.field("SS_LowTariff").asMoney(), rands("0.30"));
    EXPECT_DOUBLE_EQ(stored.field("SS_UpperLimit").asFloat(), 120);
    // A limit that was never given stays null in the table, so it can be told from a limit of 0.
    EXPECT_TRUE(stored.field("SS_LowerLimit").isNull());
}

} // namespace
} // namespace velder
