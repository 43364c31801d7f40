// One month row under the ETI rule sets: the bands by the month's end, the
// months of the first and second year, pro-rating below 160 hours and who
// qualifies.
#include "incentives/etiposting/eti_processing.h"
#include "incentives/etiposting/eti_rule_sets.h"
#include "support/money_text.h"

#include <gtest/gtest.h>

using namespace velder;

namespace {

// A nullptr gives a null QDate, which is how a case states that a date is absent.
QDate onDay(const char *iso)
{
    return iso ? QDate::fromString(QString::fromLatin1(iso), Qt::ISODate) : QDate();
}

// A qualifying employee (born 2000-01-01, started 2020-01-01, "1Oct13" true)
// with 170 hours, unless the case says otherwise.
struct RowCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores; hence "159p9" for 159.9 hours.
    const char *name;
    // Holds the function and not its result, so the rule set is fetched when the test runs and not
    // while this static table is being initialised.
    const EtiRuleSet &(*rules)();
    const char *monthEnd;
    const char *gross;
    double monthNumber;
    const char *grossM; // expected
    const char *etiM;   // expected
    // The defaults from here on are filled by position: a case that changes a later one must spell
    // out those before it.
    double hours = 170;
    const char *birthDate = "2000-01-01";
    const char *startDate = "2020-01-01";
    // Independent of startDate. Under the current and March 2022 rules false alone brings the
    // incentive to 0, while the 2021 and R6000 rules still pay 1000 in the same month.
    bool startedAfterOctober2013 = true;
    // Matters when hours are 0: there is nothing to pro-rate by, and the result keeps this
    // remuneration (1234 in the case below) while the incentive still follows from the gross.
    const char *storedGrossM = "0";
};

// April 2024 in the first year: 1800 earns 75%, 1350; 5000 earns 1500 - 0.75 x (5000 - 4500) =
// 1125; 6500 earns nothing. Month 12 still pays the full amount, month 24 half, and 24.5 already
// nothing. Below 160 hours the gross is scaled up and the incentive back down: 1000 in 80 hours
// becomes 2000, which earns 1500, of which 80/160 is 750. Age is taken at the month's end: turning
// 18 on that very day qualifies, and turning 30 during the month ends it.
const RowCase RowCases[] = {
    {"Apr2024LowBand", etiCurrentRuleSet, "2024-04-30", "1800", 5, "1800", "1350"},
    {"Apr2024Lower", etiCurrentRuleSet, "2024-04-30", "2000", 5, "2000", "1500"},
    {"Apr2024Middle", etiCurrentRuleSet, "2024-04-30", "4500", 5, "4500", "1500"},
    {"Apr2024Taper", etiCurrentRuleSet, "2024-04-30", "5000", 5, "5000", "1125"},
    {"Apr2024Ceiling", etiCurrentRuleSet, "2024-04-30", "6500", 5, "6500", "0"},
    {"Apr2024SecondYear", etiCurrentRuleSet, "2024-04-30", "3000", 15, "3000", "750"},
    {"Apr2024Month24", etiCurrentRuleSet, "2024-04-30", "3000", 24, "3000", "750"},
    {"Apr2024Month24AndAHalf", etiCurrentRuleSet, "2024-04-30", "3000", 24.5, "3000", "0"},
    {"Apr2024Month25", etiCurrentRuleSet, "2024-04-30", "3000", 25, "3000", "0"},
    {"Apr2024Month12", etiCurrentRuleSet, "2024-04-30", "3000", 12, "3000", "1500"},
    {"Apr2024Month0", etiCurrentRuleSet, "2024-04-30", "3000", 0, "3000", "0"},
    {"Apr2025LowBand", etiCurrentRuleSet, "2025-04-30", "2400", 5, "2400", "1440"},
    {"Oct2025LowBand", etiCurrentRuleSet, "2025-10-31", "2400", 5, "2400", "1440"},
    {"Apr2025Lower", etiCurrentRuleSet, "2025-04-30", "2500", 5, "2500", "1500"},
    {"Oct2025Middle", etiCurrentRuleSet, "2025-10-31", "5500", 5, "5500", "1500"},
    {"Apr2025Taper", etiCurrentRuleSet, "2025-04-30", "6000", 5, "6000", "1125"},
    {"Oct2025Ceiling", etiCurrentRuleSet, "2025-10-31", "7500", 5, "7500", "0"},
    {"Apr2025SecondYearLowBand", etiCurrentRuleSet, "2025-04-30", "2400", 15, "2400", "720"},
    {"ProRatedApr2024", etiCurrentRuleSet, "2024-04-30", "1000", 5, "2000", "750", 80},
    {"ProRatedMay2025", etiCurrentRuleSet, "2025-05-31", "1500", 5, "3000", "750", 80},
    {"PartTimeWith200Hours", etiCurrentRuleSet, "2024-04-30", "5000", 5, "5000", "1125", 200},
    {"Hours160NotProRated", etiCurrentRuleSet, "2024-04-30", "1000", 5, "1000", "750", 160},
    {"Hours159p9ProRated", etiCurrentRuleSet, "2024-04-30", "1000", 5, "1000.6254", "750", 159.9},
    {"NoHoursKeepsGrossM", etiCurrentRuleSet, "2024-04-30", "1000", 5, "1234", "750", 0,
     "2000-01-01", "2020-01-01", true, "1234"},
    {"MonthOf18thBirthday", etiCurrentRuleSet, "2026-06-30", "3000", 5, "3000", "1500", 170,
     "2008-06-30"},
    {"MonthBefore18thBirthday", etiCurrentRuleSet, "2026-05-31", "3000", 5, "3000", "0", 170,
     "2008-06-30"},
    {"MonthBefore30thBirthday", etiCurrentRuleSet, "2026-05-31", "3000", 5, "3000", "1500", 170,
     "1996-06-15"},
    {"MonthOf30thBirthday", etiCurrentRuleSet, "2026-06-30", "3000", 5, "3000", "0", 170,
     "1996-06-15"},
    {"NoBirthDate", etiCurrentRuleSet, "2024-04-30", "3000", 5, "3000", "0", 170, nullptr},
    {"StartedBeforeOctober2013", etiRuleSet2021, "2024-04-30", "3000", 5, "3000", "0", 170,
     "2000-01-01", "2013-09-30"},
    {"StartedOnOctober2013", etiRuleSet2021, "2024-04-30", "3000", 5, "3000", "1000", 170,
     "2000-01-01", "2013-10-01"},
    {"NoOct13UnderCurrent", etiCurrentRuleSet, "2024-04-30", "3000", 5, "3000", "0", 170,
     "2000-01-01", "2020-01-01", false},
    {"NoOct13FromMar2022", etiRuleSetFromMarch2022, "2024-04-30", "3000", 5, "3000", "0", 170,
     "2000-01-01", "2020-01-01", false},
    {"NoOct13Under2021", etiRuleSet2021, "2024-04-30", "3000", 5, "3000", "1000", 170, "2000-01-01",
     "2020-01-01", false},
    {"NoOct13UnderR6000", etiRuleSetR6000, "2024-04-30", "3000", 5, "3000", "1000", 170,
     "2000-01-01", "2020-01-01", false},
    {"R6000Taper", etiRuleSetR6000, "2019-04-30", "5000", 5, "5000", "500"},
};

// Turns a case into the row to compute, taking the month from monthEnd so the two can't disagree.
// The birth date and the October 2013 flag are left out because they belong to the employee and
// are passed separately.
EtiMonthInput input(const RowCase &test)
{
    EtiMonthInput row;
    row.month = onDay(test.monthEnd).month();
    row.gross = rands(test.gross);
    row.hours = test.hours;
    row.startDate = onDay(test.startDate);
    row.monthEnd = onDay(test.monthEnd);
    row.monthNumber = test.monthNumber;
    row.storedGrossM = rands(test.storedGrossM);
    return row;
}

class EtiRowTest : public testing::TestWithParam<RowCase> {};

// Checks the remuneration as well as the incentive, since pro-rating changes both and an error in
// one could be masked in the other.
TEST_P(EtiRowTest, RemunerationAndIncentive)
{
    const RowCase &test = GetParam();
    const EtiMonthResult result = computeEtiMonth(
        input(test), {onDay(test.birthDate), test.startedAfterOctober2013}, test.rules());
    EXPECT_EQ(result.grossM, rands(test.grossM));
    EXPECT_EQ(result.etiM, rands(test.etiM));
}

INSTANTIATE_TEST_SUITE_P(Rows, EtiRowTest, testing::ValuesIn(RowCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The bands from April 2025 in a month of tax year 2027: remuneration, then
// the amount in months 1 to 12 (60% below R2 500, R1 500, then R1 500 less
// 0.75 of the excess over R5 500) and in months 13 to 24 (30%, R750, R750
// less 0.375 of it); nil from R7 500.
const std::tuple<const char *, const char *, const char *> BandsFromApril2025[] = {
    {"1000", "600", "300"},   {"2499.99", "1499.99", "750"},
    {"2500", "1500", "750"},  {"5500", "1500", "750"},
    {"5580", "1440", "720"},  {"6500", "750", "375"},
    {"7499.99", "0.01", "0"}, {"7500", "0", "0"},
};

TEST(EtiBandsFromApril2025, FirstAndSecondTwelveMonths)
{
    for (const auto &[gross, firstYear, secondYear] : BandsFromApril2025)
        for (const auto &[monthNumber, expected] :
             {std::pair{5.0, firstYear}, std::pair{15.0, secondYear}}) {
            // The defaults supply 170 hours, so nothing is pro-rated and the gross reaches the
            // bands unchanged.
            RowCase test{"", etiCurrentRuleSet, "2026-09-30", gross, monthNumber, gross, expected};
            const EtiMonthResult result =
                computeEtiMonth(input(test), {onDay(test.birthDate), true}, etiCurrentRuleSet());
            // All the amounts share one test, so the message has to say which gross and month
            // failed.
            EXPECT_EQ(result.etiM, rands(expected)) << gross << " in month " << monthNumber;
        }
}

// The new bands start in April 2025, one month into the tax year, so the tax year alone can't
// select them. For 5580, March 2025 gives 1500 - 0.75 x (5580 - 4500) = 690, and March 2026 gives
// 1500 - 0.75 x (5580 - 5500) = 1440.
TEST(EtiBandsFromApril2025, MarchOfTaxYear2026KeepsThe2022Bands)
{
    for (const auto &[monthEnd, expected] :
         {std::pair{"2025-03-31", "690"}, std::pair{"2026-03-31", "1440"}}) {
        RowCase test{"", etiCurrentRuleSet, monthEnd, "5580", 5, "5580", expected};
        EXPECT_EQ(
            computeEtiMonth(input(test), {onDay(test.birthDate), true}, etiCurrentRuleSet()).etiM,
            rands(expected))
            << monthEnd;
    }
}

struct ReliefCase {
    const char *name;
    const char *monthEnd;
    const char *birthDate;
    double monthNumber;
    const char *etiM; // nullptr: the row is not touched
};

// All cases have a gross of 3000. At 40 the relief is 750; at 25 it is 1000 more in the first year
// and 500 more in the second. At 70 a result is still returned, but it carries the stored
// incentive of 99. March 2020 comes before the relief and returns no result.
const ReliefCase ReliefCases[] = {
    {"Age40", "2020-04-30", "1980-01-01", 5, "750"},
    {"Age25FirstYear", "2020-04-30", "1995-01-01", 5, "1750"},
    {"Age25SecondYear", "2020-04-30", "1995-01-01", 15, "1250"},
    {"Age70KeepsItsEti", "2020-04-30", "1950-01-01", 5, "99"},
    {"MarchIsNotTouched", "2020-03-31", "1995-01-01", 5, nullptr},
};

class EtiReliefTest : public testing::TestWithParam<ReliefCase> {};

TEST_P(EtiReliefTest, AprilToJuly2020)
{
    const ReliefCase &test = GetParam();
    EtiMonthInput row;
    row.month = onDay(test.monthEnd).month();
    row.gross = rands("3000");
    row.hours = 170;
    row.startDate = onDay("2015-02-01");
    row.monthEnd = onDay(test.monthEnd);
    row.monthNumber = test.monthNumber;
    // An amount no calculation here yields, so finding 99 in the result shows that the stored
    // value was kept.
    row.storedEtiM = rands("99");

    // The October 2013 flag is false throughout, and the 25-year-old still gets the higher
    // amounts.
    const auto result = computeReliefMonth(row, {onDay(test.birthDate), false}, etiRelief2020());

    // Tells "not touched" (no result) apart from a result of some amount. The values are read only
    // when there is one.
    ASSERT_EQ(result.has_value(), test.etiM != nullptr);
    if (result) {
        EXPECT_EQ(result->grossM, rands("3000"));
        EXPECT_EQ(result->etiM, rands(test.etiM));
    }
}

INSTANTIATE_TEST_SUITE_P(Relief, EtiReliefTest, testing::ValuesIn(ReliefCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The last period in the list is the current employment and never counts; an empty end date marks
// it as open.
TEST(EtiEarlierMonths, CountedFromOctober2013WithoutTheLatestPeriod)
{
    const QDate current = onDay("2020-01-01");
    EXPECT_EQ(earlierEtiMonths({{onDay("2014-01-01"), onDay("2014-12-31")}, {current, {}}}), 12);
    // Only October, November and December 2013 count out of two years.
    EXPECT_EQ(earlierEtiMonths({{onDay("2012-01-01"), onDay("2013-12-31")}, {current, {}}}), 3);
    // Ends the day before counting starts, so nothing is left of it.
    EXPECT_EQ(earlierEtiMonths({{onDay("2012-01-01"), onDay("2013-09-30")}, {current, {}}}), 0);
    // The same twelve months as in the first check give 0 here, because the only period is also
    // the latest.
    EXPECT_EQ(earlierEtiMonths({{onDay("2014-01-01"), onDay("2014-12-31")}}), 0);
}

} // namespace
