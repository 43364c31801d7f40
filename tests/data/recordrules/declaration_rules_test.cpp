// The SARS codes' outside code and the declaration and ETI differences.
#include "support/money_text.h"
#include "support/payroll_fixture.h"

#include <gtest/gtest.h>

using namespace velder;

// A code that isn't all digits gives an empty outside code: "36O1" has the letter O, so nothing is
// added to it, while "3601" gives "3651".
TEST(SarsCodeRules, OutsideCodeIsTheCodePlusFifty)
{
    const struct {
        const char *code;
        const char *outside;
    } cases[] = {{"4141", "4191"}, {"3601", "3651"}, {"36O1", ""}, {"", ""}};
    PayrollFixture fixture;
    Table &codes = fixture.data->codes;
    codes.open();
    codes.append();
    codes.field("Kode").setString(QStringLiteral("3601"));
    codes.post();
    // The cases overwrite one stored row without posting, so the table has to be in edit and the
    // calculated field is worked out by hand.
    codes.edit();
    for (const auto &c : cases) {
        codes.field("Kode").setString(QString::fromLatin1(c.code));
        codes.calculateFields();
        EXPECT_EQ(codes.field("BuiteKode").asString(), QString::fromLatin1(c.outside)) << c.code;
    }
}

TEST(DeclarationRules, DifferencesAreExactAmounts)
{
    const struct {
        // The member pointer lets one loop run the same check on three views of the data module.
        Table DataModule::*view;
        const char *first;
        const char *second;
    } cases[] = {
        {&DataModule::EMP_Detail, "Amount", "Declared"},
        {&DataModule::etiReportOfEmployees, "ETI", "ETI_m"},
        {&DataModule::etiMonths, "ETI_per", "ETI_m"},
    };
    PayrollFixture fixture;
    for (const auto &c : cases) {
        Table &view = (*fixture.data).*c.view;
        view.open();
        view.append();
        // The second amount is the larger, so the difference is negative: 1500.0001 - 1750.5 =
        // -250.4999, with no rounding to cents.
        view.field(QString::fromLatin1(c.first)).setMoney(rands("1500.0001"));
        view.field(QString::fromLatin1(c.second)).setMoney(rands("1750.5"));
        view.post();
        EXPECT_EQ(view.field("Difference").asMoney(), rands("-250.4999"))
            << view.name().toStdString();
    }
}
