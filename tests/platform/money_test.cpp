// Money's text form and exact arithmetic.
#include "platform/error.h"
#include "platform/money/money.h"
#include "platform/money/rounding.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace velder;

TEST(Money, ParsesAndWritesPlainDecimalText)
{
    const struct {
        const char *text;
        qint64 units;
        const char *twoDecimals;
        const char *shortest;
    } cases[] = {
        {"1234.56", 12345600, "1234.56", "1234.56"},
        {"-0.5", -5000, "-0.50", "-0.5"},
        {"12", 120000, "12.00", "12"},
        {"0.0001", 1, "0.00", "0.0001"},
        {"-0.0001", -1, "0.00", "-0.0001"},
        {".25", 2500, "0.25", "0.25"},
        {"0", 0, "0.00", "0"},
        {"-80.25", -802500, "-80.25", "-80.25"},
    };
    for (const auto &c : cases) {
        const auto amount = Money::parse(QString::fromLatin1(c.text));
        ASSERT_TRUE(amount) << c.text;
        EXPECT_EQ(amount->units(), c.units) << c.text;
        EXPECT_EQ(amount->toString(2), QString::fromLatin1(c.twoDecimals)) << c.text;
        EXPECT_EQ(amount->toShortestString(), QString::fromLatin1(c.shortest)) << c.text;
    }
    for (const char *bad : {"", "1,5", "1.23456", "abc", "1.2.3", "-"})
        EXPECT_FALSE(Money::parse(QString::fromLatin1(bad))) << bad;
}

TEST(Money, SumsAreExactWhereDoublesDrift)
{
    Money total;
    double drifting = 0;
    for (int i = 0; i < 1000; ++i) {
        total += *Money::parse(u"0.10");
        drifting += 0.10;
    }
    EXPECT_EQ(total, Money::fromRands(100));
    EXPECT_NE(drifting, 100.0);
    EXPECT_EQ((Money::fromCents(1999) - Money::fromRands(20)).toString(4),
              QStringLiteral("-0.0100"));
}

TEST(Money, RefusesAmountsBeyondItsRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        const char *what;
        std::function<Money()> compute;
    } cases[] = {
        {"max + 1 cent", [] { return Money::max() + Money::fromCents(1); }},
        {"min - 1 cent", [] { return Money::min() - Money::fromCents(1); }},
        {"max += 1 unit", [] { return Money::max() += Money::fromUnits(1); }},
        {"-min", [] { return -Money::min(); }},
        {"max * 2", [] { return Money::max() * 2; }},
        {"min * -1", [] { return Money::min() * -1; }},
        {"rands beyond the range", [] { return Money::fromRands(Money::max().units()); }},
        {"NaN", [nan] { return Money::fromDouble(nan); }},
        {"infinity", [infinity] { return Money::fromDouble(-infinity); }},
        {"1e15 rands", [] { return Money::fromDouble(1e15); }},
        {"RoundCents(NaN)", [nan] { return roundCents(nan); }},
        {"RoundCents(1e300)", [] { return roundCents(1e300); }},
        {"LineCents(infinity x 1)",
         [infinity] { return lineCents(infinity, Money::fromRands(1)); }},
        {"LineCents(-1e20 x 1)", [] { return lineCents(-1e20, Money::fromRands(1)); }},
        {"LineCents(1e300 x 0.0001)", [] { return lineCents(1e300, Money::fromUnits(1)); }},
    };
    for (const auto &c : cases) {
        try {
            const Money wrapped = c.compute();
            ADD_FAILURE() << c.what << " gave " << wrapped.units();
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), QStringLiteral("Amount out of range")) << c.what;
        }
    }
    // The edges themselves are amounts.
    EXPECT_EQ(Money::max() - Money::max() + Money::min(), Money::min());
    EXPECT_EQ((-Money::max()).toString(4), QStringLiteral("-922337203685477.5807"));
    EXPECT_EQ(Money::min().toString(4), QStringLiteral("-922337203685477.5808"));
    EXPECT_EQ(Money::fromDouble(-1e14), Money::fromRands(-100000000000000));
}

TEST(Money, ParsesOnlyAsciiDigits)
{
    for (const char16_t *text :
         {u"\u0661\u0662.5", u"1\u0662", u"\uFF11\uFF12", u"0.\u0665", u"\u0967\u0968"})
        EXPECT_FALSE(Money::parse(QStringView(text))) << QString::fromUtf16(text).toStdString();
}
