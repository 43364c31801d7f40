// The per-employee steps of the pay run over one pay sheet's values: UIF and
// the formula deductions, PAYE, SDL, the bonus, leave earned, ETI hours, the
// rounding of the net pay and of the deduction lines.
#include "core/account_roles.h"
#include "payrun/processing/processing_steps.h"
#include "payrun/tax/single_employee_tax.h"
#include "platform/error.h"
#include "platform/taxtables/tax_exchange.h"
#include "setup/payrules/line_one_pay.h"
#include "support/money_text.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>
#include <random>
#include <tuple>
#include <vector>

namespace velder {
namespace {

constexpr int PensionAccount = 15;
constexpr int RetirementAnnuityAccount = 20;

// Counts the steps of each bar.
class CountingProgress : public ProcessingProgress {
public:
    void reset(ProcessingBar bar, int) override { steps[int(bar)] = 0; }
    void step(ProcessingBar bar) override { ++steps[int(bar)]; }
    std::array<int, ProcessingBarCount> steps{};
};

// A monthly payroll of the tax year 2027 whose earning accounts pay 1 % UIF
// of their lines up to the ceiling of R17 712 a month; every line is paid in money.
class ProcessingSteps : public testing::Test {
protected:
    ProcessingSteps()
    {
        run.company = {0, 2027, QStringLiteral("Maandeliks"), QStringLiteral("R.S.A.")};
        run.taxExchange = &exchange;
        run.paySheet.paidInMoney.fill(true);
        for (int line = 0; line < 10; ++line)
            run.accounts[line].WVF = 1;
        run.accounts[AccountRole::Uif - 1].Plafon = rands("17712.00");
        run.options.leaveBalances = false;
        row.WVF = Geregistreer;
    }

    // Earning line 1 of the given amount.
    void earn(const char *amount)
    {
        row.sheet.Hoev[0] = 1;
        row.sheet.Tarief[0] = rands(amount);
    }

    void process() { processRow(row, run, progress); }

    TaxExchange exchange;
    RunContext run;
    ProcessRow row;
    CountingProgress progress;
};

TEST(RoundLineCents, RoundsTheExactHalfToEven)
{
    const struct {
        const char *amount;
        const char *cents;
    } cases[] = {{"0.125", "0.12"}, {"0.375", "0.38"}, {"10.005", "10.00"}, {"-0.375", "-0.38"}};
    for (const auto &c : cases)
        EXPECT_EQ(roundLineCents(rands(c.amount)), rands(c.cents)) << c.amount;
}

struct UifCase {
    const char *name;
    const char *frequency;
    const char *gross;
    const char *status; // the pay sheet's WVF
    int A_Vas2;
    const char *floor;
    const char *typed; // Bedrag2 before the run
    const char *Bedrag2;
};

TEST_F(ProcessingSteps, UifStopsAtThePeriodsCeilingAndFloor)
{
    const UifCase cases[] = {
        // 17712.00 x 3/13 = 4087.38 a week: the cap is 40.8738, 40.87 once rounded
        {"WeeklyCapAtPeriodCeiling", "Weekliks", "4087.38", "Geregistreer", 2, "0", "0", "40.87"},
        {"WeeklyBelowTheCap", "Weekliks", "1250.00", "Geregistreer", 2, "0", "0", "12.50"},
        {"WeeklyAboveTheCap", "Weekliks", "5000.00", "Geregistreer", 2, "0", "0", "40.87"},
        {"MonthlyAboveTheCeiling", "Maandeliks", "20000.00", "Geregistreer", 2, "0", "0", "177.12"},
        {"MonthlyAtTheCeiling", "Maandeliks", "17712.00", "Geregistreer", 2, "0", "0", "177.12"},
        {"MonthlyJustBelowTheCeiling", "Maandeliks", "17711.99", "Geregistreer", 2, "0", "0",
         "177.12"},
        // 1 % of 6494.50 is 64.945 exactly, half a cent that rounds up
        {"MonthlyHalfACentRoundsUp", "Maandeliks", "6494.50", "Geregistreer", 2, "0", "0", "64.95"},
        {"WeeklyHalfACentRoundsUp", "Weekliks", "1000.50", "Geregistreer", 2, "0", "0", "10.01"},
        {"RaisedToTheFloor", "Maandeliks", "300.00", "Geregistreer", 2, "5.00", "0", "5.00"},
        {"NoPayNoFloor", "Maandeliks", "0", "Geregistreer", 2, "5.00", "33.00", "0.00"},
        {"NotRegisteredByFormula", "Maandeliks", "5000.00", "Ongeregistreer", 2, "0", "33.00",
         "0.00"},
        {"NotRegisteredTypedStays", "Maandeliks", "5000.00", "Ongeregistreer", 1, "0", "33.00",
         "33.00"},
    };
    run.options.uifAndFormulas = true;
    for (const UifCase &c : cases) {
        run.company.BetaalPeriode = QString::fromLatin1(c.frequency);
        run.accounts[AccountRole::Uif - 1].Vloer = rands(c.floor);
        row = {};
        earn(c.gross);
        row.WVF = QString::fromLatin1(c.status);
        row.deductionResetModes[1] = c.A_Vas2;
        row.sheet.Bedrag[1] = rands(c.typed);
        process();
        EXPECT_EQ(row.sheet.Bedrag[1], rands(c.Bedrag2)) << c.name;
    }
}

// Namibia's social security: 0.9 % each side of the basic wage, deemed
// between a floor and a ceiling that account 12 holds as the law gave them
// (N$300 / N$9 000 a month from 1 March 2013, N$500 / N$11 000 from 1 March
// 2025): the floor as its least contribution, the ceiling as earnings.
TEST_F(ProcessingSteps, NamibianSocialSecurityStaysBetweenTheDeemedWages)
{
    const struct {
        const char *name;
        const char *floor;
        const char *ceiling;
        const char *wage;
        const char *housing; // in kind, no contribution
        const char *Bedrag2;
    } cases[] = {
        {"2025BelowTheFloor", "4.50", "11000.00", "400.00", "0", "4.50"},
        {"2025Between", "4.50", "11000.00", "5000.00", "0", "45.00"},
        {"2025HalfACentRoundsUp", "4.50", "11000.00", "5005.00", "0", "45.05"}, // 45.045
        {"2025AtTheCeiling", "4.50", "11000.00", "11000.00", "0", "99.00"},
        {"2025AboveTheCeiling", "4.50", "11000.00", "20000.00", "0", "99.00"},
        {"2025HousingLeftOut", "4.50", "11000.00", "10000.00", "3000.00", "90.00"},
        {"2025AboveWithHousing", "4.50", "11000.00", "20000.00", "3000.00", "99.00"},
        {"2013BelowTheFloor", "2.70", "9000.00", "200.00", "0", "2.70"},
        {"2013Between", "2.70", "9000.00", "5000.00", "0", "45.00"},
        {"2013AboveTheCeiling", "2.70", "9000.00", "20000.00", "0", "81.00"},
    };
    constexpr int HousingLine = 7;
    run.options.uifAndFormulas = true;
    for (int line = 0; line < 10; ++line)
        run.accounts[line].WVF = line == HousingLine ? 0 : 0.9;
    for (const auto &c : cases) {
        run.accounts[AccountRole::Uif - 1].Vloer = rands(c.floor);
        run.accounts[AccountRole::Uif - 1].Plafon = rands(c.ceiling);
        row = {};
        row.WVF = Geregistreer;
        row.deductionResetModes[1] = 2;
        earn(c.wage);
        row.sheet.Hoev[HousingLine] = 1;
        row.sheet.Tarief[HousingLine] = rands(c.housing);
        process();
        EXPECT_EQ(row.sheet.Bedrag[1], rands(c.Bedrag2)) << c.name;
    }
}

struct FormulaCase {
    const char *name;
    const char *gross;
    const char *Vakbond;
    int A_Vas5;
    const char *ceiling;
    const char *Bedrag5;
};

// 5 % of earning line 1 goes to the pension fund (account 15, deduction line 5),
// between a floor of 50.00 and the case's ceiling.
TEST_F(ProcessingSteps, FormulaDeductionsStayBetweenFloorAndCeiling)
{
    const FormulaCase cases[] = {
        {"Within", "2000.00", "Geregistreer", 2, "300.00", "100.00"},
        {"RaisedToTheFloor", "600.00", "Geregistreer", 2, "300.00", "50.00"},
        {"CutToTheCeiling", "10000.00", "Geregistreer", 2, "300.00", "300.00"},
        {"NoCeilingNeverWritten", "2000.00", "Geregistreer", 2, "0", "12.00"},
        {"TypedLineKept", "2000.00", "Geregistreer", 1, "300.00", "12.00"},
        {"NotInTheUnionUnchanged", "2000.00", "Ongeregistreer", 2, "300.00", "12.00"},
    };
    run.options.uifAndFormulas = true;
    run.accounts[0].deductionPercentages[PensionAccount - 14] = 5;
    run.accounts[PensionAccount - 1].Vloer = rands("50.00");
    for (const FormulaCase &c : cases) {
        run.accounts[PensionAccount - 1].Plafon = rands(c.ceiling);
        row = {};
        earn(c.gross);
        row.Vakbond = QString::fromLatin1(c.Vakbond);
        row.deductionResetModes[4] = c.A_Vas5;
        row.sheet.Bedrag[4] = rands("12.00");
        process();
        EXPECT_EQ(row.sheet.Bedrag[4], rands(c.Bedrag5)) << c.name;
    }
}

TEST_F(ProcessingSteps, UnionDeductionComesFromTheUnionPercentage)
{
    run.options.uifAndFormulas = true;
    run.accounts[0].Vakb = 2;
    run.accounts[AccountRole::Union - 1].Plafon = rands("100.00");
    earn("2000.00");
    row.Vakbond = Geregistreer;
    row.deductionResetModes[2] = 2;
    process();
    EXPECT_EQ(row.sheet.Bedrag[2], rands("40.00"));
}

// The template's UIF percentage of 1 on an earning account is 1 % of the line
// here, while the single-employee calculation counts the line whole against
// account 12's rate of 1 %: both come to the same UIF.
TEST_F(ProcessingSteps, UifAgreesWithTheSingleEmployeeCalculation)
{
    const struct {
        const char *overtime;
        const char *sunday;
        const char *uif;
    } cases[] = {{"9000.00", "3500.40", "125.00"}, {"15000.00", "5000.00", "177.12"}};
    run.options.uifAndFormulas = true;
    run.accounts[AccountRole::Uif - 1].WVF = 1;
    for (const auto &c : cases) {
        SingleTaxInput input;
        input.WVF = Geregistreer;
        input.BetaalPeriode = QStringLiteral("Maandeliks");
        input.accounts = run.accounts;
        input.lineAmounts[1] = rands(c.overtime);
        input.lineAmounts[2] = rands(c.sunday);
        ScriptedPrompt prompt;
        const Money single = calculateSingleEmployee(prompt, input)[1].value();

        row = {};
        row.WVF = Geregistreer;
        row.sheet.Hoev[1] = 1;
        row.sheet.Tarief[1] = rands(c.overtime);
        row.sheet.Hoev[2] = 1;
        row.sheet.Tarief[2] = rands(c.sunday);
        process();
        EXPECT_EQ(row.sheet.Bedrag[1], rands(c.uif)) << c.overtime;
        EXPECT_EQ(single, rands(c.uif)) << c.overtime;
    }
}

// The employee's UIF worked out apart, in whole cents: each line at its
// percentage, scaled to the ceiling above it, rounded half up, never more
// than 1 % of the ceiling.
struct UifLines {
    std::array<qint64, 3> cents{}; // earning lines 2 to 4
    std::array<int, 3> percent{};
};

qint64 expectedUifCents(const UifLines &lines, qint64 ceilingCents)
{
    qint64 hundredths = 0; // of a cent
    qint64 subject = 0;
    for (std::size_t line = 0; line < lines.cents.size(); ++line) {
        hundredths += lines.cents[line] * lines.percent[line];
        if (lines.percent[line] > 0)
            subject += lines.cents[line];
    }
    qint64 numerator = hundredths;
    qint64 denominator = 100;
    if (hundredths > 0 && subject >= ceilingCents) {
        numerator *= ceilingCents;
        denominator *= subject;
    }
    const qint64 rounded = (2 * numerator + denominator) / (2 * denominator);
    return std::min(rounded, (ceilingCents + 50) / 100);
}

// Earning lines at 0, 1 and 2 % under the ceilings the law has set (R14 872
// and R17 712 a month): the pay run and the single-employee calculation both
// give the cent worked out apart, 2 % included (R130 071.36 at 2 % is still
// R177.12).
TEST_F(ProcessingSteps, UifAtAnyPercentageIsAtMostAHundredthOfTheCeiling)
{
    struct Case {
        qint64 ceilingCents;
        UifLines lines;
        qint64 uifCents;
    };
    std::vector<Case> cases = {
        {1771200, {{13007136, 0, 0}, {2, 0, 0}}, 17712},
        {1771200, {{1771200, 0, 0}, {1, 0, 0}}, 17712},
        {1771200, {{1000000, 0, 0}, {2, 0, 0}}, 17712}, // 200.00 below the ceiling
        {1771200, {{500000, 0, 0}, {2, 0, 0}}, 10000},
        {1487200, {{2000000, 0, 0}, {1, 0, 0}}, 14872},
        {1487200, {{1000000, 0, 0}, {2, 0, 0}}, 14872},
        {1771200, {{1000000, 1000000, 0}, {1, 0, 0}}, 10000}, // a line without UIF
    };
    for (const Case &c : cases)
        EXPECT_EQ(expectedUifCents(c.lines, c.ceilingCents), c.uifCents) << c.lines.cents[0];
    std::mt19937 random(20260601);
    std::uniform_int_distribution<qint64> cents(0, 6000000);
    std::uniform_int_distribution<int> percent(0, 2);
    for (int drawn = 0; drawn < 300; ++drawn) {
        Case c{drawn % 2 ? 1771200 : 1487200, {}, 0};
        for (std::size_t line = 0; line < c.lines.cents.size(); ++line) {
            c.lines.cents[line] = cents(random);
            c.lines.percent[line] = percent(random);
        }
        c.uifCents = expectedUifCents(c.lines, c.ceilingCents);
        cases.push_back(c);
    }
    run.options.uifAndFormulas = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.ceilingCents << ": " << c.lines.cents[0] << " at " << c.lines.percent[0]
                     << ", " << c.lines.cents[1] << " at " << c.lines.percent[1] << ", "
                     << c.lines.cents[2] << " at " << c.lines.percent[2]);
        run.accounts[AccountRole::Uif - 1].Plafon = Money::fromCents(c.ceilingCents);
        SingleTaxInput input;
        input.WVF = Geregistreer;
        input.BetaalPeriode = QStringLiteral("Maandeliks");
        row = {};
        row.WVF = Geregistreer;
        row.deductionResetModes[1] = 2;
        for (std::size_t line = 0; line < c.lines.cents.size(); ++line) {
            run.accounts[line + 1].WVF = c.lines.percent[line];
            input.lineAmounts[line + 1] = Money::fromCents(c.lines.cents[line]);
            row.sheet.Hoev[line + 1] = 1;
            row.sheet.Tarief[line + 1] = Money::fromCents(c.lines.cents[line]);
        }
        input.accounts = run.accounts;
        process();
        ScriptedPrompt prompt;
        EXPECT_EQ(row.sheet.Bedrag[1], Money::fromCents(c.uifCents));
        EXPECT_EQ(calculateSingleEmployee(prompt, input)[1], Money::fromCents(c.uifCents));
    }
}

struct RunPayeCase {
    const char *name;
    double age;
    int A_Vas1;
    const char *Bedrag1;
    const char *BelasbareBedr;
};

// The published monthly example: salary 18 600.00, pension 775.00 and a
// retirement annuity 325.00 off the taxable amount, a medical aid of 1 500.00
// giving the credit of 752.00 off the tax of 1 665.00 (851.25 at 66).
TEST_F(ProcessingSteps, PayeOfThePublishedMonthlyExample)
{
    const RunPayeCase cases[] = {
        {"Age40", 40, 2, "913.00", "17500.00"},
        {"Age66CreditStillApplies", 66, 2, "99.25", "17500.00"},
        {"TypedPayeKept", 40, 1, "500.00", "0.00"},
    };
    run.options.paye = true;
    for (int account : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, PensionAccount, RetirementAnnuityAccount})
        run.payeAccounts[account - 1].taxablePercent = 100;
    for (const RunPayeCase &c : cases) {
        row = {};
        row.LBS = Geregistreer;
        earn("18600.00");
        row.earningCodes[0] = QStringLiteral("3601");
        row.Kode[3] = QStringLiteral("4005");
        row.sheet.Bedrag[3] = rands("1500.00");
        row.Kode[4] = QStringLiteral("4001");
        row.sheet.Bedrag[4] = rands("775.00");
        row.Kode[9] = QStringLiteral("4006");
        row.sheet.Bedrag[9] = rands("325.00");
        row.Medcapped = rands("752.00");
        row.deductionResetModes[0] = c.A_Vas1;
        row.sheet.Bedrag[0] = rands("500.00");
        row.age = c.age;
        process();
        EXPECT_EQ(row.sheet.Bedrag[0], rands(c.Bedrag1)) << c.name;
        EXPECT_EQ(row.BelasbareBedr, rands(c.BelasbareBedr)) << c.name;
    }
}

TEST_F(ProcessingSteps, PayeWithoutTaxTablesForTheYearRaises)
{
    run.options.paye = true;
    run.company.year = 2021;
    earn("1000.00");
    try {
        process();
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), u"No tax tables for South Africa 2021");
    }
}

struct CountryPayeCase {
    const char *name;
    const char *tables;
    int year;
    const char *salary;
    const char *employerPension; // earning line 9, coded 3817, taxed as his pay
    const char *bonus;           // earning line 4, coded 3605
    const char *pension;         // his own, account 15
    const char *annuity;         // account 20
    const char *Bedrag1;
    const char *BelasbareBedr;
};

// Monthly PAYE under Namibia's and Eswatini's tables, age 40.  Namibia takes
// pension, provident and annuity contributions off up to N$40 000 a year
// (3 333.33 a month), Eswatini up to 15 % of the remuneration (10 % before
// the year that began 1 July 2024).  Every employee has a medical aid of
// 1 500.00 and a typed credit of 752.00, South Africa's, which neither gives.
TEST_F(ProcessingSteps, PayeUnderNamibiasAndEswatinisTables)
{
    const CountryPayeCase cases[] = {
        // 336 000 a year: 9 000 + 25 % of 186 000 = 55 500
        {"NamibiaWithinTheLimit", "Namibia", 2026, "30000", "0", "0", "2000", "0", "4625.00",
         "28000.00"},
        // 5 000.00 contributed, 3 333.33 off: 560 000 a year, 115 000 + 30 % of 10 000
        {"NamibiaAboveTheLimit", "Namibia", 2026, "50000", "0", "0", "3000", "2000", "9833.33",
         "46666.67"},
        // 488 000 a year: 59 000 + 28 % of 138 000 = 97 640
        {"NamibiaEmployersShareJoinsTheLimit", "Namibia", 2026, "40000", "4000", "0", "2000", "0",
         "8136.67", "40666.67"},
        // the bands before 1 March 2024: 115 000 + 30 % of 60 000 = 133 000
        {"NamibiaBefore2025", "Namibia", 2024, "50000", "0", "0", "3000", "2000", "11083.33",
         "46666.67"},
        // the regular months take the year's N$40 000, none is left for the bonus:
        // 51 500 / 12 and 59 000 - 51 500 = 7 500.00
        {"NamibiaBonusBesideAFullLimit", "Namibia", 2026, "30000", "0", "30000", "4000", "0",
         "11791.67", "56666.67"},
        // the reference's worked example: E150 000 a year, 32 500 - 8 200 = 24 300
        {"EswatiniWorkedExample", "Swaziland", 2026, "12500", "0", "0", "0", "0", "2025.00",
         "12500.00"},
        // 138 000 a year: 20 000 + 25 % of 38 000 - 8 200 = 21 300
        {"EswatiniWithinTheLimit", "Swaziland", 2026, "12500", "0", "0", "1000", "0", "1775.00",
         "11500.00"},
        // 3 000.00 of 4 000.00 off: 204 000 a year, 47 500 + 33 % of 4 000 - 8 200 = 40 620
        {"EswatiniAboveTheLimit", "Swaziland", 2026, "20000", "0", "0", "4000", "0", "3385.00",
         "17000.00"},
        // 10 %: 216 000 a year, 52 780 - 8 200 = 44 580
        {"EswatiniBeforeJuly2024", "Swaziland", 2024, "20000", "0", "0", "4000", "0", "3715.00",
         "18000.00"},
        // the bonus allows 15 % of itself, 3 000: 46 230 - 40 620 = 5 610.00 on it
        {"EswatiniBonusAllowsItsShare", "Swaziland", 2026, "20000", "0", "20000", "4000", "0",
         "8995.00", "34000.00"},
        // 48 000 a year: 9 600 - 8 200 = 1 400, no credit to take it to 0
        {"EswatiniLowPayKeepsItsTax", "Swaziland", 2026, "4000", "0", "0", "0", "0", "116.67",
         "4000.00"},
    };
    constexpr int BonusLine = 3;
    constexpr int EmployerPensionLine = 8;
    run.options.paye = true;
    for (int account : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, PensionAccount, RetirementAnnuityAccount})
        run.payeAccounts[account - 1].taxablePercent = 100;
    for (const CountryPayeCase &c : cases) {
        run.company.BelastingTabelle = QString::fromLatin1(c.tables);
        run.company.year = c.year;
        row = {};
        row.LBS = Geregistreer;
        row.age = 40;
        row.deductionResetModes[0] = 2;
        earn(c.salary);
        row.earningCodes[0] = QStringLiteral("3601");
        for (const auto &[line, amount, code] :
             {std::tuple{BonusLine, c.bonus, "3605"},
              std::tuple{EmployerPensionLine, c.employerPension, "3817"}}) {
            row.sheet.Hoev[line] = 1;
            row.sheet.Tarief[line] = rands(amount);
            row.earningCodes[line] = QString::fromLatin1(code);
        }
        for (const auto &[account, amount, code] :
             {std::tuple{14, "1500", "4005"}, std::tuple{PensionAccount, c.pension, "4001"},
              std::tuple{RetirementAnnuityAccount, c.annuity, "4006"}}) {
            row.Kode[account - 11] = QString::fromLatin1(code);
            row.sheet.Bedrag[account - 11] = rands(amount);
        }
        row.Medcapped = rands("752.00");
        process();
        EXPECT_EQ(row.sheet.Bedrag[0], rands(c.Bedrag1)) << c.name;
        EXPECT_EQ(row.BelasbareBedr, rands(c.BelasbareBedr)) << c.name;
    }
}

struct SdlCase {
    const char *name;
    const char *SkillsDev;
    const char *Betaal;
    const char *per;
    const char *travel; // earning line 2, taxable at 80 %
    bool pensionTicked;
    const char *SDLCalcTot;
    const char *SDLAmount;
};

// Earnings of 10 000.00 on line 1, a travel allowance on line 2 and a pension
// deduction of 500.00; the pay sheet held 1.00 and 2.00 before.
TEST_F(ProcessingSteps, SkillsLevyOfTheTickedAccounts)
{
    const SdlCase cases[] = {
        {"OnePercentOfTheEarnings", "Geregistreer", "Betaal", "1", "0", false, "10000.00",
         "100.00"},
        {"TravelAllowanceLeviedAt80Percent", "Geregistreer", "Betaal", "1", "2500.00", false,
         "12000.00", "120.00"},
        {"LevyRoundedToCents", "Geregistreer", "Betaal", "1", "1234.56", false, "10987.648",
         "109.88"},
        {"HalfACentRoundsUp", "Geregistreer", "Betaal", "1.5", "1.25", false, "10001.00", "150.02"},
        {"TickedDeductionComesOff", "Geregistreer", "Betaal", "1", "0", true, "9500.00", "95.00"},
        {"PercentNotANumber", "Geregistreer", "Betaal", "x", "0", false, "10000.00", "0.00"},
        {"NotRegisteredKeepsOldValues", "Ongeregistreer", "Betaal", "1", "0", false, "1.00",
         "2.00"},
        {"NotPaidKeepsOldValues", "Geregistreer", "Betaal nie", "1", "0", false, "1.00", "2.00"},
    };
    run.accounts[0].Bel = 100;
    run.accounts[1].Bel = 80;
    for (const SdlCase &c : cases) {
        run.sdlPercent = sdlPercentOf(QString::fromLatin1(c.per));
        run.options.sdlAccounts = {};
        std::fill_n(run.options.sdlAccounts.begin(), 10, true);
        run.options.sdlAccounts[PensionAccount - 1] = c.pensionTicked;
        row = {};
        earn("10000.00");
        row.sheet.Hoev[1] = 1;
        row.sheet.Tarief[1] = rands(c.travel);
        row.sheet.Bedrag[4] = rands("500.00");
        row.SkillsDev = QString::fromLatin1(c.SkillsDev);
        row.Betaal = QString::fromLatin1(c.Betaal);
        row.SDLCalcTot = rands("1.00");
        row.SDLAmount = rands("2.00");
        process();
        EXPECT_EQ(row.SDLCalcTot, rands(c.SDLCalcTot)) << c.name;
        EXPECT_EQ(row.SDLAmount, rands(c.SDLAmount)) << c.name;
    }
}

struct BonusCase {
    const char *name;
    BonusFormula formula;
    double Hoev1;
    bool payLater;
    bool ignoreFixed;
    double Hoev4;
    const char *Tarief4;
    const char *Bedr4;
    const char *Bedrag9;
    const char *ABeskr9;
};

// Minimum quantity 5, fixed amount 2.50 or 10 % of a rate of 200.00; before the
// run line 4 held 3 x 3.00 and deduction line 9 7.00 "Lening".
TEST_F(ProcessingSteps, AttendanceBonus)
{
    using enum BonusFormula;
    const BonusCase cases[] = {
        {"BelowTheMinimum", QuantityTimesFixedAmount, 4, false, false, 0, "3.00", "0.00", "7.00",
         "Lening"},
        {"BelowTheMinimumPayLater", QuantityTimesFixedAmount, 4, true, false, 0, "3.00", "0.00",
         "0.00", "Bonus Spaar"},
        {"FixedAmountPayLater", QuantityTimesFixedAmount, 6, true, false, 6, "2.50", "15.00",
         "15.00", "Bonus Spaar"},
        {"FixedAmountPaidNow", QuantityTimesFixedAmount, 6, false, false, 6, "2.50", "15.00",
         "0.00", "Lening"},
        {"PercentOfTheRate", QuantityTimesPercentOfRate, 6, false, false, 6, "20.00", "120.00",
         "0.00", "Lening"},
        {"FixedAmountIgnored", QuantityTimesFixedAmount, 6, false, true, 6, "3.00", "18.00", "0.00",
         "Lening"},
    };
    run.options.attendanceBonus = true;
    run.options.bonusMinimumQuantity = 5;
    run.options.bonusFixedAmount = rands("2.50");
    run.options.bonusPercentage = 10;
    for (const BonusCase &c : cases) {
        run.options.bonusFormula = c.formula;
        run.options.bonusPayLater = c.payLater;
        run.options.bonusIgnoreFixedAmount = c.ignoreFixed;
        row = {};
        row.sheet.Hoev[0] = c.Hoev1;
        row.sheet.Tarief[0] = rands("200.00");
        row.sheet.Hoev[3] = 3;
        row.sheet.Tarief[3] = rands("3.00");
        row.sheet.Bedrag[8] = rands("7.00");
        row.ABeskr9 = QStringLiteral("Lening");
        process();
        EXPECT_EQ(row.sheet.Hoev[3], c.Hoev4) << c.name;
        EXPECT_EQ(row.sheet.Tarief[3], rands(c.Tarief4)) << c.name;
        EXPECT_EQ(figuresOf(row, run).lineAmounts[3], rands(c.Bedr4)) << c.name;
        EXPECT_EQ(row.sheet.Bedrag[8], rands(c.Bedrag9)) << c.name;
        EXPECT_EQ(row.ABeskr9, QString::fromLatin1(c.ABeskr9)) << c.name;
    }
}

struct LeaveCase {
    const char *name;
    bool fromHours;
    bool toDays;
    const char *hoursPerDay;
    bool equalsIncrement;
    double Verlofink;
    double ownDay = 0; // the employee's own ordinary day; 0: none
    LineOnePay payroll = LineOnePay::Hour;
    double normalQuantity = 40; // Werksure, 1 for a period's wage
    double ownWeek = 0;         // Weekure; 0: none
};

// 170 hours worked on an hour account, one hour of leave for every 17; the
// employee's leave increment is 1.5.  Days are days of the day a day's wage
// pays for (the payroll's day of line 1, 8 hours, or his own), else of his
// own day where he has one, else of the day typed.
TEST_F(ProcessingSteps, LeaveEarned)
{
    constexpr LineOnePay Day = LineOnePay::Day;
    const LeaveCase cases[] = {
        {"OneHourForEvery17", true, false, "8", false, 10},
        {"TurnedIntoDays", true, true, "8", false, 1.25},
        {"TurnedIntoDaysOfHisOwnDay", true, true, "8", false, 2.5, 4},
        {"HisOwnDayLeavesHoursAsHours", true, false, "8", false, 10, 4},
        {"IncrementWinsOverHours", true, true, "8", true, 1.5},
        {"IncrementAlone", false, false, "8", true, 1.5},
        {"DayPaidInTheDayHisWagePaysForNotTheDayTyped", true, true, "9", false, 1.25, 0, Day},
        {"DayPaidInHisOwnDay", true, true, "9", false, 2.5, 4, Day},
        {"PeriodsWageInTheDayTyped", true, true, "10", false, 1, 0, Day, 1},
        // Four days of 9 hours and one of 4: five days of 8, as his attendance.
        {"PeriodsWageInTheDaysOfHisOwnWeek", true, true, "10", false, 1.25, 9, Day, 1, 40},
        // Five days of 8 hours and one of 5: six days of 7.5, never the Act's 9 of five days.
        {"PeriodsWageInTheSixDaysOfHisOwnWeek", true, true, "9", false, 10 / 7.5, 8, Day, 1, 45},
        // The same weeks paid by the hour count in the same days as a salary's.
        {"HourlyInTheDaysOfHisOwnWeek", true, true, "10", false, 1.25, 9, LineOnePay::Hour, 40, 40},
        {"HourlyInTheSixDaysOfHisOwnWeek", true, true, "9", false, 10 / 7.5, 8, LineOnePay::Hour,
         45, 45},
    };
    run.paySheet.hourAccounts[1] = true;
    run.lineOne = {.payroll = LineOnePay::Day, .hoursPerDay = 8};
    for (const LeaveCase &c : cases) {
        run.lineOne.payroll = c.payroll;
        run.options.leaveFromHours = c.fromHours;
        run.options.convertLeaveHoursToDays = c.toDays;
        run.options.leaveHoursPerDay = QString::fromLatin1(c.hoursPerDay);
        run.options.leaveEqualsIncrement = c.equalsIncrement;
        readLeaveInputs(run.options, run);
        row = {};
        row.sheet.Hoev[1] = 170;
        row.Verlofinkrement = 1.5;
        row.Dagure = c.ownDay;
        row.Werksure = c.normalQuantity;
        row.Weekure = c.ownWeek;
        setLeaveDays(run, LineOnePays(c.payroll, {{row.Nommer, row.lineOne()}}));
        process();
        EXPECT_EQ(row.TotUreGewerk, 170) << c.name;
        EXPECT_DOUBLE_EQ(row.Verlofink, c.Verlofink) << c.name;
    }
}

TEST(LeaveInputs, RefusedBeforeAnyRowUnlessANumber)
{
    const struct {
        const char *factor;
        const char *hoursPerDay;
        const char *message;
    } cases[] = {
        {"0", "8", "The leave factor must be a number other than 0, not '0'"},
        {"abc", "8", "The leave factor must be a number other than 0, not 'abc'"},
        {"17", "x",
         "\"Hours per day/period\" holds \"x\", which is no hours of a day: type a number above "
         "0 and at most 24. Nothing was written."},
        {"17", "0",
         "\"Hours per day/period\" holds \"0\", which is no hours of a day: type a number above "
         "0 and at most 24. Nothing was written."},
    };
    for (const auto &c : cases) {
        RunContext run;
        run.options.leaveFromHours = true;
        run.options.leaveFactor = QString::fromLatin1(c.factor);
        run.options.leaveHoursPerDay = QString::fromLatin1(c.hoursPerDay);
        try {
            readLeaveInputs(run.options, run);
            ADD_FAILURE() << c.factor << " accepted";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), QString::fromLatin1(c.message));
        }
    }
    RunContext run;
    run.options.leaveFromHours = true;
    run.options.leaveFactor = QStringLiteral("17.33333");
    run.options.leaveHoursPerDay = QStringLiteral("8.12345");
    readLeaveInputs(run.options, run);
    EXPECT_DOUBLE_EQ(run.leaveFactor, 17.3333);
    EXPECT_DOUBLE_EQ(run.leaveHoursPerDay, 8.12345);
}

TEST_F(ProcessingSteps, LeaveBalanceFromTheLeaveRows)
{
    run.options.leaveBalances = true;
    row.Verlofink = 1.25;
    row.sheet.BV = 1;
    row.leaveRows = {15, 3, 0, 1, 0, 0};
    process();
    EXPECT_EQ(row.masterLeave, (LeaveTotals{15, 3, 0, 1, 0, 0}));
    EXPECT_DOUBLE_EQ(row.Verlofbal, 12.25);
}

// Line 1's 2.5 count as hours, days of 9 hours or periods of 195 hours as the
// employee's wage is paid; line 2's 3 hours and the piecework's 4 as hours.
TEST_F(ProcessingSteps, EtiHours)
{
    const struct {
        const char *name;
        EtiHoursChoice choice;
        bool pieceworkTicked;
        double UreGewerk;
        LineOnePay payroll = LineOnePay::Day;
        double Werksure = 20;
    } cases[] = {
        {"DaysOfLineOneAndHoursOfLineTwo", EtiHoursChoice::FromAccounts, false, 25.5},
        {"HoursOfLineOnePaidByTheHour", EtiHoursChoice::FromAccounts, false, 5.5, LineOnePay::Hour},
        {"PeriodsOfAPeriodsWage", EtiHoursChoice::FromAccounts, false, 490.5, LineOnePay::Period,
         1},
        {"AnEmployeesPeriodWageInAPayrollPaidByTheHour", EtiHoursChoice::FromAccounts, false, 490.5,
         LineOnePay::Hour, 1},
        {"WithPieceworkHours", EtiHoursChoice::FromAccounts, true, 29.5},
        {"TheNumberTyped", EtiHoursChoice::FixedNumber, true, 160},
        {"Ignored", EtiHoursChoice::Ignore, true, 7},
    };
    run.options.etiAccounts[0] = true;
    run.options.etiAccounts[1] = true;
    run.options.etiHoursNumber = 160;
    for (const auto &c : cases) {
        run.options.etiChoice = c.choice;
        run.options.etiAccounts[10] = c.pieceworkTicked;
        run.lineOne = {c.payroll, 9, 195};
        row = {};
        row.Werksure = c.Werksure;
        row.sheet.Hoev[0] = 2.5;
        row.sheet.Hoev[1] = 3;
        row.sheet.Hoev[2] = 40;
        row.sheet.UreGewerk = 7;
        row.Verlofbegin = 4;
        process();
        EXPECT_DOUBLE_EQ(row.sheet.UreGewerk, c.UreGewerk) << c.name;
    }
}

// A net pay of 1 234.56 (5.00 of rounding before the run) rounded down to the
// rand leaves 0.56 on line 10; a rounding the company's unit does not give
// takes nothing off.
TEST_F(ProcessingSteps, RoundingDownTheNetPay)
{
    const struct {
        const char *unit;
        const char *Bedrag10;
        const char *Netto;
        const char *roundedNet; // empty: none
    } cases[] = {{"R1", "0.56", "1234.00", "1234.00"},
                 {"R5", "0.00", "1234.56", ""},
                 {"", "0.00", "1234.56", ""}};
    run.options.roundDownNet = true;
    run.paySheet.afronding1 = QStringLiteral("Na Onder");
    for (const auto &c : cases) {
        run.paySheet.afronding = QString::fromLatin1(c.unit);
        row = {};
        earn("1234.56");
        row.sheet.Bedrag[9] = rands("5.00");
        process();
        EXPECT_EQ(row.sheet.Bedrag[9], rands(c.Bedrag10)) << c.unit;
        const PaySheetFigures figures = figuresOf(row, run);
        EXPECT_EQ(figures.Netto, rands(c.Netto)) << c.unit;
        EXPECT_EQ(figures.roundedNet,
                  *c.roundedNet ? std::optional(rands(c.roundedNet)) : std::nullopt)
            << c.unit;
    }
}

TEST_F(ProcessingSteps, EachTickedStepStepsItsBar)
{
    run.options.attendanceBonus = true;
    run.options.uifAndFormulas = true;
    run.options.roundDownNet = true;
    run.options.leaveBalances = true;
    run.options.leaveEqualsIncrement = true;
    process();
    process();
    using enum ProcessingBar;
    const std::vector<std::pair<ProcessingBar, int>> expected = {
        {Bonus, 2},    {Sdl, 2},           {Uif, 2},        {Paye, 0},
        {Rounding, 2}, {LeaveBalances, 2}, {LeaveEarned, 2}};
    for (const auto &[bar, steps] : expected)
        EXPECT_EQ(progress.steps[int(bar)], steps) << int(bar);
}

} // namespace
} // namespace velder
