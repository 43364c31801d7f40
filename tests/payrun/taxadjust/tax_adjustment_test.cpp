// The tax adjustment over the tax year: SARS's published examples, which pay
// sheets it takes, its date errors and the stop for missing tax tables, all
// through the calculation over a payroll; the deduction rules of the taxable
// amount over the figures alone.
#include "payrun/taxadjust/tax_adjustment_support.h"

#include <gtest/gtest.h>
#include <tuple>

namespace velder {
namespace {

// Fills a payroll with service periods, history and pay sheet lines, runs adjustTax through
// adjust, and compares the resulting Bedrag1, the report's lines and the prompts. Tests that walk
// a table of cases over a payroll build a new AdjustmentPayroll for each case; the others use the
// one this fixture inherits. The rows must be in place before adjust is called, as it opens the
// views and calculates at once. The last two tests need no payroll and hand their figures straight
// to the calculation's functions.
class TaxAdjustment : public testing::Test, public AdjustmentPayroll {};

// G21 p9 and p10, statutory column, and a bonus beside part of a year: PAYE
// already in the history comes off.
struct PublishedExample {
    const char *name;
    // Both ends count: 1 to 12 is 360 days, 1 to 1 is 30.
    int firstPeriod, lastPeriod;
    QDate engaged;
    // Each amount is written to the history as a credit, while payeDeducted becomes a debit on
    // account 11 in lastPeriod.
    std::vector<std::tuple<int, int, const char *>> pay; // period, account, amount
    const char *payeDeducted;
    const char *Bedrag1;
    const char *reportLine = nullptr; // a line the report holds
};

constexpr int SalaryAccount = 1;
constexpr int BonusAccount = 4; // coded 3605 on the pay sheet

// Tax at the first two incomes is 18 percent less 17 820.00, the scale by which 240 000.00 gives
// 25 380.00. Seven months: 110 000.00 over 7 of 12 periods is 188 571.43 a year, taxed 16 122.86;
// 7 / 12 of that is 9 405.00, and the 9 000.00 deducted leaves 405.00. Fifteen days: 6 500.00 for
// half a period is 156 000.00 a year, taxed 10 260.00; 0.5 / 12 of that is 427.50.
const PublishedExample PublishedExamples[] = {
    {"SevenMonthsWorked",
     1,
     12,
     periodStart(6),
     {{6, SalaryAccount, "15000.00"},
      {7, SalaryAccount, "15000.00"},
      {8, SalaryAccount, "15000.00"},
      {9, SalaryAccount, "15000.00"},
      {10, SalaryAccount, "15000.00"},
      {11, SalaryAccount, "15000.00"},
      {12, SalaryAccount, "20000.00"}},
     "9000.00",
     "405.00"},
    {"FifteenOfThirtyDays",
     1,
     1,
     periodStart(1).addDays(15),
     {{1, SalaryAccount, "6500.00"}},
     "0.00",
     "427.50"},
    // Three months of 20 000.00 and a bonus of 30 000.00 in the last, PAYE
    // deducted as the pay run deducts it: 2 115.00 a month and 25 380 / 4 +
    // (32 772 - 25 380) = 13 737.00 for the three, nothing left to adjust.
    // Annualised with the pay the bonus would give 56 172 / 4 = 14 043.00.
    {"ThreeMonthsWithABonus",
     1,
     12,
     periodStart(10),
     {{10, SalaryAccount, "20000.00"},
      {11, SalaryAccount, "20000.00"},
      {12, SalaryAccount, "20000.00"},
      {12, BonusAccount, "30000.00"}},
     "13737.00",
     "0.00",
     "Jaarlikse betalings =    30000.00 Belasting op jaarlikse betalings =     7392.00"},
};

TEST(TaxAdjustmentCases, PreviousYearGivesTheStatutoryTax)
{
    for (const PublishedExample &example : PublishedExamples) {
        SCOPED_TRACE(example.name);
        // A new payroll for each example, as history rows left by the one before would add to the
        // year's pay.
        AdjustmentPayroll payroll;
        payroll.setCompany([&](Table &company) {
            company.field("BPeriode").setInteger(example.firstPeriod);
            company.field("EPeriode").setInteger(example.lastPeriod);
        });
        // Employees 2 and 5 get no service period here. A registered, paid employee without one
        // stops the whole run with a date error, so they are taken out of the choice.
        payroll.unregister(2);
        payroll.unregister(5);
        payroll.addService(1, example.engaged);
        for (const auto &[period, account, amount] : example.pay)
            payroll.addHistory(period, 1, account, "0", amount);
        payroll.addHistory(example.lastPeriod, 1, 11, example.payeDeducted, "0");
        // The previous year leaves the open pay sheet's pay out.
        payroll.editSheet(1, [](Table &sheet) {
            sheet.field("Kode04").setString(QStringLiteral("3605"));
            sheet.field("Hoev1").setFloat(1);
            sheet.field("Tarief1").setMoney(rands("5000.00"));
        });
        // An empty message means that the calculation ran to its end, so a stop shows its own text
        // here before any figure is compared.
        ASSERT_EQ(payroll.adjust(AdjustmentYear::Previous), QString());
        EXPECT_EQ(payroll.paye().first(), QStringLiteral("1|%1").arg(example.Bedrag1));
        if (example.reportLine) {
            EXPECT_TRUE(payroll.report().contains(QString::fromLatin1(example.reportLine)));
        }
        EXPECT_EQ(payroll.fixture.prompt.texts().last(), QStringLiteral("Done"));
    }
}

TEST_F(TaxAdjustment, ReportShowsThePeriodsWorked)
{
    unregister(2);
    unregister(5);
    addService(1, periodStart(6));
    addHistory(6, 1, 1, "0", "110000.00");
    addHistory(12, 1, 11, "9000.00", "0");
    ASSERT_EQ(adjust(AdjustmentYear::Previous), QString());
    const QStringList lines = report();
    EXPECT_EQ(lines.first(), QString(118, u'*'));
    EXPECT_EQ(lines[1], QStringLiteral("1 / Adams J"));
    // Engaged on the first day of period 6, the employee misses five periods: 360 - 150 = 210 days
    // worked, and 210 / 30 = 7.000 periods.
    EXPECT_EQ(lines[2], QStringLiteral("Aantal dae in geselekteerde periodes = 360 Aantal "
                                       "geselekteerde periodes = 12 Aantal dae gewerk = 210 "
                                       "Aantal periodes gewerk =  7.000"));
    EXPECT_TRUE(lines.contains(QStringLiteral(
        "Rekening nr01 : JTD =   110000.00 Bedrag huidige periode =        0.00 %Bel : 100.00 "
        "Belasbare bedrag =   110000.00")));
    EXPECT_TRUE(lines.contains(QStringLiteral(
        "Rekening nr11 : JTD =     9000.00 Bedrag huidige periode =        0.00 %Bel :  0.00")));
    EXPECT_TRUE(lines.contains(QStringLiteral(
        "Belasbare bedrag =   110000.00 Belastingjaar = 2027 Ouderdom =40.0 Jaarekw =12.00"
        "Tabelle =R.S.A.")));
    // These two amounts make the last line's figure: 9 405.00 - 9 000.00 = 405, which the report
    // prints without cents.
    EXPECT_TRUE(lines.contains(
        QStringLiteral("Geregistreer vir belasting =Geregistreer Belasting te betaal =     "
                       "9405.00 Belasting reeds betaal =     9000.00")));
    EXPECT_EQ(lines.last(), QStringLiteral("Medical Tax Credits previous periods =         0.00 "
                                           "Med Tax Credit this Period =         0.00 Belasting "
                                           "nou te betaal = 405"));
}

// Half of 1 234.57 is 617.285, which shows as the cent RoundCents gives.
TEST_F(TaxAdjustment, ReportShowsALinesTaxablePartToTheCent)
{
    unregister(2);
    unregister(5);
    addService(1, periodStart(6));
    addHistory(6, 1, 1, "0", "110000.00");
    addHistory(6, 1, 7, "0", "1234.57");
    auto accounts = fixture.openTable(QStringLiteral("REKENING"));
    ASSERT_TRUE(accounts->locate({QStringLiteral("No")}, {7}));
    accounts->edit();
    accounts->field("Bel").setFloat(50);
    accounts->post();
    ASSERT_EQ(adjust(AdjustmentYear::Previous), QString());
    // Account numbers are padded to two digits, so the filter picks out account 7 alone, and
    // comparing the whole list also shows that it is printed once.
    EXPECT_EQ(report().filter(QStringLiteral("nr07")),
              QStringList(QStringLiteral(
                  "Rekening nr07 : JTD =     1234.57 Bedrag huidige periode =        0.00 "
                  "%Bel : 50.00 Belasbare bedrag =      617.29")));
}

// Three months of 30 000.00 with 12 000.00 to the pension fund and a bonus of
// 20 000.00 in the last, PAYE deducted as the pay run deducts it: 2 536.00 a
// month and 3 770.00 on the bonus, 11 378.00, nothing left to adjust.  The
// bonus widening the limit of every month would make it 11 012.00.
TEST_F(TaxAdjustment, ABonusWidensTheRetirementLimitOnce)
{
    unregister(2);
    unregister(5);
    addService(1, periodStart(10));
    auto accounts = fixture.openTable(QStringLiteral("REKENING"));
    ASSERT_TRUE(accounts->locate({QStringLiteral("No")}, {15}));
    accounts->edit();
    accounts->field("Bel").setFloat(100);
    accounts->post();
    // The codes on the open pay sheet say how the history's accounts are treated, here 4 as the
    // bonus and 15 as the pension contribution, even when the previous year is adjusted.
    editSheet(1, [](Table &sheet) {
        sheet.field("Kode04").setString(QStringLiteral("3605"));
        sheet.field("Kode15").setString(QStringLiteral("4001"));
    });
    for (int period = 10; period <= 12; ++period) {
        addHistory(period, 1, 1, "0", "30000.00");
        addHistory(period, 1, 15, "12000.00", "0");
    }
    addHistory(12, 1, 4, "0", "20000.00");
    addHistory(12, 1, 11, "11378.00", "0");
    ASSERT_EQ(adjust(AdjustmentYear::Previous), QString());
    // The limit is 27.5 percent: 8 250.00 of a month's 30 000.00, leaving 21 750.00, or 261 000.00
    // a year, taxed 30 432.00 and so 2 536.00 a month. The bonus adds 5 500.00 to the limit once,
    // and 14 500.00 of it is taxed at 26 percent, 3 770.00. The contributions of 36 000.00 exceed
    // the whole limit of 30 250.00, so the limit decides the result.
    EXPECT_EQ(paye().first(), QStringLiteral("1|0.00"));
    EXPECT_TRUE(report().contains(QStringLiteral(
        "Jaarlikse betalings =    20000.00 Belasting op jaarlikse betalings =     3770.00")));
}

// Employee 2 in each case; employee 1 is always adjusted.
struct ChoiceCase {
    const char *name;
    const char *masterLBS;
    const char *betaal;
    QDate engaged; // none: no service period at all
    // 55.00 is what the sheet held before the run, so it stands for an employee who was passed
    // over.
    const char *Bedrag1;
};

// Period 13 would begin the day after the range ends, so the third employee is chosen but has no
// days worked and owes no tax. What the history holds comes back to him: 0 - 9 000.00 PAYE -
// 300.00 medical credit = -9 300.00.
const ChoiceCase ChoiceCases[] = {
    {"MasterNotRegistered", "Ongeregistreer", "Betaal", {}, "55.00"},
    {"NotPaid", "Geregistreer", "Betaal nie", {}, "55.00"},
    {"EngagedAfterTheRange", "Geregistreer", "Betaal", periodStart(13), "-9300.00"},
};

TEST(TaxAdjustmentCases, ChoosesRegisteredPaidEmployees)
{
    for (const ChoiceCase &choice : ChoiceCases) {
        SCOPED_TRACE(choice.name);
        AdjustmentPayroll payroll;
        payroll.addService(1, TaxYearStart);
        // Enough pay for tax to be due, so that a changed sheet for employee 1 proves the run did
        // adjust someone.
        payroll.addHistory(1, 1, 1, "0", "200000.00");
        payroll.editMaster(2, [&](Table &master) {
            master.field("LBS").setString(QString::fromLatin1(choice.masterLBS));
        });
        payroll.editSheet(2, [&](Table &sheet) {
            sheet.field("Betaal").setString(QString::fromLatin1(choice.betaal));
            sheet.field("Bedrag1").setMoney(rands("55.00"));
        });
        // The first two cases go without a service period on purpose: if such an employee were
        // chosen after all, the missing date of engagement would stop the run and the assertion on
        // adjust would fail.
        if (choice.engaged.isValid())
            payroll.addService(2, choice.engaged);
        payroll.addHistory(3, 2, 11, "9000.00", "0");
        payroll.addHistory(3, 2, 23, "300.00", "0");
        payroll.unregister(5);
        ASSERT_EQ(payroll.adjust(AdjustmentYear::Previous), QString());
        const QStringList paye = payroll.paye();
        EXPECT_NE(paye[0], QStringLiteral("1|0.00"));
        EXPECT_EQ(paye[1], QStringLiteral("2|%1").arg(choice.Bedrag1));
    }
}

// 200 000.00 paid in the year and 300.00 of medical credits already given,
// with this period's 752.00 on the pay sheet.  South Africa's tax of 18 180.00
// takes both off; Namibia's, 21 500.00, takes neither: the credits an earlier
// run took off are deducted now.
TEST(TaxAdjustmentCases, OnlySouthAfricasTablesGiveTheMedicalCredit)
{
    // South Africa: 18 180.00 - 300.00 - 752.00 = 17 128.00.
    const std::pair<const char *, const char *> cases[] = {{"R.S.A.", "17128.00"},
                                                           {"Namibia", "21500.00"}};
    for (const auto &[tables, Bedrag1] : cases) {
        SCOPED_TRACE(tables);
        AdjustmentPayroll payroll;
        // The init capture makes a copy because a structured binding cannot be captured by its
        // plain name before C++20.
        payroll.setCompany([tables = tables](Table &company) {
            company.field("BelastingTabelle").setString(QString::fromLatin1(tables));
        });
        payroll.unregister(2);
        payroll.unregister(5);
        payroll.addService(1, TaxYearStart);
        payroll.addHistory(1, 1, 1, "0", "200000.00");
        payroll.addHistory(3, 1, 23, "300.00", "0");
        payroll.editSheet(1, [](Table &sheet) {
            sheet.field("Kode14").setString(MedicalSchemeCode);
            sheet.field("Bedrag4").setMoney(rands("2000.00"));
            sheet.field("Medcapped").setMoney(rands("752.00"));
        });
        ASSERT_EQ(payroll.adjust(AdjustmentYear::Current), QString());
        EXPECT_EQ(payroll.paye().first(), QStringLiteral("1|%1").arg(QString::fromLatin1(Bedrag1)));
    }
}

TEST(TaxAdjustmentCases, DateErrorsLeaveEveryPaySheet)
{
    // The number is how many service periods without a dismissal date employee 7 gets: none gives
    // the first message, two give the second.
    const std::pair<const char *, int> cases[] = {
        {"Werknemer 7 het nie 'n datum van indiensneming nie.", 0},
        {"Nommer 7 has more than one incomplete date of dismissal. Please correct.", 2},
    };
    for (const auto &[message, openPeriods] : cases) {
        SCOPED_TRACE(message);
        AdjustmentPayroll payroll;
        payroll.fixture.addEmployee({7, QStringLiteral("Dlamini S"), QStringLiteral("Aktief"),
                                     QStringLiteral("Boord"), QStringLiteral("250.00")});
        // Employee 7 must be registered on the master and on the sheet, and marked as paid, or he
        // would not be chosen and his dates would not matter.
        payroll.editMaster(7, [](Table &master) { master.field("LBS").setString(Geregistreer); });
        auto sheets = payroll.fixture.openTable(QStringLiteral("BSTAAT"));
        sheets->append();
        sheets->field("Nommer").setInteger(7);
        sheets->field("Betaal").setString(QStringLiteral("Betaal"));
        sheets->field("LBS").setString(Geregistreer);
        sheets->post();
        // The other three get one valid service period each, so that the message can only come
        // from employee 7.
        for (const int number : {1, 2, 5})
            payroll.addService(number, TaxYearStart);
        for (int open = 0; open < openPeriods; ++open)
            payroll.addService(7, TaxYearStart);
        payroll.addHistory(1, 1, 1, "0", "12000.00");
        const QStringList before = payroll.paye();
        EXPECT_EQ(payroll.adjust(AdjustmentYear::Current), QString::fromLatin1(message));
        EXPECT_EQ(payroll.paye(), before);
    }
}

// A month posted before the payroll turned weekly would be taxed as a week:
// the adjustment refuses, naming it, and writes nothing, its report neither.
TEST(TaxAdjustmentCases, PeriodsOfAnotherFrequencyAreRefused)
{
    // The same month is run under both frequencies, and the monthly case shows that only the
    // frequency causes the refusal. Period 3 starts 60 days after 1 March 2026, on 30 April, and
    // ends on 29 May. As a month its 20 000.00 is 240 000.00 a year, taxed 25 380.00, and a
    // twelfth of that is 2 115.00.
    const struct {
        const char *frequency;
        QString refusal;
        const char *Bedrag1; // nothing: as it was
    } cases[] = {
        {"Weekliks",
         QStringLiteral("Period 3, 2026/04/30 to 2026/05/29, holds 30 days, but a period of the "
                        "pay frequency \"Weekliks\" holds 7 days: its pay would be taxed as such "
                        "a period's. Choose periods of the pay frequency, or the pay frequency "
                        "their dates are, and calculate again. No pay sheet was adjusted."),
         nullptr},
        {"Maandeliks", {}, "2115.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.frequency);
        AdjustmentPayroll payroll;
        payroll.setCompany([&](Table &company) {
            company.field("BPeriode").setInteger(3);
            company.field("EPeriode").setInteger(3);
            company.field("BetaalPeriode").setString(QString::fromLatin1(c.frequency));
        });
        payroll.unregister(2);
        payroll.unregister(5);
        payroll.addService(1, TaxYearStart);
        payroll.addHistory(3, 1, 1, "0", "20000.00");
        const QStringList before = payroll.paye();
        EXPECT_EQ(payroll.adjust(AdjustmentYear::Previous), c.refusal);
        if (!c.Bedrag1) {
            EXPECT_EQ(payroll.paye(), before);
            // Each case has its own payroll, so a report found here could only have been written
            // by the refused run.
            EXPECT_FALSE(
                QFile::exists(QDir(payroll.fixture.payrollFolder).filePath(AdjustmentReportName)));
            continue;
        }
        EXPECT_EQ(payroll.paye().first(), QStringLiteral("1|%1").arg(c.Bedrag1));
    }
}

TEST_F(TaxAdjustment, MissingTaxTablesStopWithTheReportSoFar)
{
    setCompany([](Table &company) { company.field("Belastingjaar").setInteger(2019); });
    for (const int number : {1, 2, 5})
        addService(number, TaxYearStart);
    addHistory(1, 1, 1, "0", "12000.00");
    const QStringList before = paye();
    EXPECT_EQ(adjust(AdjustmentYear::Current),
              QStringLiteral("No tax tables for South Africa 2019"));
    EXPECT_EQ(paye(), before);
    const QStringList lines = report();
    // The report ends with the account lines of the first employee. The lines for the taxable
    // amount and the tax, which need a table, do not follow, and no other employee is begun.
    ASSERT_EQ(lines.size(), 24);
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Rekening nr20 : JTD =")));
}

// A tax year the program has no table of yet is taxed with 2027's: the clerk
// is told before anything is written, and the report says so first.
TEST_F(TaxAdjustment, AYearWithoutItsTableIsTaxedWithTheLastAndSaidSo)
{
    setCompany([](Table &company) { company.field("Belastingjaar").setInteger(2028); });
    unregister(2);
    unregister(5);
    addService(1, TaxYearStart);
    addHistory(1, 1, 1, "0", "12000.00");
    ASSERT_EQ(adjust(AdjustmentYear::Current), QString());
    const QString told =
        QStringLiteral(
            "There is no tax table of South Africa for tax year 2028 yet: this processing taxes "
            "tax "
            "year 2028 with the table of 2027. To tax with tax year 2028's own table, add its file "
            "RSA_2028.txt to the folder %1 and process again.")
            .arg(QDir::toNativeSeparators(
                QDir(fixture.programFolder).filePath(QStringLiteral("taxtables"))));
    // The notice comes before the closing "Done". The question whether to calculate is absent
    // because the form asks it, and this test calls the calculation directly.
    EXPECT_EQ(fixture.prompt.texts(), (QStringList{told, "Done"}));
    const QStringList lines = report();
    // Asserted first, since the two reads below would be out of range on a shorter list.
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(lines[0], told);
    EXPECT_EQ(lines[1], QString(118, u'*'));
}

// Two employees in a row: the first's medical credit is his own.
TEST_F(TaxAdjustment, MedicalCreditIsEachEmployeesOwn)
{
    for (const int number : {1, 2})
        addService(number, TaxYearStart);
    unregister(5);
    // Only the first of the two has a medical scheme, so a credit carried over from one employee
    // to the next would show as 752.00 on the second line.
    editSheet(1, [](Table &sheet) {
        sheet.field("Kode14").setString(MedicalSchemeCode);
        sheet.field("Bedrag4").setMoney(rands("2000.00"));
        sheet.field("Medcapped").setMoney(rands("752.00"));
    });
    ASSERT_EQ(adjust(AdjustmentYear::Current), QString());
    const QStringList credits = report().filter(QStringLiteral("Med Tax Credit this Period"));
    ASSERT_EQ(credits.size(), 2);
    EXPECT_TRUE(credits[0].contains(QStringLiteral("Med Tax Credit this Period =       752.00")));
    EXPECT_TRUE(credits[1].contains(QStringLiteral("Med Tax Credit this Period =         0.00")));
}

// The deduction rules over one employee's figures: 10 000.00 salary so far
// and a current period's medical-scheme line of 200.00 beside 1 000.00 so far.
struct DeductionCase {
    const char *name;
    int year;
    double age;
    int pensionAccount; // 0: none; otherwise 5 000.00 so far under code 4001
    double T;
    const char *C;
    QStringList medicalLines;
};

// The salary of 10 000.00 is the start of each case. At 66 in 2012 the medical line comes off in
// full, 1 000.00 + 200.00, leaving 8 800.00 and no credit. With a pension, 27.5 percent of 10
// 000.00 allows only 2 750.00 of the 5 000.00 paid, leaving 7 250.00.
const DeductionCase DeductionCases[] = {
    {"MedicalCreditAt66From2013", 2027, 66, 0, 10000, "752.0000", {}},
    {"MedicalDeductedAt66Before2013",
     2012,
     66,
     0,
     8800,
     "0.0000",
     {QStringLiteral("Rekening nr14 is 4005 bo 65. Vorige periodes:      1000.00 Huidige "
                     "periode:       200.00 Totaal :      1200.00")}},
    {"PensionOnlyTo27AndAHalfPercent", 2027, 40, 15, 7250, "752.0000", {}},
};

TEST(TaxAdjustmentFigures, DeductionRules)
{
    for (const DeductionCase &deduction : DeductionCases) {
        SCOPED_TRACE(deduction.name);
        Accounts accounts{};
        for (AccountSettings &account : accounts)
            account.taxablePercent = 100;
        // The arrays count from 0, so index 13 is account 14. At 0 percent the medical line adds
        // nothing to the taxable amount itself, and any change it makes comes from the deduction
        // rule.
        accounts[13].taxablePercent = 0;
        TaxAdjustmentRecord record{1, {}, 360};
        record.totals[0] = rands("10000.00");
        record.totals[13] = rands("1000.00");
        PayeRow current;
        current.Kode[3] = MedicalSchemeCode;
        current.Bedrag[3] = rands("200.00");
        current.Medcapped = rands("752.00");
        if (deduction.pensionAccount) {
            record.totals[deduction.pensionAccount - 1] = rands("5000.00");
            current.Kode[deduction.pensionAccount - 11] = QStringLiteral("4001");
        }
        const TaxYearRules rules{deduction.age, deduction.year, 12,
                                 RetirementLimit{27.5, rands("350000.00")}};
        const TaxableAmount taxable =
            taxableAmount(adjustedLines(record, current, AdjustmentYear::Current), accounts, rules);
        EXPECT_DOUBLE_EQ(taxable.T, deduction.T);
        EXPECT_EQ(taxable.C.toString(4), QString::fromLatin1(deduction.C));
        AdjustmentReport report;
        // The report gets the same record and rules as the calculation, so its explanation must
        // appear in the one case where the medical line is deducted and in no other.
        report.medicalDeductions(record, current, rules);
        EXPECT_EQ(report.lines(), deduction.medicalLines);
    }
}

TEST(TaxAdjustmentFigures, HistoryRowsOutsideTheRecordCountNowhere)
{
    TaxAdjustmentRecord record;
    // The sides differ by account: account 1 counts credit less debit, 110.00 - 10.00 = 100.00,
    // while account 23 counts its debit, 300.00. Account 25 lies outside the record, and its row
    // must be dropped without touching a neighbouring total.
    addHistoryRow(record, 1, rands("10.00"), rands("110.00"));
    addHistoryRow(record, 23, rands("300.00"), rands("0"));
    addHistoryRow(record, 25, rands("500.00"), rands("0"));
    EXPECT_EQ(record.total(1), rands("100.00"));
    EXPECT_EQ(record.total(23), rands("300.00"));
    // No PAYE is recorded under account 11, so only the credits come off: 1 000.00 - 300.00 -
    // 50.00 = 650.00.
    EXPECT_EQ(adjustedPaye(rands("1000.00"), record, record.total(23), rands("50.00")),
              rands("650.00"));
}

} // namespace
} // namespace velder
