// Money's text form and exact arithmetic.
#include "platform/money/money.h"

#include <gtest/gtest.h>

using namespace velder;

TEST(Money, ParsesAndWritesPlainDecimalText)
{
    const struct {
        const char *text;
        qint64 units;
        const char *twoDecimals;
    } cases[] = {
        {"1234.56", 12345600, "1234.56"}, {"-0.5", -5000, "-0.50"},
        {"12", 120000, "12.00"},          {"0.0001", 1, "0.00"},
        {"-0.0001", -1, "0.00"},          {".25", 2500, "0.25"},
    };
    for (const auto &c : cases) {
        const auto amount = Money::parse(QString::fromLatin1(c.text));
        ASSERT_TRUE(amount) << c.text;
        EXPECT_EQ(amount->units(), c.units) << c.text;
        EXPECT_EQ(amount->toString(2), QString::fromLatin1(c.twoDecimals)) << c.text;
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
