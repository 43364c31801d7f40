// The built-in brackets and the single-employee calculation of the pay sheet.
#include "payrun/tax/single_employee_tax.h"
#include "payrun/tax/tax1997.h"
#include "support/money_text.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// The amount is pay for one period and periods is how many of them make a year, so 1 means the
// amount is already a year's. The tax is what falls on one period, as text that rands() turns into
// exact cents.
struct Case1997 {
    const char *name;
    const char *table;
    double amount;
    double age;
    double periods;
    const char *tax;
};

// The year's tax is worked out first and then divided: 10 000 x 12 = 120 000 gives 18 100, and 18
// 100 / 12 = 1 508.33. At 65 the year's tax is 4 500 lower, 375.00 a month, so that age already
// counts as the older group. 12 000 a year ends at zero, not at a negative tax.
const Case1997 Cases1997[] = {
    {"SouthAfricaMonthlyAt40", "R.S.A.", 10000, 40, 12, "1508.33"},
    {"SouthAfricaMonthlyAt65", "R.S.A.", 10000, 65, 12, "1133.33"},
    {"SwazilandWeekly", "Swaziland", 500, 40, 52, "13.85"},
    {"SouthAfricaJustAboveThresholdStaysLower", "R.S.A.", 80000.5, 40, 1, "8100.09"},
    {"NamibiaAnnual", "Namibia", 100000, 40, 1, "21500.00"},
    {"BelowRebateIsZero", "R.S.A.", 1000, 40, 12, "0.00"},
};

class Tax1997 : public testing::TestWithParam<Case1997> {};

TEST_P(Tax1997, GivesThePeriodTax)
{
    const Case1997 &c = GetParam();
    ScriptedPrompt prompt;
    EXPECT_EQ(calcTax1997(prompt, QString::fromLatin1(c.table), c.amount, c.age, c.periods),
              rands(c.tax));
    // A table name that is recognised must not bring up a message.
    EXPECT_TRUE(prompt.texts().isEmpty());
}

// googletest builds test names from these, so each name has to be unique and hold letters and
// digits without spaces.
INSTANTIATE_TEST_SUITE_P(BuiltInBrackets, Tax1997, testing::ValuesIn(Cases1997),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Tax1997Tables, NoTableChosenSaysSoAndGivesZero)
{
    ScriptedPrompt prompt;
    // A missing table is reported through the prompt and not thrown, so the caller still gets an
    // amount, zero. The list comparison below also fails if the message appears twice.
    EXPECT_EQ(calcTax1997(prompt, QString(), 10000, 40, 12), Money());
    EXPECT_EQ(
        prompt.texts(),
        QStringList{"Tipe belasting tabelle nie gekies nie - Sien Lone/Opstelling om reg te stel"});
}

class SingleEmployee : public testing::Test {
protected:
    void SetUp() override
    {
        input.lineAmounts[0] = rands("10000.00");
        input.Hoev1 = 1;
        input.Werksure = 160;
        input.Uurtarief = rands("62.50");
        input.BetaalPeriode = QStringLiteral("Maandeliks");
        input.BelastingTabelle = QStringLiteral("R.S.A.");
        input.age = 40;
        input.accounts[0].Bel = 100;
        input.accounts[0].WVF = 1;
        input.accounts[11].WVF = 1;
        // Account 12's ceiling is a month's pay, not a contribution: 1 % of 17 712.00 gives at
        // most 177.12.
        input.accounts[11].Plafon = rands("17712.00");
    }
    ScriptedPrompt prompt;
    SingleTaxInput input;
};

TEST_F(SingleEmployee, PayeByTheBuiltInBrackets)
{
    input.LBS = QStringLiteral("Geregistreer");
    const SingleTaxLines lines = calculateSingleEmployee(prompt, input);
    EXPECT_EQ(lines[0], rands("1508.33"));
    // UIF registration is not set here, so its line has no value, which differs from a value of
    // zero.
    EXPECT_FALSE(lines[1].has_value());
}

// 1 508.33 for the month and, by the same brackets, 23 600 - 18 100 on the
// bonus beside the year's 120 000.
TEST_F(SingleEmployee, PayeTaxesABonusAsAnAnnualPayment)
{
    input.LBS = QStringLiteral("Geregistreer");
    input.lineAmounts[3] = rands("20000.00");
    // The code sets the bonus apart from the monthly pay. Annualised with it, the year would be
    // 360 000 instead of 140 000.
    input.earningCodes[3] = QStringLiteral("3605");
    input.accounts[3].Bel = 100;
    EXPECT_EQ(calculateSingleEmployee(prompt, input)[0], rands("7008.33"));
}

// The taxable amount is the exact sum of the lines at their percentages: a
// year's pay less a pension that leaves R180 001 is taxed in the band that
// starts there.
TEST_F(SingleEmployee, PayeOnTheExactTaxableAmount)
{
    const struct {
        const char *name;
        const char *frequency;
        const char *salary;
        const char *pension; // deduction line 5, account 15
        const char *paye;
    } cases[] = {
        {"a year at a band's start", "Jaarliks", "275183.10", "95182.10", "35600.35"},
        {"a month less a pension", "Maandeliks", "18600.00", "1100.00", "3841.67"},
    };
    input.LBS = QStringLiteral("Geregistreer");
    input.accounts[14].Bel = 100;
    // Each pass overwrites the frequency, the salary and the pension, so nothing carries over from
    // the case before. 275 183.10 - 95 182.10 is exactly 180 001.00; a sum a fraction lower would
    // miss the band.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        input.BetaalPeriode = QString::fromLatin1(c.frequency);
        input.lineAmounts[0] = rands(c.salary);
        input.Bedrag[4] = rands(c.pension);
        EXPECT_EQ(calculateSingleEmployee(prompt, input)[0], rands(c.paye));
    }
}

TEST_F(SingleEmployee, UifBelowTheCeiling)
{
    input.WVF = QStringLiteral("Geregistreer");
    EXPECT_EQ(calculateSingleEmployee(prompt, input)[1], rands("100.00"));
}

TEST_F(SingleEmployee, UifStopsAtCeiling)
{
    input.WVF = QStringLiteral("Geregistreer");
    // 160 x 125.00 = 20 000.00 is over the ceiling, although the line amount still says 10 000.00.
    input.Uurtarief = rands("125.00");
    EXPECT_EQ(calculateSingleEmployee(prompt, input)[1], rands("177.12"));
}

// Line 1 at his normal hours and rate, a line that bears no UIF beside it and
// account 12's floor give the cent the pay run gives for the same pay.
TEST_F(SingleEmployee, UifIsThePayRunsCent)
{
    const struct {
        const char *name;
        const char *frequency;
        double hours;
        const char *rate;
        double percent;           // of each earning account
        double uifAccountPercent; // account 12's own, which the pay run does not read
        const char *housing;      // line 8, no UIF on it
        const char *floor;
        const char *uif;
    } cases[] = {
        {"1 % of 6 494.50", "Maandeliks", 1, "6494.50", 1, 1, "0.00", "0.00", "64.95"},
        {"a week's half cent", "Weekliks", 45, "16.2111", 1, 1, "0.00", "0.00", "7.30"},
        {"line 1 in whole cents as the pay sheet prices it", "Weekliks", 45, "16.2110", 1, 1,
         "0.00", "0.00", "7.30"},
        {"the monthly ceiling", "Maandeliks", 1, "17712.00", 1, 1, "0.00", "0.00", "177.12"},
        {"above the monthly ceiling", "Maandeliks", 1, "20000.00", 1, 1, "0.00", "0.00", "177.12"},
        {"above the weekly ceiling", "Weekliks", 45, "200.00", 1, 1, "0.00", "0.00", "40.87"},
        {"housing beside", "Maandeliks", 1, "17000.00", 1, 1, "5000.00", "0.00", "170.00"},
        {"0.9 % above the ceiling", "Maandeliks", 1, "20000.00", 0.9, 1, "0.00", "0.00", "159.41"},
        {"account 12 as seeded", "Maandeliks", 1, "6494.50", 1, 0, "0.00", "0.00", "64.95"},
        {"below the floor", "Maandeliks", 1, "1000.00", 1, 1, "0.00", "20.00", "20.00"},
    };
    input.WVF = QStringLiteral("Geregistreer");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        input.BetaalPeriode = QString::fromLatin1(c.frequency);
        input.Werksure = c.hours;
        input.Uurtarief = rands(c.rate);
        input.accounts[0].WVF = c.percent;
        input.accounts[11].WVF = c.uifAccountPercent;
        input.lineAmounts[7] = rands(c.housing);
        input.accounts[11].Vloer = rands(c.floor);
        EXPECT_EQ(calculateSingleEmployee(prompt, input)[1], rands(c.uif));
    }
}

TEST_F(SingleEmployee, UnionLineKeptBetweenFloorAndCeiling)
{
    input.Vakbond = QStringLiteral("Geregistreer");
    input.accounts[0].Vakb = 1;
    input.accounts[12].Vloer = rands("20.00");
    input.accounts[12].Plafon = rands("80.00");
    input.deductionResetModes[2] = 2;
    EXPECT_EQ(calculateSingleEmployee(prompt, input)[2], rands("80.00"));
    // 1 % is now 10.00, raised to the floor of 20.00. Hours and rate still make 10 000.00, so this
    // also shows that the union line reads the amount.
    input.lineAmounts[0] = rands("1000.00");
    EXPECT_EQ(calculateSingleEmployee(prompt, input)[2], rands("20.00"));
}

} // namespace
} // namespace velder
