// New activities and costing accounts: each refusal with its warning and
// nothing stored, four-decimal tariffs, and the delete questions.
#include "setup/piecework/piecework_activities.h"
#include "support/payroll_fixture.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

class PieceworkActivities : public ::testing::Test {
protected:
    static ActivityEntry complete()
    {
        ActivityEntry entry;
        entry.activity = "Pluk";
        entry.account = 10;
        entry.slidingScale = 0;
        return entry;
    }

    PayrollFixture fixture;
    std::unique_ptr<Table> activities = fixture.openTable("Activities");
};

TEST_F(PieceworkActivities, RefusedEntryWarnsAndStoresNothing)
{
    const struct {
        void (*change)(ActivityEntry &);
        QString warning;
    } cases[] = {
        {[](ActivityEntry &e) { e.activity.clear(); }, "Fill in the Activity field."},
        {[](ActivityEntry &e) { e.tariff = "1,5,0"; }, "Invalid number in Tariff field."},
        {[](ActivityEntry &e) { e.highTariff = "x"; }, "Invalid number in High Tariff field."},
        {[](ActivityEntry &e) { e.lowTariff = "x"; }, "Invalid number in Low Tariff field."},
        {[](ActivityEntry &e) { e.highQty = "x"; }, "Invalid number in High Qty field."},
        {[](ActivityEntry &e) { e.lowQty = "x"; }, "Invalid number in Low Qty field."},
        {[](ActivityEntry &e) { e.account = 0; }, "Select an Account to link to the Activity."},
        {[](ActivityEntry &e) { e.slidingScale = -1; }, "Select a Sliding Scale for the Activity."},
    };
    for (const auto &c : cases) {
        ActivityEntry entry = complete();
        c.change(entry);
        EXPECT_EQ(addActivity(*activities, entry, QLocale::c()), c.warning);
        EXPECT_EQ(activities->state(), DatasetState::Browse);
        EXPECT_TRUE(activities->isEmpty()) << c.warning.toStdString();
    }
}

TEST_F(PieceworkActivities, StoresTariffsToFourDecimalsAndEmptyEditsAsEmpty)
{
    ActivityEntry entry = complete();
    entry.tariff = "1.23456";
    entry.highQty = "12.5";
    entry.unit = "kg";
    EXPECT_EQ(addActivity(*activities, entry, QLocale::c()), std::nullopt);
    ASSERT_EQ(activities->recordCount(), 1);
    EXPECT_EQ(activities->field("Tariff").asMoney(), Money::fromUnits(12346));
    EXPECT_TRUE(activities->field("HighTariff").isNull());
    EXPECT_TRUE(activities->field("LowQty").isNull());
    EXPECT_DOUBLE_EQ(activities->field("HighQty").asFloat(), 12.5);
    EXPECT_EQ(activities->field("Account").asInteger(), 10);
    EXPECT_EQ(activities->field("SlidingScale").asInteger(), 0);
    EXPECT_EQ(activities->field("Unit").asString(), "kg");
    EXPECT_EQ(deleteActivityQuestion(*activities), "Delete Activity : PLUK");
}

// A typed tariff is read as decimal text, never through a double (0.00015
// as a double lies just below the half and would store 0.0001), and rounded
// to the nearest ten-thousandth, half away from zero.
TEST_F(PieceworkActivities, TariffsAreReadExactlyAndRoundedAtTheFourthDecimal)
{
    const struct {
        QLocale locale;
        const char *typed;
        qint64 units; // ten-thousandths of a rand
    } cases[] = {
        {QLocale::c(), "0.00015", 2},
        {QLocale::c(), "-0.00015", -2},
        {QLocale::c(), "0.000149999", 1},
        {QLocale::c(), "38.5", 385000},
        {QLocale::c(), "1,234.56789", 12345679},
        {QLocale(QLocale::German), "0,00015", 2},
    };
    for (const auto &c : cases) {
        ActivityEntry entry = complete();
        entry.activity = QString::fromLatin1(c.typed);
        entry.lowTariff = QString::fromLatin1(c.typed);
        ASSERT_EQ(addActivity(*activities, entry, c.locale), std::nullopt) << c.typed;
        EXPECT_EQ(activities->field("LowTariff").asMoney(), Money::fromUnits(c.units)) << c.typed;
    }
}

TEST_F(PieceworkActivities, CostingAccountNeedsItsName)
{
    auto accounts = fixture.openTable("CostingAccounts");
    EXPECT_EQ(addCostingAccount(*accounts, "", "Boord"), "Fill in the new Costing Account.");
    EXPECT_TRUE(accounts->isEmpty());
    EXPECT_EQ(addCostingAccount(*accounts, "b12", "Boord"), std::nullopt);
    EXPECT_EQ(accounts->field("Description").asString(), "Boord");
    EXPECT_EQ(deleteCostingAccountQuestion(*accounts), "Delete Costing Account : B12");
}

} // namespace
} // namespace velder
