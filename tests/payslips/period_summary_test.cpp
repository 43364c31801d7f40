// The period summary: account totals, payment totals and their check, the
// statutory totals, the rows' rounded net pay, and that it is all or nothing.
#include "payslips/period_summary.h"

#include "platform/error.h"
#include "summary_payroll.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace velder {
namespace {

const QString Registered = QStringLiteral("Geregistreer");

class PeriodSummaryTest : public testing::Test {
protected:
    // Bank 1000.00 and 500.00, cash 187.35, cheque 300.00, all paid in money.
    void addFixtureRows()
    {
        payroll.fixture.addEmployee({7, QStringLiteral("Dlamini S"), QStringLiteral("Aktief"),
                                     QStringLiteral("Boord"), QStringLiteral("250.00")});
        payroll.add({1, "Bankoorplasing", "1100.00", {{1, "90.00"}, {2, "10.00"}}});
        payroll.add({2, "ProCard", "500.00"});
        payroll.add({5, "Kontantuitbetaling", "200.00", {{2, "2.65"}, {3, "10.00"}}});
        payroll.add({7, "Tjekbetaling", "300.00"});
    }

    PeriodSummary run(const PaySheetSelection &selection = {})
    {
        return summarisePeriod(data(), selection);
    }

    DataModule &data() { return *payroll.fixture.data; }
    Session &session() { return *payroll.fixture.session; }
    Money company(const char *field)
    {
        auto table = payroll.fixture.openTable(QStringLiteral("FIRMA"));
        table->first();
        return table->field(QString::fromLatin1(field)).asMoney();
    }
    QString companyText(const char *field)
    {
        auto table = payroll.fixture.openTable(QStringLiteral("FIRMA"));
        table->first();
        return table->field(QString::fromLatin1(field)).asString();
    }
    AccountTotals account(int number)
    {
        auto accounts = payroll.fixture.openTable(QStringLiteral("REKENING"));
        EXPECT_TRUE(accounts->locate({QStringLiteral("No")}, {number}));
        return {accounts->field("Debiet").asMoney(), accounts->field("Krediet").asMoney()};
    }

    SummaryPayroll payroll;
};

TEST_F(PeriodSummaryTest, TotalsAccountsAndPaymentsOfAPaySheet)
{
    addFixtureRows();
    const PeriodSummary summary = run();

    EXPECT_EQ(company("Bankoorp"), rands("1500.00"));
    EXPECT_EQ(company("Gnote"), rands("187.35"));
    EXPECT_EQ(company("Tjek"), rands("300.00"));
    EXPECT_EQ(company("Knt"), rands("2100.00"));
    EXPECT_EQ(company("Net"), Money());
    EXPECT_EQ(companyText("FBoodsk"), u"    0.0000");
    EXPECT_EQ(summary.FBoodsk, u"    0.0000");

    const std::map<int, AccountTotals> expected = {
        {1, {Money(), rands("2100.00")}},
        {11, {rands("90.00"), Money()}},
        {12, {rands("12.65"), Money()}},
        {13, {rands("10.00"), Money()}},
    };
    for (int number = 1; number <= AccountCount; ++number) {
        SCOPED_TRACE(number);
        const AccountTotals stored = account(number);
        const AccountTotals want =
            expected.contains(number) ? expected.at(number) : AccountTotals{};
        EXPECT_EQ(stored.debit, want.debit);
        EXPECT_EQ(stored.credit, want.credit);
        EXPECT_EQ(summary.accounts[number - 1].debit, want.debit);
        EXPECT_EQ(summary.accounts[number - 1].credit, want.credit);
    }
    EXPECT_EQ(summary.debitTotal, rands("112.65"));
    EXPECT_EQ(summary.creditTotal, rands("2100.00"));

    data().company.open(); // the rounded net pay follows the company's rounding
    Table &paySheet = data().paySheet;
    paySheet.open();
    QList<Money> stored, rounded;
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        stored.append(paySheet.field("Bedrag").asMoney());
        rounded.append(paySheet.field("NKleing").asMoney());
    }
    EXPECT_EQ(stored, rounded);
    EXPECT_EQ(stored,
              (QList<Money>{rands("1000.00"), rands("500.00"), rands("187.35"), rands("300.00")}));
    ASSERT_EQ(payroll.fixture.prompt.progresses().size(), 1u);
    EXPECT_EQ(payroll.fixture.prompt.progresses()[0]->steps, 4);
    EXPECT_TRUE(payroll.fixture.prompt.progresses()[0]->closed);
}

TEST_F(PeriodSummaryTest, APaymentOutsideTheThreeTotalsIsAMismatchInTheUsersLanguage)
{
    const struct {
        bool english;
        const char *message;
    } cases[] = {{true, "Payments is not the same as totals"},
                 {false, "Uitbetalings klop nie met totaal nie"}};
    addFixtureRows();
    payroll.fixture.addEmployee({8, QStringLiteral("Eksteen B"), QStringLiteral("Aktief"),
                                 QStringLiteral("Boord"), QStringLiteral("250.00")});
    payroll.add({8, "eWallet", "100.00"});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        session().english = c.english;
        run();
        EXPECT_EQ(companyText("FBoodsk"), QString::fromLatin1(c.message));
    }
}

TEST_F(PeriodSummaryTest, AnEmptyPaySheetGivesZeros)
{
    session().periodTotals.uifRegistered = 3;
    session().periodTotals.payeTotal = rands("9.00");
    const PeriodSummary summary = run();

    const PeriodTotals &totals = session().periodTotals;
    EXPECT_EQ(totals.uifRegistered, 0);
    EXPECT_EQ(totals.sdlRegistered, 0);
    EXPECT_EQ(totals.etiCount, 0);
    for (Money sum : {totals.uifTotal, totals.sdlTotal, totals.uifBase, totals.sdlBase,
                      totals.payeTotal, totals.etiTotal})
        EXPECT_EQ(sum, Money());
    EXPECT_EQ(totals.uifTotalText, u"        0.00");
    for (int number = 1; number <= AccountCount; ++number) {
        EXPECT_EQ(account(number).debit, Money());
        EXPECT_EQ(account(number).credit, Money());
    }
    EXPECT_EQ(companyText("FBoodsk"), u"    0.0000");
    EXPECT_EQ(summary.debitTotal, Money());
}

TEST_F(PeriodSummaryTest, StatutoryTotalsOfTheSummedRows)
{
    payroll.add({1, "Bankoorplasing", "1000.00", {{1, "100.00"}, {2, "10.00"}}});
    payroll.add({2, "Bankoorplasing", "2550.00", {{1, "200.00"}, {2, "25.50"}}});
    payroll.add({5, "Bankoorplasing", "500.00"});
    payroll.setRowText(1, "WVF", Registered);
    payroll.setRowText(2, "WVF", Registered);
    payroll.setRowMoney(1, "SDLAmount", "1234.56");
    payroll.setRowMoney(2, "SDLAmount", "0.44");
    payroll.setRowMoney(1, "SDLCalcTot", "1000.00");
    payroll.setRowMoney(2, "ETI", "150.00");
    payroll.setRowMoney(5, "ETI", "-20.00");
    {
        auto master = payroll.fixture.openTable(QStringLiteral("AANSTEL"));
        ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {5}));
        master->edit();
        master->field("SkillsDev").setString(Registered);
        master->post();
    }
    const QLocale ownLocale;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    run();
    QLocale::setDefault(ownLocale);

    const PeriodTotals &totals = session().periodTotals;
    const struct {
        const char *name;
        Money value;
        const char *expected;
    } sums[] = {
        {"UifTotal", totals.uifTotal, "71.00"},    {"UifBase", totals.uifBase, "3550.00"},
        {"PayeTotal", totals.payeTotal, "300.00"}, {"SdlTotal", totals.sdlTotal, "1235.00"},
        {"SdlBase", totals.sdlBase, "1000.00"},    {"EtiTotal", totals.etiTotal, "150.00"},
    };
    for (const auto &sum : sums) {
        SCOPED_TRACE(sum.name);
        EXPECT_EQ(sum.value, rands(sum.expected));
    }
    const struct {
        const char *name;
        int value;
        int expected;
    } counts[] = {{"UifRegistered", totals.uifRegistered, 2},
                  {"SdlRegistered", totals.sdlRegistered, 1},
                  {"EtiCount", totals.etiCount, 1}};
    for (const auto &count : counts) {
        SCOPED_TRACE(count.name);
        EXPECT_EQ(count.value, count.expected);
    }
    EXPECT_EQ(totals.uifTotalText, u"       71.00");
    EXPECT_EQ(totals.uifBaseText, u"     3550.00");
    EXPECT_EQ(totals.sdlTotalText, u"     1235.00");
    EXPECT_EQ(totals.sdlBaseText, u"     1000.00");
    EXPECT_EQ(summaryAmountText(rands("1234.56")), u"     1234.56");
    EXPECT_EQ(summaryAmountText(rands("123456789012.50")), u"123456789012.50");
}

TEST_F(PeriodSummaryTest, NetPayRoundedUpLeavesANegativeNet)
{
    payroll.setCompany("Afronding", QStringLiteral("R1"));
    payroll.add({1, "Kontantuitbetaling", "99.97"});
    run();

    EXPECT_EQ(company("Net"), rands("-0.03"));
    EXPECT_EQ(company("Gnote"), rands("100.00"));
    EXPECT_EQ(payroll.stored(*payroll.paySheet, "Nommer", 1, "Bedrag"), rands("100.00"));
    EXPECT_EQ(companyText("FBoodsk"), u"    0.0000");
}

TEST_F(PeriodSummaryTest, OnlyTheSelectedRowsAreSummed)
{
    addFixtureRows();
    payroll.setRowText(2, "Betaal", QStringLiteral("Betaal nie"));
    data().paySheet.open();
    const PeriodSummary byFilter =
        run({Filter::where(QStringLiteral("Betaal"), Filter::Equal, QStringLiteral("Betaal")), {}});
    EXPECT_EQ(byFilter.Bankoorp, rands("1000.00"));
    EXPECT_FALSE(data().paySheet.filtered());
    EXPECT_EQ(data().paySheet.recordCount(), 4);

    const PeriodSummary byTest =
        run({{}, [](Table &row) { return row.field("Nommer").asInteger() >= 5; }});
    EXPECT_EQ(byTest.Bankoorp, Money());
    EXPECT_EQ(byTest.Gnote, rands("187.35"));
    EXPECT_EQ(byTest.Tjek, rands("300.00"));
}

TEST_F(PeriodSummaryTest, AnAccountNumberedOutsideTheTwentyIsLeftOutAndNamed)
{
    addFixtureRows();
    {
        auto accounts = payroll.fixture.openTable(QStringLiteral("REKENING"));
        accounts->append();
        accounts->field("No").setInteger(25);
        accounts->field("Beskrywing").setString(QStringLiteral("Stray"));
        accounts->field("Debiet").setMoney(rands("7.00"));
        accounts->post();
    }
    session().english = true;
    const PeriodSummary summary = run();

    EXPECT_EQ(summary.accountsLeftOut, QList<int>{25});
    EXPECT_EQ(payroll.fixture.prompt.texts(),
              QStringList{QStringLiteral("The pay accounts numbered 25 lie outside 1 to 20 and "
                                         "were left out of the summary.")});
    EXPECT_EQ(account(1).credit, rands("2100.00"));
    EXPECT_EQ(account(12).debit, rands("12.65"));
    EXPECT_EQ(account(25).debit, rands("7.00"));
    EXPECT_EQ(summary.debitTotal, rands("112.65"));
    EXPECT_EQ(companyText("FBoodsk"), u"    0.0000");
}

TEST_F(PeriodSummaryTest, AFailureWritingTheCompanyLeavesRowsAndAccountsAsTheyWere)
{
    addFixtureRows();
    {
        auto accounts = payroll.fixture.openTable(QStringLiteral("REKENING"));
        ASSERT_TRUE(accounts->locate({QStringLiteral("No")}, {1}));
        accounts->edit();
        accounts->field("Krediet").setMoney(rands("5.00"));
        accounts->post();
    }
    session().periodTotals.payeTotal = rands("9.00");
    data().company.setBeforePost([](Table &) { throw Error(QStringLiteral("disk full")); });

    EXPECT_THROW(run(), Error);

    auto paySheet = payroll.fixture.openTable(QStringLiteral("BSTAAT"));
    for (paySheet->first(); !paySheet->eof(); paySheet->next())
        EXPECT_EQ(paySheet->field("Bedrag").asMoney(), Money());
    EXPECT_EQ(account(1).credit, rands("5.00"));
    EXPECT_EQ(account(11).debit, Money());
    EXPECT_EQ(companyText("FBoodsk"), QString());
    EXPECT_EQ(session().periodTotals.payeTotal, rands("9.00"));
}

TEST(PaymentCheckText, TheDifferenceOrTheMessage)
{
    const struct {
        const char *difference;
        bool english;
        const char *text;
    } cases[] = {{"0", true, "    0.0000"},
                 {"0.0089", false, "    0.0089"},
                 {"0.009", true, "Payments is not the same as totals"},
                 {"12.50", false, "Uitbetalings klop nie met totaal nie"}};
    for (const auto &c : cases)
        EXPECT_EQ(paymentCheckText(rands(c.difference), c.english), QString::fromLatin1(c.text))
            << c.difference;
}

} // namespace
} // namespace velder
