// Typed amounts: either decimal mark, the computer's grouping, refusals.
#include "platform/money/typed_amount.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(TypedAmountTest, ReadsEitherDecimalMarkAndTheComputersGrouping)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale afrikaans(QLocale::Afrikaans, QLocale::SouthAfrica); // "1 234,50"
    const QLocale german(QLocale::German, QLocale::Germany);           // "1.234,50"
    const struct {
        const char *typed;
        QLocale locale;
        const char *amount; // nothing: refused
    } cases[] = {
        {"32,50", english, "32.50"},
        {"32.50", english, "32.50"},
        {"32,50", afrikaans, "32.50"},
        {"32.50", afrikaans, "32.50"},
        {"32.50", german, "32.50"},
        {"1 234,50", afrikaans, "1234.50"},
        {"1\u00a0234,50", afrikaans, "1234.50"},
        {"1,234.50", english, "1234.50"},
        {"1.234,50", german, "1234.50"},
        {"1,234", english, "1234"},
        {"1.234", german, "1234"},
        {"0,125", english, "0.125"},
        {"-12,5", english, "-12.50"},
        {" 7 ", english, "7"},
        {"1234.5678", english, "1234.5678"},
        {"32,5,0", english, nullptr},
        {"32,5,0", afrikaans, nullptr},
        {"1 234,50", english, nullptr},
        {"12,34,567.5", english, nullptr},
        {"1.234,50", english, nullptr},
        {"38.12345", english, nullptr},
        {"12a", english, nullptr},
        {",", english, nullptr},
        {"", english, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + c.locale.name().toStdString());
        const std::optional<Money> amount = readTypedAmount(QString::fromUtf8(c.typed), c.locale);
        if (c.amount)
            EXPECT_EQ(amount, Money::parse(QString::fromLatin1(c.amount)));
        else
            EXPECT_EQ(amount, std::nullopt);
    }
}

TEST(TypedAmountTest, FifthDecimalRoundsHalfAwayFromZeroOnlyWhenAsked)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(readTypedAmount("38,12345", english, ExtraDecimals::Rounded),
              Money::parse(QStringLiteral("38.1235")));
    EXPECT_EQ(readTypedAmount("-38.12344", english, ExtraDecimals::Rounded),
              Money::parse(QStringLiteral("-38.1234")));
    EXPECT_EQ(readTypedAmount("38,12345", english), std::nullopt);
}

} // namespace
} // namespace velder
