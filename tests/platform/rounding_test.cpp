// The pay rules' roundings and the note counter.
#include "platform/money/rounding.h"
#include "support/money_text.h"

#include <gtest/gtest.h>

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
        EXPECT_EQ(RoundCents(c.amount), rands(c.expected)) << c.amount;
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
        EXPECT_EQ(RoundCents(rands(c.amount)), rands(c.expected)) << c.amount;
}

TEST(LineCents, RoundsExactHalvesToEven)
{
    const struct {
        double amount;
        const char *expected;
    } cases[] = {
        {1.125, "1.12"},   {3.375, "3.38"},         {0.125, "0.12"},
        {0.375, "0.38"},   {12.345, "12.34"}, // its double lies just below the half
        {-1.125, "-1.12"}, {8.5 * 23.45, "199.32"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LineCents(c.amount), rands(c.expected)) << c.amount;
}

TEST(CurrencyRound, KeepsFourDecimalsWithHalvesToEven)
{
    const struct {
        double amount;
        const char *expected;
    } cases[] = {
        {0.00005, "0"},   {0.00035, "0.0004"}, {0.00045, "0.0004"}, {-0.00025, "-0.0002"},
        {1000.62539, "1000.6254"}, {1500.0 * 80 / 160, "750"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CurrencyRound(c.amount), rands(c.expected)) << c.amount;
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
        EXPECT_EQ(CountWhole(rands(c.amount), rands(c.step)), c.expected)
            << c.amount << " / " << c.step;
}
