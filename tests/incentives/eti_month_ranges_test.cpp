// Which pay periods make up each calendar month, read from small period
// tables, which months are not yet whole, and which posted periods end in
// another tax year than the first period's.
#include "incentives/eti_month_ranges.h"
#include "incentives/eti_posted_months.h"
#include "support/payroll_fixture.h"
#include "support/period_rows.h"

#include <gtest/gtest.h>

using namespace velder;

namespace {

struct RangeCase {
    const char *name;
    QDate firstEnd;    // the end of period 1
    bool monthly;      // else weekly
    int count;         // periods 1..count
    int postedThrough; // periods up to this one are posted
    // (month, StartPer, EndPer) expected
    std::vector<std::tuple<int, int, int>> months;
};

std::vector<std::tuple<int, int, int>> oneEach()
{
    std::vector<std::tuple<int, int, int>> months;
    for (int month = 1; month <= 12; ++month) {
        const int period = (month + 9) % 12 + 1; // March is period 1
        months.emplace_back(month, period, period);
    }
    return months;
}

const RangeCase RangeCases[] = {
    {"NextYearsFirstWeekPosted", QDate(2025, 3, 7), false, 53, 53, {{2, 49, 52}, {3, 1, 4}}},
    {"NextYearsFirstWeekOpen", QDate(2025, 3, 7), false, 53, 52, {{2, 49, 52}, {3, 1, 4}}},
    {"NextYearsMarchOpenAfterPostedFebruary", QDate(2025, 3, 31), true, 13, 12, oneEach()},
    {"NextYearsMarchPostedAfterFebruary", QDate(2025, 3, 31), true, 13, 13, oneEach()},
    // 366 days from 1 March 2027: the 53rd week ends on 29 February, in the year.
    {"FiftyThirdWeekEndsOnTheLeapDay", QDate(2027, 3, 2), false, 53, 53, {{2, 49, 53}, {3, 1, 5}}},
    {"NextYearsTwoWeeksPostedOneOpen", QDate(2025, 3, 14), false, 53, 52, {{2, 48, 51}, {3, 1, 3}}},
    {"MarchAfterAFirstPeriodOfJanuary", QDate(2025, 1, 24), false, 8, 0, {{3, 0, 0}, {2, 3, 6}}},
    {"MonthlyMarchToFebruary", QDate(2025, 3, 31), true, 12, 12, oneEach()},
    {"NoPeriods", QDate(), false, 0, 0, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {12, 0, 0}}},
};

class EtiMonthRangesTest : public testing::TestWithParam<RangeCase> {};

TEST_P(EtiMonthRangesTest, MonthsTakeThePeriodsThatEndInThem)
{
    const RangeCase &test = GetParam();
    PayrollFixture fixture;
    Table &periods = fixture.data->periods;
    periods.open();
    periods.emptyTable();
    for (int number = 1; number <= test.count; ++number) {
        const QDate end = test.monthly ? QDate(2025, 3, 1).addMonths(number).addDays(-1)
                                       : test.firstEnd.addDays(7 * (number - 1));
        appendPeriod(periods, number, end.addDays(-6), end,
                     number <= test.postedThrough ? QStringLiteral("JA") : QString());
    }

    const EtiMonthRanges ranges = etiMonthRanges(readEtiPeriods(periods));

    for (const auto &[month, start, end] : test.months) {
        EXPECT_EQ(ranges.StartPer[month], start) << "month " << month;
        EXPECT_EQ(ranges.EndPer[month], end) << "month " << month;
    }
    if (test.count == 0) {
        EXPECT_EQ(ranges.EndPer, (std::array<int, 13>{}));
    }
}

INSTANTIATE_TEST_SUITE_P(Periods, EtiMonthRangesTest, testing::ValuesIn(RangeCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(EtiTaxYear, ThePeriodsYearElseTheCompanysElseTodays)
{
    const auto first = [](const QDate &end) {
        return QList<EtiPeriod>{{1, end, false, end.addDays(-6)}, {2, {}, false, {}}};
    };
    EXPECT_EQ(etiTaxYear(first(QDate(2026, 3, 31)), 2026, QDate(2025, 5, 1)), 2027);
    EXPECT_EQ(etiTaxYear(first(QDate(2026, 3, 6)), 0, QDate(2025, 5, 1)), 2027);
    EXPECT_EQ(etiTaxYear(first(QDate(2026, 9, 30)), 2026, QDate(2025, 5, 1)), 2027);
    EXPECT_EQ(etiTaxYear(first(QDate(2027, 2, 28)), 2026, QDate(2025, 5, 1)), 2027);
    EXPECT_EQ(etiTaxYear({}, 2026, QDate(2027, 1, 5)), 2026);
    EXPECT_EQ(etiTaxYear({}, 0, QDate(2027, 2, 28)), 2027);
    EXPECT_EQ(etiTaxYear({}, 0, QDate(2027, 3, 1)), 2028);
}

// Periods ending every `days` days from `firstEnd`, the first `posted` of them
// posted.
QList<EtiPeriod> periodsEvery(int days, int count, int posted,
                              const QDate &firstEnd = QDate(2026, 3, 31))
{
    QList<EtiPeriod> periods;
    for (int number = 1; number <= count; ++number) {
        const QDate end = firstEnd.addDays(days * (number - 1));
        periods.append({number, end, number <= posted, end.addDays(1 - days)});
    }
    return periods;
}

// A month with some periods posted and others open, or holding the current
// period while it is processed and not posted, is left out and named; the
// steps refuse only while no month is whole, naming the months to post first.
TEST(EtiPostedMonths, MonthsNotYetWholeAreLeftOutAndNoneWholeRefuses)
{
    const QDate firstWeekOfSeptember(2026, 9, 7); // a weekly payroll from Tuesday 1 September
    const QDate firstFridayOfMarch(2026, 3, 6);   // 53 weeks, the last ending 5 March 2027
    const struct {
        const char *name;
        QList<EtiPeriod> periods;
        std::optional<int> processed;
        QStringList refusal;
        QStringList leftOut;
    } cases[] = {
        {"no periods", {}, std::nullopt, {}, {}},
        {"monthly, none posted", periodsEvery(30, 12, 0), std::nullopt, {"March 2026"}, {}},
        {"monthly, none posted, the first processed",
         periodsEvery(30, 12, 0),
         1,
         {"March 2026"},
         {"March 2026"}},
        {"monthly, three posted", periodsEvery(30, 12, 3), std::nullopt, {}, {}},
        {"monthly, three posted, the fourth processed",
         periodsEvery(30, 12, 3),
         4,
         {},
         {"June 2026"}},
        {"monthly, the processed fourth posted", periodsEvery(30, 12, 4), 4, {}, {}},
        {"monthly, all posted", periodsEvery(30, 12, 12), std::nullopt, {}, {}},
        {"weekly, two weeks of April posted",
         periodsEvery(7, 52, 3),
         std::nullopt,
         {},
         {"April 2026"}},
        {"weekly, two weeks of April posted, the third processed",
         periodsEvery(7, 52, 3),
         4,
         {},
         {"April 2026"}},
        {"weekly, April's weeks posted", periodsEvery(7, 52, 5), std::nullopt, {}, {}},
        {"weekly, two weeks of the first month posted",
         periodsEvery(7, 26, 2, firstWeekOfSeptember),
         std::nullopt,
         {"September 2026"},
         {"September 2026"}},
        {"weekly, September's weeks posted, the straddling week processed",
         periodsEvery(7, 26, 4, firstWeekOfSeptember),
         5,
         {},
         {"October 2026"}},
        {"weekly, the straddling week posted",
         periodsEvery(7, 26, 5, firstWeekOfSeptember),
         std::nullopt,
         {},
         {"October 2026"}},
        {"fortnightly, the straddling fortnight posted",
         periodsEvery(14, 13, 3, QDate(2026, 9, 14)),
         std::nullopt,
         {},
         {"October 2026"}},
        {"weekly, the last week ending in March open after February",
         periodsEvery(7, 53, 52, firstFridayOfMarch),
         std::nullopt,
         {},
         {}},
        {"weekly, the last week ending in March processed after February",
         periodsEvery(7, 53, 52, firstFridayOfMarch),
         53,
         {},
         {}},
        {"weekly, February part posted at the year's end",
         periodsEvery(7, 53, 50, firstFridayOfMarch),
         std::nullopt,
         {},
         {"February 2027"}},
        {"monthly, the next year's March open after the year",
         periodsEvery(30, 13, 12),
         std::nullopt,
         {},
         {}},
        {"weekly, the last week ending in March posted",
         periodsEvery(7, 53, 53, firstFridayOfMarch),
         std::nullopt,
         {},
         {}},
        {"posted out of order",
         {{1, QDate(2026, 3, 31), true, QDate(2026, 3, 1)},
          {2, QDate(2026, 4, 15), false, QDate(2026, 4, 1)},
          {3, QDate(2026, 4, 30), true, QDate(2026, 4, 16)}},
         std::nullopt,
         {},
         {"April 2026"}},
    };
    for (const auto &test : cases) {
        const EtiPostedMonths months = etiPostedMonths(test.periods, test.processed);
        EXPECT_EQ(months.refusal, test.refusal) << test.name;
        EXPECT_EQ(months.leftOutNames, test.leftOut) << test.name;
    }
}

} // namespace
