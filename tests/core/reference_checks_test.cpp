// Check digits of identity numbers and SARS reference numbers.
#include "core/reference_checks.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

struct NumberCase {
    const char *text;
    bool valid;
};

TEST(ReferenceChecks, IdNumberNeedsThirteenDigitsWithItsCheckDigit)
{
    const NumberCase cases[] = {
        {"8001015009087", true},  {"7503305044089", true},  {"8001015009086", false},
        {"8503305044089", false}, {"800101500908", false},  {"80010150090870", false},
        {"800101 009087", false}, {"800101500908A", false}, {"", false},
        {"0000000000000", true},  {"9202204720082", false},
    };
    for (const NumberCase &c : cases)
        EXPECT_EQ(validIdNumber(QString::fromLatin1(c.text)), c.valid) << c.text;
}

TEST(ReferenceChecks, TaxReferenceCountsItsFirstCharacterAsFour)
{
    const NumberCase cases[] = {
        {"7230767891", true},
        {"L230767891", true},
        {"U230767891", true},
        {"7123456784", true},
        {"7230767892", false},
        {"723076789", false},
        {"72307678 1", false},
        {"7230767891X", true},
        {"", false},
        // A check digit of 0 is right exactly when the sum ends in 0.
        {"7000000010", true},
        {"7000000011", false},
        {"7000000030", false},
        {"7000000069", true},
    };
    for (const NumberCase &c : cases)
        EXPECT_EQ(validTaxRefNumber(QString::fromLatin1(c.text)), c.valid) << c.text;

    // The first character does not count, whatever it is.
    for (const char *first : {"0", "4", "9", "X", " ", "-"}) {
        EXPECT_TRUE(validTaxRefNumber(QString::fromLatin1(first) + QStringLiteral("230767891")))
            << first;
        EXPECT_FALSE(validTaxRefNumber(QString::fromLatin1(first) + QStringLiteral("230767892")))
            << first;
    }
}

// A whole reference of one kind: its own first character, nine digits, the
// check digit last.
TEST(ReferenceChecks, SarsReferenceOfAKindNeedsItsFirstCharacterAndTenCharacters)
{
    const struct {
        const char *text;
        char first;
        bool valid;
    } cases[] = {
        {"7230767891", '7', true},  {"L230767891", 'L', true},  {"U230767891", 'U', true},
        {"7230767892", '7', false}, {"L230767891", '7', false}, {"7230767891", 'U', false},
        {"l230767891", 'L', false}, {"723076789", '7', false},  {"72307678910", '7', false},
        {"7.23076789", '7', false}, {"", '7', false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(validSarsReference(QString::fromLatin1(c.text), QLatin1Char(c.first)), c.valid)
            << c.text << " as " << c.first;
}

} // namespace
} // namespace velder
