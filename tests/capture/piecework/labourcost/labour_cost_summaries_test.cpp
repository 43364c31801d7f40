// The four labour-cost summaries of the posted bundles of a period range.
#include "capture/piecework/labourcost/labour_cost_summaries.h"

#include "capture/piecework/labourcost/labour_cost_fixture.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Checks which bundles each summary counts and which rows it leaves out. The two shown functions
// turn a whole result into one line of text, so a single comparison covers the names, the sums and
// the order of the rows. The class stores nine bundles over periods 3 to 6, and each test picks a
// range that brings out one rule.
std::string shown(const QList<LabourCostRow> &rows)
{
    QStringList texts;
    for (const LabourCostRow &row : rows)
        texts << QStringLiteral("%1 %2 %3 %4")
                     .arg(row.name, row.cost.toString(2))
                     .arg(row.manHours)
                     .arg(row.qty);
    return texts.join(u'|').toStdString();
}

// Puts each account's name and cost before its activities, which the overload for rows writes; a
// slash parts the accounts and a bar the activities.
std::string shown(const QList<AccountActivities> &accounts)
{
    QStringList texts;
    for (const AccountActivities &account : accounts)
        texts << account.account + " " + account.cost.toString(2) + ": " +
                     QString::fromStdString(shown(account.activities));
    return texts.join(u'/').toStdString();
}

Money total(const QList<LabourCostRow> &rows)
{
    Money sum;
    for (const LabourCostRow &row : rows)
        sum += row.cost;
    return sum;
}

class LabourCostSummaries : public ::testing::Test {
protected:
    LabourCostSummaries()
    {
        costs.addBundles({
            {1, 3, true, "Orchard", "Pick", "Boord", "100.00", 50, {8, 8}},
            {2, 5, true, "orchard", "Prune", "Boord", "40.00", 20, {4}},
            {3, 4, true, "Orchard", "Spray", "Span B", "30.00", 10, {}},  // cost, no hours
            {4, 4, false, "Orchard", "Pick", "Boord", "1000.00", 5, {9}}, // not posted
            {5, 6, true, "Orchard", "Pick", "Boord", "500.00", 5, {9}},   // after the range
            {6, 4, true, "Missing", "Pick", "Boord", "7.00", 1, {1}},     // no such account
            {7, 4, true, "Orchard", "Prune", "Zero", "10.00", 1, {}},
            {8, 4, true, "Orchard", "Prune", "Zero", "-10.00", 1, {}},
            {9, 5, true, "Vineyard", "Pick", "Span B", "60.00", 30, {6}},
        });
    }

    LabourCostFixture costs;
};

TEST_F(LabourCostSummaries, EachGroupingSumsThePostedBundlesOfTheRangeAndDropsAsTheRulesSay)
{
    const PeriodRange range{3, 5};
    // Orchard is bundles 1, 3, 7 and 8: 100 + 30 + 10 - 10 = 130.00, with 50 + 10 + 1 + 1 = 62
    // pieces. Bundle 6 names an account that is not in the list, so it is missing there but counts
    // under Pick (100 + 7 + 60 = 167.00) and Boord. Spray has a cost but no hours and gets no row
    // under Activity; Zero, with neither, gets none under Workgroup.
    const struct {
        CostGrouping grouping;
        std::string rows;
    } cases[] = {
        {CostGrouping::CostingAccount,
         "Orchard 130.00 16 62|orchard 40.00 4 20|Vineyard 60.00 6 30"},
        {CostGrouping::Activity, "Pick 167.00 23 81|Prune 40.00 4 22"},
        {CostGrouping::Workgroup, "Boord 147.00 21 71|Span B 90.00 6 40"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shown(summariseLabourCost(costs.data, c.grouping, range)), c.rows)
            << int(c.grouping);
    // Inside an account, activities without hours or cost do stay: Prune keeps its 2 pieces at
    // 0.00, and Spray its 30.00, so the activities add up to the account's 130.00.
    EXPECT_EQ(shown(summariseActivitiesPerAccount(costs.data, range)),
              "Orchard 130.00: Pick 100.00 16 50|Prune 0.00 0 2|Spray 30.00 0 10/"
              "orchard 40.00: Prune 40.00 4 20/Vineyard 60.00: Pick 60.00 6 30");
    // A filter left on the shared table would hide bundles from whoever reads it next.
    EXPECT_FALSE(costs.data.pieceworkBundles.filtered());
}

TEST_F(LabourCostSummaries, TheGrandTotalAgreesAcrossGroupingsWhenNothingIsDropped)
{
    // Period 5 holds only bundles 2 and 9, 40.00 + 60.00, both with hours and a listed account.
    // Over periods 3 to 5 the totals would differ: 230.00, 207.00 and 237.00.
    const PeriodRange range{5, 5};
    for (CostGrouping grouping :
         {CostGrouping::CostingAccount, CostGrouping::Activity, CostGrouping::Workgroup})
        EXPECT_EQ(total(summariseLabourCost(costs.data, grouping, range)), rands("100.00"))
            << int(grouping);
    Money perAccount;
    for (const AccountActivities &account : summariseActivitiesPerAccount(costs.data, range))
        perAccount += account.cost;
    EXPECT_EQ(perAccount, rands("100.00"));
}

TEST_F(LabourCostSummaries, ALongAccountNameKeepsItsActivities)
{
    // Period 2 has no other bundle, so the result is this one alone.
    costs.addBundles({{10, 2, true, LongAccount, "Pick", "Boord", "12.00", 3, {2}}});
    EXPECT_EQ(shown(summariseActivitiesPerAccount(costs.data, {2, 2})),
              LongAccount.toStdString() + " 12.00: Pick 12.00 2 3");
}

TEST(LabourCostPeriods, BothPeriodsMustBeChosenAndArePrintedWithTheirDays)
{
    const QString warning = QStringLiteral(
        "Please select the From Period and To Period before clicking the Create Report button.");
    // Either missing period gives the same warning; nullopt means that the report may be made.
    EXPECT_EQ(refuseUnchosenPeriods({}, QStringLiteral("2")), warning);
    EXPECT_EQ(refuseUnchosenPeriods(QStringLiteral("2"), {}), warning);
    EXPECT_EQ(refuseUnchosenPeriods(QStringLiteral("2"), QStringLiteral("3")), std::nullopt);
    LabourCostFixture costs;
    const QLocale locale(QLocale::English, QLocale::SouthAfrica);
    // The range runs from the first day of period 2 to the last day of period 3.
    const PeriodTexts texts = periodTexts(costs.data, {2, 3}, locale);
    EXPECT_EQ(texts.from, "2 - " + locale.toString(QDate(2026, 2, 1), QLocale::ShortFormat));
    EXPECT_EQ(texts.to, "3 - " + locale.toString(QDate(2026, 3, 28), QLocale::ShortFormat));
}

} // namespace
} // namespace velder
