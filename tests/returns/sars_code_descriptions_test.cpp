// The descriptions of the SARS field codes.
#include "returns/sars/fields/sars_code_descriptions.h"

#include <QSet>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Feeds each entry's own code back through the lookup, then checks the lookup against texts
// written out here, so table and function are tested apart.
TEST(SarsCodeDescriptions, DescribeEightyFourCodesVerbatim)
{
    QSet<QString> codes;
    for (const SarsCodeText &entry : sarsCodeTexts()) {
        codes.insert(QString::fromLatin1(entry.code));
        EXPECT_EQ(sarsCodeDescription(QString::fromLatin1(entry.code)),
                  QString::fromLatin1(entry.text));
    }
    // The set drops repeats, so a code listed twice would leave fewer than 84.
    EXPECT_EQ(codes.size(), 84);

    // The code must match whole: "4149" has a text, while "4149 " with its trailing space gives an
    // empty one.
    const struct {
        const char *code;
        const char *text;
    } cases[] = {
        {"4149", "Total Tax, SDL & UIF (employer and employee contribution)"},
        {"2010", "Trading name of employer / Besigheid of Boerdery se naam"},
        {"3215", "Employee Address Details -"},
        {"3218", "Mark here with an ?\"X\" if same as above or complete your Postal Address"},
        {"6030", "Employer total amount"},
        {"9998", ""},
        {"3026", ""},
        {"", ""},
        {"4149 ", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sarsCodeDescription(QString::fromLatin1(c.code)), QString::fromLatin1(c.text))
            << c.code;
}

} // namespace
} // namespace velder
