// The pay rules' roundings and the note counter.
#include "platform/error.h"
#include "platform/money/rounding.h"
#include "support/money_text.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace velder;

namespace {} // namespace

TEST(RoundCents, RoundsHalfAwayFromZeroAtTheThirdDecimal)
{
    const struct {
        double amount;
        const char *expected;
    } cases[] = {
        {1.255, "1.26"},   {1.2549, "1.25"},  {0.124996, "0.13"},        {2.0, "2.00"},
        {-1.25, "-1.25"},  {-1.255, "-1.26"}, {-0.004, "0.00"},          {4087.38461, "4087.38"},
        {13.846, "13.85"}, {0.005, "0.01"},   {123456.785, "123456.79"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(roundCents(c.amount), rands(c.expected)) << c.amount;
}

TEST(RoundCents, RoundsExactMoneyTheSameWay)
{
    const struct {
        const char *amount;
        const char *expected;
    } cases[] = {
        {"1.255", "1.26"}, {"1.2549", "1.25"}, {"-1.255", "-1.26"}, {"-0.0049", "0"}, {"7", "7"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(roundCents(rands(c.amount)), rands(c.expected)) << c.amount;
}

// An overtime rate: RoundCents of the exact amount x factor / divisor, never of
// the double nearest to it (1441.0999 x 2 / 40 is 72.054995, which as a
// double reads 72.05499 and would give 72.05).
TEST(RoundCentsScaled, RoundsTheExactQuotientOnce)
{
    // `up`: RoundCentsUpScaled, the next cent at or above the exact quotient,
    // so that a rate priced from the Act's factor is never below the Act
    // (240.00 x 2 over 9 hours is 53.3333..., which gives 53.34).
    // `currency`: CurrencyRoundScaled, four decimals with exact halves to the
    // even one (160.39 / 8 is 20.04875: 20.0488; 100.29 / 8 is 12.53625:
    // 12.5362), where the double nearest the quotient gives 20.0487 and 12.5363.
    const struct {
        const char *amount;
        double factor;
        double divisor;
        const char *expected;
        const char *up;
        const char *currency;
    } cases[] = {
        {"1441.0999", 2, 40, "72.06", "72.06", "72.0550"},
        {"1441.0999", 1.5, 40, "54.04", "54.05", "54.0412"},   // 54.04124625
        {"12.1332", 1.5, 40, "0.46", "0.46", "0.4550"},        // 0.454995
        {"-1441.0999", 2, 40, "-72.06", "-72.05", "-72.0550"}, // up is toward the greater amount
        {"30.23", 1.5, 1, "45.35", "45.35", "45.3450"},        // 45.345
        {"180", 1.5, 9, "30.00", "30.00", "30"},
        {"100", 1.5, 8.5, "17.65", "17.65", "17.6471"}, // 17.6470...
        {"30.23", 2, 9, "6.72", "6.72", "6.7178"},      // 6.71777...
        {"240.00", 2, 9, "53.33", "53.34", "53.3333"},
        {"30.23", 0, 9, "0", "0", "0"},
        {"160.39", 1, 8, "20.05", "20.05", "20.0488"},
        {"100.29", 1, 8, "12.54", "12.54", "12.5362"},
        {"-160.39", 1, 8, "-20.05", "-20.04", "-20.0488"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(roundCentsScaled(rands(c.amount), c.factor, c.divisor), rands(c.expected))
            << c.amount << " x " << c.factor << " / " << c.divisor;
        EXPECT_EQ(roundCentsUpScaled(rands(c.amount), c.factor, c.divisor), rands(c.up))
            << c.amount << " x " << c.factor << " / " << c.divisor;
        EXPECT_EQ(currencyRoundScaled(rands(c.amount), c.factor, c.divisor), rands(c.currency))
            << c.amount << " x " << c.factor << " / " << c.divisor;
    }
    for (const auto round : {&roundCentsScaled, &roundCentsUpScaled, &currencyRoundScaled})
        EXPECT_THROW(round(rands("180"), 1.5, 0), Error);
}

// Amounts at their percentages summed exactly and rounded once by RoundCents'
// rule: 1 % of 6494.50 is 64.945, 5 % of 0.6999 is 0.034995, which reads
// 0.03500 (as doubles 64.94499... and 0.0349949...).  Above a ceiling the sum
// is taken at ceiling / subject.
TEST(PercentageSum, RoundsTheExactSumOnce)
{
    const struct {
        std::vector<std::pair<const char *, double>> lines; // amount, percent
        const char *cents;
        const char *scaledCents; // x 17712.00 / 20000.00
    } cases[] = {
        {{{"6494.50", 1}}, "64.95", "57.52"},
        {{{"0.6999", 5}}, "0.04", "0.03"},
        {{{"5005.00", 0.9}, {"3000.00", 0}}, "45.05", "39.89"},
        {{{"100.00", 7.5}, {"33.33", 1}, {"0.01", 0.25}}, "7.83", "6.94"}, // 7.833325
        {{{"20000.00", 1}}, "200.00", "177.12"},
        {{{"-6494.50", 1}}, "-64.95", "-57.52"},
        {{}, "0.00", "0.00"},
    };
    for (const auto &c : cases) {
        PercentageSum sum;
        for (const auto &[amount, percent] : c.lines)
            sum.add(rands(amount), percent);
        EXPECT_EQ(roundCents(sum), rands(c.cents)) << c.cents;
        EXPECT_EQ(roundCentsScaled(sum, rands("17712.00"), rands("20000.00")), rands(c.scaledCents))
            << c.cents;
    }
    EXPECT_THROW(roundCentsScaled(PercentageSum(), rands("1"), Money()), Error);
}

// The exact sum decides, not its cents: 64.945 lies below 64.95 and not below 64.945.
TEST(PercentageSum, ComparesExactly)
{
    PercentageSum sum;
    sum.add(rands("6494.50"), 1);
    EXPECT_TRUE(sum.isPositive());
    EXPECT_TRUE(sum.isBelow(rands("64.95")));
    EXPECT_FALSE(sum.isBelow(rands("64.945")));
    EXPECT_FALSE(sum.isBelow(rands("64.9449")));
    PercentageSum negative;
    negative.add(rands("-0.01"), 0.5); // -0.00005
    EXPECT_FALSE(negative.isPositive());
    EXPECT_TRUE(negative.isBelow(Money()));
    EXPECT_FALSE(negative.isBelow(rands("-0.0001")));
}

// A tariff is compared with the exact figure, not one rounded to the cent:
// 53.33 and 53.3333 lie below 240.00 x 2 / 9 = 53.3333..., 53.3334 does not.
TEST(IsBelowScaled, ComparesWithTheExactQuotient)
{
    const struct {
        const char *value;
        const char *amount;
        double factor;
        double divisor;
        bool below;
    } cases[] = {
        {"53.33", "240.00", 2, 9, true},      {"53.3333", "240.00", 2, 9, true},
        {"53.3334", "240.00", 2, 9, false},   {"40.00", "240.00", 1.5, 9, false},
        {"39.9999", "240.00", 1.5, 9, true},  {"-53.3334", "-240.00", 2, 9, true},
        {"-53.3333", "-240.00", 2, 9, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isBelowScaled(rands(c.value), rands(c.amount), c.factor, c.divisor), c.below)
            << c.value << " against " << c.amount << " x " << c.factor << " / " << c.divisor;
    EXPECT_THROW(isBelowScaled(rands("1"), rands("180"), 1.5, 0), Error);
}

// Half cents as UIF amounts end in: the exact amount decides, never the
// double nearest to it (10.005 is stored a little above, 80.445 a little below).
TEST(LineCents, RoundsTheExactAmountWithHalvesToTheEvenCent)
{
    const struct {
        const char *amount;
        const char *expected;
    } cases[] = {
        {"10.005", "10.00"},   {"80.445", "80.44"},   {"177.125", "177.12"}, {"0.015", "0.02"},
        {"2.175", "2.18"},     {"4.065", "4.06"},     {"0.005", "0"},        {"99.995", "100"},
        {"-10.005", "-10.00"}, {"-80.445", "-80.44"}, {"12.3449", "12.34"},  {"12.3451", "12.35"},
        {"177.12", "177.12"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lineCents(rands(c.amount)), rands(c.expected)) << c.amount;
}

// A quantity counts as the decimal it reads as, so the line is its exact
// product with the rate, rounded once by the same rule.
TEST(LineCents, RoundsAQuantityTimesARateExactly)
{
    const struct {
        double quantity;
        const char *rate;
        const char *expected;
    } cases[] = {
        {8.5, "23.45", "199.32"},
        {0.1, "0.05", "0"},
        {1.5, "0.01", "0.02"},
        {0.3, "33.35", "10.00"},
        {2.5, "4.03", "10.08"},
        {-1.5, "0.01", "-0.02"},
        {0.333, "3", "1.00"},
        {160, "27.5625", "4410"},
        {1e-20, "1", "0"},
        {7.25, "0", "0"},
        {3, "0.005", "0.02"},
        {-3, "0.005", "-0.02"},
        {5, "0.005", "0.02"},
        {-0.0, "1", "0"},
        {9007199254740991, "0.0001", "900719925474.10"},
        {9007199254740992, "0.0001", "900719925474.10"},
        {1e17, "0.0001", "10000000000000.00"},
        // products past 64 bits
        {0.123456789012345, "12345.6789", "1524.16"},
        {12345678.9012345, "987654.3211", "12193263113717.35"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lineCents(c.quantity, rands(c.rate)), rands(c.expected))
            << c.quantity << " x " << c.rate;
}

TEST(CurrencyRound, KeepsFourDecimalsWithHalvesToEven)
{
    const struct {
        double amount;
        const char *expected;
    } cases[] = {
        {0.00005, "0"},        {0.00035, "0.0004"},       {0.00045, "0.0004"},
        {-0.00025, "-0.0002"}, {1000.62539, "1000.6254"}, {1500.0 * 80 / 160, "750"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(currencyRound(c.amount), rands(c.expected)) << c.amount;
}

TEST(RaisedByPercent, ExactProductHeldToFourDecimalsWithHalvesToEven)
{
    const struct {
        const char *amount;
        double percent;
        const char *expected;
    } cases[] = {
        {"25", 10, "27.50"},        {"12.3456", 10, "13.5802"},
        {"12.3455", 10, "13.5800"}, {"-12.3455", 10, "-13.5800"},
        {"12.3465", 10, "13.5812"}, {"27.50", -10, "24.75"},
        {"25", 10.5, "27.625"},     {"0.0001", 1e-30, "0.0001"},
        {"4", 1e3, "44"},           {"100", 0, "100"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(raisedByPercent(rands(c.amount), c.percent), rands(c.expected))
            << c.amount << " + " << c.percent << "%";
    EXPECT_THROW(raisedByPercent(rands("1"), 1e300), Error);
}

TEST(CountWhole, CountsWholeStepsExactly)
{
    const struct {
        const char *amount;
        const char *step;
        int expected;
    } cases[] = {
        {"125", "50", 2},    {"49.99", "50", 0}, {"-10", "10", 0}, {"0.30", "0.10", 3},
        {"0.60", "0.20", 3}, {"200", "200", 1},  {"5", "0", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(countWhole(rands(c.amount), rands(c.step)), c.expected)
            << c.amount << " / " << c.step;
}
