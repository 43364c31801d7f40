// The pay file: the pay-sheet row seeded from the employee and the accounts,
// the debt balances, the outcome messages, the certificate-year run and the
// name copy.
#include "data/data_module.h"
#include "employees/pay_file.h"
#include "platform/db/table/table.h"
#include "setup/accounts/accounts.h"
#include "support/money_text.h"
#include "support/payroll_fixture.h"

#include <QDate>
#include <algorithm>
#include <gtest/gtest.h>

namespace velder {
namespace {

class PayFileTest : public ::testing::Test {
protected:
    PayFileTest()
    {
        DataModule &data = *fixture.data;
        data.accounts.open();
        loadAccountSetup(*fixture.session, data.accounts);
        data.employees.open();
        data.paySheet.open();
    }

    // Makes the employee with that number current, with a day's pay set.
    void standOn(int number, double hours = 45, const char *rate = "38.50")
    {
        Table &employees = fixture.data->employees;
        ASSERT_TRUE(employees.locate({"Nommer"}, {number}));
        employees.edit();
        employees.field("Werksure").setFloat(hours);
        employees.field("Uurtarief").setString(QString::fromLatin1(rate));
        employees.field("Taalvoorkeur").setString("Engels");
        employees.post();
    }

    int paySheetRows(int number)
    {
        auto paySheet = fixture.openTable("BSTAAT");
        int rows = 0;
        for (paySheet->first(); !paySheet->eof(); paySheet->next())
            rows += paySheet->field("Nommer").asInteger() == number ? 1 : 0;
        return rows;
    }

    QList<int> debtAccounts(int number)
    {
        auto balances = fixture.openTable("SKULD1");
        QList<int> accounts;
        for (balances->first(); !balances->eof(); balances->next())
            if (balances->field("Klok").asInteger() == number)
                accounts.append(balances->field("Rekening").asInteger());
        std::sort(accounts.begin(), accounts.end());
        return accounts;
    }

    PayrollFixture fixture;
};

QList<int> oneToTwenty()
{
    QList<int> numbers;
    for (int number = 1; number <= AccountCount; ++number)
        numbers.append(number);
    return numbers;
}

TEST_F(PayFileTest, RowIsSeededFromTheEmployeeAndTheAccounts)
{
    auto accounts = fixture.openTable("REKENING");
    ASSERT_TRUE(accounts->locate({"No"}, {2}));
    accounts->edit();
    accounts->field("Indikator").setString("J");
    accounts->post();
    ASSERT_TRUE(accounts->locate({"No"}, {13}));
    accounts->edit();
    accounts->field("Klaringno").setString("CL13");
    accounts->post();
    standOn(1);

    buildPaySheetRow(*fixture.data);

    auto row = fixture.openTable("BSTAAT");
    ASSERT_TRUE(row->locate({"Nommer"}, {1}));
    EXPECT_DOUBLE_EQ(row->field("Hoev1").asFloat(), 45);
    EXPECT_EQ(row->field("Tarief1").asMoney(), rands("38.50"));
    for (int line = 2; line <= 10; ++line) {
        EXPECT_DOUBLE_EQ(row->field(QStringLiteral("Hoev%1").arg(line)).asFloat(), 0) << line;
        EXPECT_TRUE(row->field(QStringLiteral("Tarief%1").arg(line)).asMoney().isZero()) << line;
    }
    for (int line = 1; line <= 10; ++line) {
        EXPECT_TRUE(row->field(QStringLiteral("Bedrag%1").arg(line)).asMoney().isZero()) << line;
        EXPECT_TRUE(row->field(QStringLiteral("Bal%1").arg(line)).asMoney().isZero()) << line;
    }
    EXPECT_EQ(row->field("Naam").asString(), "Adams J");
    EXPECT_EQ(row->field("Werkspan").asString(), "Boord");
    EXPECT_EQ(row->field("Betaal").asString(), "Betaal");
    EXPECT_EQ(row->field("Taal").asString(), "Engels");
    EXPECT_EQ(row->field("Betaalmetode").asString(), "Kontantuitbetaling");
    EXPECT_EQ(row->field("Beskr1").asString(), "Normal time");
    EXPECT_EQ(row->field("Vas2").asInteger(), 4);
    EXPECT_EQ(row->field("ABeskr1").asString(), "PAYE");
    EXPECT_EQ(row->field("A_Vas3").asInteger(), 3);
    EXPECT_EQ(row->field("Kode01").asString(), "3601");
    EXPECT_EQ(row->field("Kode14").asString(), "4005");
    EXPECT_EQ(row->field("Ind2").asString(), "J");
    EXPECT_EQ(row->field("Klaring3").asString(), "CL13");
    EXPECT_FALSE(row->field("Opstelling").asBool());
}

TEST_F(PayFileTest, MadeTwiceKeepsOneRowAndOneBalancePerAccount)
{
    auto accounts = fixture.openTable("REKENING");
    accounts->append();
    accounts->field("No").setInteger(21);
    accounts->post();
    fixture.data->accounts.refresh();
    standOn(2);

    makePayFile(*fixture.data, true);
    makePayFile(*fixture.data, true);

    EXPECT_EQ(paySheetRows(2), 1);
    EXPECT_EQ(debtAccounts(2), oneToTwenty() << 21);
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList({"'n Nuwe betaallêer is geskep.", "Daar bestaan reeds 'n betaallêer"}));
    EXPECT_EQ(fixture.prompt.shown().back().kind, ShownKind::Error);
}

TEST_F(PayFileTest, MessagesFollowTheLanguageAndTheFlag)
{
    fixture.session->english = true;
    standOn(2);
    makePayFile(*fixture.data, false);
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
    EXPECT_EQ(debtAccounts(2), oneToTwenty());

    makePayFile(*fixture.data, true);
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList({"A pay sheet already exists for this employee"}));
}

TEST_F(PayFileTest, NothingIsMadeWhileThePaySheetIsOpen)
{
    standOn(2);
    fixture.session->paySheetOpen = true;
    makePayFile(*fixture.data, true);
    EXPECT_EQ(paySheetRows(2), 0);
    EXPECT_TRUE(debtAccounts(2).isEmpty());
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
}

TEST_F(PayFileTest, CertificateYearRunSkipsThoseGoneBeforeTheYearAndDoesNotPayTheDismissed)
{
    auto creator = fixture.openTable("Skepper");
    creator->append();
    creator->field("FindatumEerste").setDate(QDate(2026, 3, 1));
    creator->post();
    fixture.addEmployee({7, "Dlamini S", "Onaktief", "Boord", "200.00"});
    auto periods = fixture.openTable("Ontslag");
    const struct {
        int number;
        QDate engaged;
        QDate dismissed;
    } servicePeriods[] = {
        {2, QDate(2020, 1, 1), QDate()},
        {5, QDate(2019, 1, 1), QDate(2026, 2, 28)},
        {7, QDate(2019, 1, 1), QDate(2026, 6, 30)},
    };
    for (const auto &period : servicePeriods) {
        periods->append();
        periods->field("Nommer").setInteger(period.number);
        periods->field("Indiensdatum").setDate(period.engaged);
        if (period.dismissed.isValid())
            periods->field("Ontslagdatum").setDate(period.dismissed);
        periods->post();
    }
    fixture.data->employees.refresh();
    fixture.data->employees.first();
    buildPaySheetRow(*fixture.data);

    fixture.prompt.queueAnswer(Answer::Yes);
    createIrp5PaySheets(*fixture.data);

    const struct {
        int number;
        int rows;
        const char *pay;
    } expected[] = {{1, 1, "Betaal"}, {2, 1, "Betaal"}, {5, 0, ""}, {7, 1, "Betaal nie"}};
    auto paySheet = fixture.openTable("BSTAAT");
    for (const auto &employee : expected) {
        EXPECT_EQ(paySheetRows(employee.number), employee.rows) << employee.number;
        if (employee.rows == 1) {
            ASSERT_TRUE(paySheet->locate({"Nommer"}, {employee.number}));
            EXPECT_EQ(paySheet->field("Betaal").asString(), employee.pay) << employee.number;
        }
    }
    EXPECT_TRUE(debtAccounts(7).isEmpty());
}

TEST_F(PayFileTest, NoToTheCertificateQuestionMakesNothing)
{
    fixture.prompt.queueAnswer(Answer::No);
    createIrp5PaySheets(*fixture.data);
    EXPECT_EQ(fixture.data->paySheet.recordCount(), 0);
}

TEST_F(PayFileTest, SavedNameReachesThePaySheetRow)
{
    standOn(1);
    buildPaySheetRow(*fixture.data);
    Table &employees = fixture.data->employees;
    employees.edit();
    employees.field("Van & voorletters").setString("Adams-Jacobs J");
    employees.field("Alfanommer").setString("A-17");
    employees.post();

    copyNamesToPaySheet(*fixture.data);

    auto row = fixture.openTable("BSTAAT");
    ASSERT_TRUE(row->locate({"Nommer"}, {1}));
    EXPECT_EQ(row->field("Naam").asString(), "Adams-Jacobs J");
    EXPECT_EQ(row->field("Alfanommer").asString(), "A-17");
    EXPECT_EQ(paySheetRows(2), 0);
}

// The clock number typed in the employee file is the one the punches are
// matched with; a file without one leaves the sheet's own.
TEST_F(PayFileTest, SavedClockNumberReachesThePaySheetRow)
{
    standOn(1);
    buildPaySheetRow(*fixture.data);
    Table &employees = fixture.data->employees;
    for (const auto &[typed, onSheet] :
         {std::pair{"55", "55"}, std::pair{"", "55"}, std::pair{"56", "56"}}) {
        employees.edit();
        employees.field("Magneetnr").setString(QLatin1String(typed));
        employees.post();
        copyNamesToPaySheet(*fixture.data);
        auto row = fixture.openTable("BSTAAT");
        ASSERT_TRUE(row->locate({"Nommer"}, {1}));
        EXPECT_EQ(row->field("Magneetnr").asString(), QLatin1String(onSheet)) << typed;
    }
}

} // namespace
} // namespace velder
