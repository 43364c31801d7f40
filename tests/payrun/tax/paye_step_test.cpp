// The PAYE step: the taxable amount with its retirement limit and medical rule,
// the private exchange with the tax tables, and where the tax goes.
#include "payrun/tax/paye_step.h"
#include "platform/error.h"
#include "platform/taxtables/tax_exchange.h"
#include "platform/taxtables/tax_table.h"
#include "support/money_text.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace velder {
namespace {

// A pay-sheet line: account 1..10 an earning, 11..20 a deduction, with its SARS code.
struct Line {
    int account;
    const char *amount;
    const char *code;
};

constexpr int Overtime = 2;
constexpr int TravelAllowance = 3; // taxable at 80 %
constexpr int Bonus = 4;
constexpr int EmployerPension = 9;
constexpr int MedicalAid = 14;
constexpr int PensionFund = 15;
constexpr int ProvidentFund = 18;
constexpr int RetirementAnnuity = 20;

class PayeStep : public testing::Test {
protected:
    void SetUp() override
    {
        for (AccountSettings &account : accounts)
            account.taxablePercent = 100;
        accounts[TravelAllowance - 1].taxablePercent = 80;
        accounts[MedicalAid - 1].taxablePercent = 0;
        row.LBS = Geregistreer;
        row.A_Vas1 = 2;
    }

    void addLine(const Line &line)
    {
        const Money amount = rands(line.amount);
        const QString code = QString::fromLatin1(line.code);
        if (line.account <= 10) {
            row.lineAmounts[line.account - 1] = amount;
            row.earningCodes[line.account - 1] = code;
        } else {
            row.Bedrag[line.account - 11] = amount;
            row.Kode[line.account - 11] = code;
        }
    }

    Accounts accounts{};
    PayeRow row;
    PayeCompany company{40, 2027, QStringLiteral("Maandeliks"), QStringLiteral("R.S.A.")};
    TaxExchange exchange;
};

struct PayeCase {
    const char *name;
    int year;
    double age;
    const char *Bedrag1;
    const char *BelasbareBedr;
    std::vector<Line> lines;
    const char *BetaalPeriode = "Maandeliks";
};

// South Africa, monthly unless a case says otherwise; the medical credit is 752.00 wherever a 4005
// line is.
const PayeCase CalcPayeCases[] = {
    {"OwnPensionComesOff",
     2027,
     40,
     "1845.00",
     "18500.00",
     {{1, "20000.00", "3601"}, {PensionFund, "1500.00", "4001"}}},
    {"EmployerPensionIsTaxedAndComesOff",
     2027,
     40,
     "1845.00",
     "18500.00",
     {{1, "20000.00", "3601"},
      {EmployerPension, "1500.00", "3817"},
      {PensionFund, "1500.00", "4001"}}},
    // 10 000.00 contributed, 27.5 % of 20 000.00 comes off: 14 500.00
    {"ContributionsCappedAtTheirShareOfRemuneration",
     2027,
     40,
     "1125.00",
     "14500.00",
     {{1, "20000.00", "3601"},
      {ProvidentFund, "6000.00", "4003"},
      {RetirementAnnuity, "4000.00", "4006"}}},
    // 23 000.00 remuneration with the employer's provident 3 000.00; of 7 000.00
    // contributed 27.5 % of it, 6 325.00, comes off
    {"EmployerProvidentJoinsTheCap",
     2027,
     40,
     "1516.50",
     "16675.00",
     {{1, "20000.00", "3601"},
      {EmployerPension, "3000.00", "3825"},
      {PensionFund, "4000.00", "4001"}}},
    // 350 000 / 12 = 29 166.67 comes off, not 27.5 % (41 250.00)
    {"ContributionsCappedAtTheYearsCap",
     2026,
     40,
     "39732.00",
     "120833.33",
     {{1, "150000.00", "3601"}, {PensionFund, "50000.00", "4001"}}},
    // 135.00 of tax, 752.00 of credit
    {"MedicalCreditTakesTheTaxToZeroOnly",
     2027,
     40,
     "0.00",
     "9000.00",
     {{1, "9000.00", "3601"}, {MedicalAid, "2000.00", "4005"}}},
    {"MedicalCreditAt64",
     2027,
     64,
     "1363.00",
     "20000.00",
     {{1, "20000.00", "3601"}, {MedicalAid, "2000.00", "4005"}}},
    // 1 301.25 with the secondary rebate, less the credit; nothing deducted
    {"MedicalCreditAt66",
     2027,
     66,
     "549.25",
     "20000.00",
     {{1, "20000.00", "3601"}, {MedicalAid, "2000.00", "4005"}}},
    // 80 % of the travel allowance makes 24 691.662 of remuneration; its 27.5 %,
    // 6 790.20705, comes off whole: 17 901.45495, not the 17 901.46 of a share
    // held to four decimals first; 1 737.26 of tax
    {"LimitsShareComesOffUnrounded",
     2027,
     40,
     "1737.26",
     "17901.45",
     {{1, "20000.00", "3601"},
      {Overtime, "1234.67", "3607"},
      {TravelAllowance, "4321.24", "3701"},
      {PensionFund, "2500.00", "4001"},
      {RetirementAnnuity, "5000.00", "4006"}}},
    {"OtherDeductionsComeOffInFull",
     2027,
     40,
     "1755.00",
     "18000.00",
     {{1, "20000.00", "3601"}, {16, "2000.00", ""}}},
};

class PayeCases : public PayeStep, public testing::WithParamInterface<PayeCase> {};

TEST_P(PayeCases, GiveTheTaxAndTheTaxableAmount)
{
    const PayeCase &c = GetParam();
    for (const Line &line : c.lines)
        addLine(line);
    row.Medcapped = rands("752.00");
    company.year = c.year;
    company.age = c.age;
    company.BetaalPeriode = QString::fromLatin1(c.BetaalPeriode);
    const PayeResult result = calcPaye(row, accounts, company, exchange);
    EXPECT_EQ(result.Bedrag1, rands(c.Bedrag1));
    EXPECT_EQ(result.BelasbareBedr, rands(c.BelasbareBedr));
}

// A bonus is taxed as N(A + X) - N(A) beside the annual equivalent A of the
// regular pay, not annualised with it; the regular month keeps its tax.
const PayeCase AnnualPaymentCases[] = {
    // G21 pp33-34, 2027: 4 161.00 for the month and 53 780 - 49 932 = 3 848.00 on the bonus
    {"G21BonusInOctober",
     2027,
     40,
     "8009.00",
     "42800.00",
     {{1, "28000.00", "3601"}, {Bonus, "14800.00", "3605"}}},
    {"G21OctoberWithoutTheBonus", 2027, 40, "4161.00", "28000.00", {{1, "28000.00", "3601"}}},
    // G20 par. 12, 2026: 4 263.08 for the month and 55 005 - 51 157 = 3 848.00 on the bonus
    {"G20Bonus",
     2026,
     40,
     "8111.08",
     "42800.00",
     {{1, "28000.00", "3601"}, {Bonus, "14800.00", "3605"}}},
    {"ForeignServiceBonus",
     2027,
     40,
     "8009.00",
     "42800.00",
     {{1, "28000.00", "3601"}, {Bonus, "14800.00", "3655"}}},
    // 78 000 a year with the bonus 81 000, both below the threshold of 99 000
    {"WeeklyBelowTheThresholdWithABonus",
     2027,
     40,
     "0.00",
     "4500.00",
     {{1, "1500.00", "3601"}, {Bonus, "3000.00", "3605"}},
     "Weekliks"},
    // the credit of 752.00 takes the month's 135.00 to 0.00 and leaves the
    // bonus's 4 284 - 1 620 = 2 664.00 whole
    {"BonusBesideAMedicalCredit",
     2027,
     40,
     "2664.00",
     "23800.00",
     {{1, "9000.00", "3601"}, {MedicalAid, "2000.00", "4005"}, {Bonus, "14800.00", "3605"}}},
};

// The retirement limit is taken on the regular pay; a bonus allows a further
// 27.5 % of itself once, e, within the year's contributions not yet deducted
// and the year's cap: N(A + X - e) - N(A).
const PayeCase RetirementLimitBesideABonusCases[] = {
    // 8 250.00 of 12 000.00 a month, A = 261 000: 30 432 / 12 = 2 536.00; e = 5 500
    // (45 000 of the year's contributions left): 34 202 - 30 432 = 3 770.00
    {"MonthlyBonusWidensTheLimitOnce",
     2027,
     40,
     "6306.00",
     "36250.00",
     {{1, "30000.00", "3601"}, {PensionFund, "12000.00", "4001"}, {Bonus, "20000.00", "3605"}}},
    // 7 428.83 of 10 320.29 a fortnight, A = 509 212.39, rebates 27 585:
    // 91 507.84 / 26 = 3 519.53; e = 9 093.98: 99 089.47 - 91 507.84 = 7 581.63
    {"FortnightlyAt70",
     2027,
     70,
     "11101.16",
     "43560.12",
     {{1, "27013.92", "3601"}, {PensionFund, "10320.29", "4001"}, {Bonus, "33069.00", "3605"}},
     "Twee Weekliks"},
    // 250.00 a month over the limit, 3 000 a year: e = 3 000, 34 852 - 30 432 = 4 420.00
    {"FurtherDeductionWithinTheContributionsLeft",
     2027,
     40,
     "6956.00",
     "38750.00",
     {{1, "30000.00", "3601"}, {PensionFund, "8500.00", "4001"}, {Bonus, "20000.00", "3605"}}},
    // 27 500.00 a month, 330 000 a year, leaves 20 000 of the cap: A = 870 000,
    // 238 984 / 12 = 19 915.33; 271 784 - 238 984 = 32 800.00
    {"FurtherDeductionWithinTheYearsCap",
     2026,
     40,
     "52715.33",
     "152500.00",
     {{1, "100000.00", "3601"}, {PensionFund, "40000.00", "4001"}, {Bonus, "100000.00", "3605"}}},
    // 350 000 / 365 a day takes the whole cap, leaving nothing off the bonus:
    // 5 000 - 958.90411 + 10 000 = 14 041.09589; a day's cap held to four
    // decimals would leave 0.0035 of it to come off as well.  A = 1 475 000:
    // 483 043 / 365 = 1 323.41 a day, 41 % of the bonus 4 100.00
    {"DailyRegularPayTakesTheWholeCap",
     2027,
     40,
     "5423.41",
     "14041.10",
     {{1, "5000.00", "3601"}, {PensionFund, "1500.00", "4001"}, {Bonus, "10000.00", "3605"}},
     "Daagliks"},
};

INSTANTIATE_TEST_SUITE_P(SouthAfricaMonthly, PayeCases, testing::ValuesIn(CalcPayeCases),
                         [](const auto &info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(AnnualPayments, PayeCases, testing::ValuesIn(AnnualPaymentCases),
                         [](const auto &info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(RetirementLimitBesideABonus, PayeCases,
                         testing::ValuesIn(RetirementLimitBesideABonusCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PayeStep, BeforeTheTaxYear2013MedicalContributionsCameOffFrom65)
{
    addLine({1, "20000.00", "3601"});
    addLine({MedicalAid, "2000.00", "4005"});
    row.Medcapped = rands("752.00");
    const struct {
        int year;
        double age;
        double T;
        const char *C;
    } cases[] = {
        {2012, 66, 18000, "0.00"},   // the whole amount, whatever its percentage
        {2012, 64, 20000, "752.00"}, // the credit
        {2013, 66, 20000, "752.00"},
    };
    for (const auto &c : cases) {
        const TaxableAmount taxable = taxableAmount(row, accounts, {c.age, c.year, 12, {}});
        EXPECT_DOUBLE_EQ(taxable.T, c.T) << c.year << " at " << c.age;
        EXPECT_EQ(taxable.C, rands(c.C)) << c.year << " at " << c.age;
    }
}

TEST_F(PayeStep, WithoutAYearsLimitContributionsComeOffInFull)
{
    addLine({1, "20000.00", "3601"});
    addLine({PensionFund, "10000.00", "4001"});
    EXPECT_DOUBLE_EQ(taxableAmount(row, accounts, {40, 2027, 12, {}}).T, 10000);
}

TEST_F(PayeStep, RegisteredWithoutFormulaKeepsLineOne)
{
    addLine({1, "20000.00", "3601"});
    row.A_Vas1 = 0;
    const PayeResult result = calcPaye(row, accounts, company, exchange);
    EXPECT_FALSE(result.Bedrag1.has_value());
    EXPECT_EQ(result.BelasbareBedr, Money());
}

TEST_F(PayeStep, NotRegisteredByFormulaZeroesLineOne)
{
    addLine({1, "20000.00", "3601"});
    row.LBS = QStringLiteral("Nie geregistreer");
    const PayeResult result = calcPaye(row, accounts, company, exchange);
    EXPECT_EQ(result.Bedrag1, Money());
    EXPECT_EQ(result.BelasbareBedr, rands("20000.00"));
    row.A_Vas1 = 0;
    EXPECT_FALSE(calcPaye(row, accounts, company, exchange).Bedrag1.has_value());
}

TEST_F(PayeStep, UnknownFrequencyAsksWithZeroPeriodsAndStops)
{
    addLine({1, "20000.00", "3601"});
    company.BetaalPeriode = QStringLiteral("Maandeliks ");
    try {
        calcPaye(row, accounts, company, exchange);
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), NoPeriodsPerYear);
    }
}

TEST_F(PayeStep, AnyOtherTableNameAsksNamibia)
{
    addLine({1, "20000.00", "3601"});
    company.year = 2025;
    company.BelastingTabelle = QStringLiteral("Botswana");
    // 240 000 a year by the Namibian bands: 9 000 + 25 % of 90 000 = 31 500.
    EXPECT_EQ(calcPaye(row, accounts, company, exchange).Bedrag1, rands("2625.00"));
}

TEST_F(PayeStep, AYearWithoutTablesStopsWithItsName)
{
    addLine({1, "20000.00", "3601"});
    company.year = 2021; // before the first table; a later year is taxed with the last
    try {
        calcPaye(row, accounts, company, exchange);
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), u"No tax tables for South Africa 2021");
    }
}

TEST_F(PayeStep, TheExchangeLeavesNothingInTheCurrentDirectory)
{
    addLine({1, "20000.00", "3601"});
    const QString previous = QDir::currentPath();
    const QTemporaryDir current;
    QDir::setCurrent(current.path());
    EXPECT_EQ(calcPaye(row, accounts, company, exchange).Bedrag1, rands("2115.00"));
    QDir::setCurrent(previous);
    EXPECT_TRUE(QDir(current.path()).isEmpty());
}

// Each thread is a payroll of its own, asking again and again at the same
// time as the other; a shared pair of files would hand one the other's tax.
TEST(PayeAtTheSameMoment, EachPayrollGetsItsOwnTax)
{
    struct Payroll {
        const char *salary;
        const char *tax;
        int wrong = 0;
    };
    Payroll payrolls[] = {{"20000.00", "2115.00"}, {"28000.00", "4161.00"}};
    Accounts accounts{};
    for (AccountSettings &account : accounts)
        account.taxablePercent = 100;
    const PayeCompany company{40, 2027, QStringLiteral("Maandeliks"), QStringLiteral("R.S.A.")};
    std::vector<std::thread> threads;
    for (Payroll &payroll : payrolls) {
        threads.emplace_back([&payroll, &accounts, &company] {
            PayeRow row;
            row.lineAmounts[0] = rands(payroll.salary);
            row.LBS = Geregistreer;
            row.A_Vas1 = 2;
            TaxExchange exchange;
            for (int run = 0; run < 100; ++run)
                if (calcPaye(row, accounts, company, exchange).Bedrag1 != rands(payroll.tax))
                    ++payroll.wrong;
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    for (const Payroll &payroll : payrolls)
        EXPECT_EQ(payroll.wrong, 0) << payroll.salary;
}

class PayeOnThePaySheet : public testing::Test {
protected:
    void SetUp() override
    {
        for (AccountSettings &account : accounts)
            account.taxablePercent = 100;
        accounts[10].taxablePercent = 0; // PAYE itself is not taxable
        paySheet.open();
        paySheet.append();
        paySheet.field("Nommer").setInteger(1);
        paySheet.field("Hoev1").setFloat(1);
        paySheet.field("Tarief1").setMoney(rands("20000.00"));
        paySheet.field("Bedrag1").setMoney(rands("99.00"));
        paySheet.field("LBS").setString(Geregistreer);
        paySheet.field("A_Vas1").setInteger(2);
        paySheet.post();
    }

    PayrollFixture fixture;
    Table &paySheet = fixture.data->paySheet;
    Accounts accounts{};
    const PayeCompany company{40, 2027, QStringLiteral("Maandeliks"), QStringLiteral("R.S.A.")};
    TaxExchange exchange;
};

TEST_F(PayeOnThePaySheet, TaxGoesToLineOneAndTheTaxableAmountIsKept)
{
    storePayeResult(paySheet, calcPaye(payeRowFrom(paySheet), accounts, company, exchange));
    EXPECT_EQ(paySheet.field("Bedrag1").asMoney(), rands("2115.00"));
    EXPECT_EQ(paySheet.field("BelasbareBedr").asMoney(), rands("20000.00"));
}

TEST_F(PayeOnThePaySheet, EarningAndDeductionCodesComeFromThePaySheet)
{
    paySheet.edit();
    paySheet.field("Hoev9").setFloat(1);
    paySheet.field("Tarief9").setMoney(rands("1500.00"));
    paySheet.field("Kode09").setString(QStringLiteral("3817"));
    paySheet.field("Bedrag5").setMoney(rands("1500.00"));
    paySheet.field("Kode15").setString(QStringLiteral("4001"));
    paySheet.post();
    storePayeResult(paySheet, calcPaye(payeRowFrom(paySheet), accounts, company, exchange));
    EXPECT_EQ(paySheet.field("Bedrag1").asMoney(), rands("1845.00"));
    EXPECT_EQ(paySheet.field("BelasbareBedr").asMoney(), rands("18500.00"));
}

TEST_F(PayeOnThePaySheet, AYearWithoutTablesLeavesThePaySheetUnchanged)
{
    // before the first table; a later year is taxed with the last
    const PayeCompany earlier{40, 2021, QStringLiteral("Maandeliks"), QStringLiteral("R.S.A.")};
    EXPECT_THROW(
        storePayeResult(paySheet, calcPaye(payeRowFrom(paySheet), accounts, earlier, exchange)),
        Error);
    EXPECT_EQ(paySheet.field("Bedrag1").asMoney(), rands("99.00"));
    EXPECT_TRUE(paySheet.field("BelasbareBedr").isNull());
}

} // namespace
} // namespace velder
