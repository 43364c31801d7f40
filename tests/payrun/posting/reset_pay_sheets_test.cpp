// The pay sheets made ready for the new period: the reset modes, the loan
// instalments trimmed to what is owed and what the reset stores.
#include "payrun/pay_sheet_support.h"
#include "payrun/posting/reset_pay_sheets.h"
#include "platform/db/transactions/transaction.h"
#include "support/money_text.h"
#include "support/payroll_fixture.h"
#include "support/statement_counts.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// The 8 and the 31.25 are the quantity and rate that mode 6 reloads, and 1.25 becomes the sheet's
// Verlofink. The empty last value is the clock number, which leaves the sheet's own in place.
const ResetEmployee Worker{8, rands("31.25"), QStringLiteral("Aktief"), 1.25, QString()};

TEST(ResetRow, EachModeKeepsClearsOrReloadsTheLine)
{
    struct Case {
        int mode;
        int line; // 0-based
        bool clocking;
        double hoev;
        const char *tarief;
        const char *bedrag;
    };
    // Every line starts at quantity 5, rate 20.00 and deduction 40.00.
    const Case cases[] = {
        {0, 0, false, 0, "0", "0"},         {0, 0, true, 5, "0", "0"},
        {0, 4, true, 0, "0", "0"},          {1, 0, false, 5, "20.00", "40.00"},
        {2, 0, false, 5, "20.00", "40.00"}, {3, 4, false, 5, "20.00", "40.00"},
        {4, 1, false, 0, "20.00", "40.00"}, {4, 1, true, 5, "20.00", "40.00"},
        {4, 4, true, 0, "20.00", "40.00"},  {5, 4, false, 5, "0", "0"},
        {6, 0, false, 8, "31.25", "0"},     {6, 0, true, 5, "31.25", "0"},
        {6, 4, true, 8, "31.25", "0"},      {9, 0, false, 5, "20.00", "40.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " line " << c.line + 1
                                        << (c.clocking ? " clocking" : ""));
        ResetRow row;
        row.Hoev.fill(5);
        row.Tarief.fill(rands("20.00"));
        row.Bedrag.fill(rands("40.00"));
        // Earnings and deductions have separate mode arrays, so both are set for one case to check
        // the two sides together. No balance is given, so mode 3 leaves the 40.00 untrimmed here.
        row.resetModes[c.line] = c.mode;
        row.deductionResetModes[c.line] = c.mode;
        resetRow(row, Worker, c.clocking);
        EXPECT_EQ(row.Hoev[c.line], c.hoev);
        EXPECT_EQ(row.Tarief[c.line], rands(c.tarief));
        EXPECT_EQ(row.Bedrag[c.line], rands(c.bedrag));
    }
}

TEST(ResetRow, PayFlagAndLeaveIncrementFollowTheEmployee)
{
    ResetRow row;
    // Starts from the opposite of the expected flag, so that the check passes only if the reset
    // writes it.
    row.Betaal = QStringLiteral("Betaal nie");
    row.resetModes[0] = 6;
    row.Hoev[0] = 3;
    resetRow(row, Worker, false);
    EXPECT_EQ(row.Betaal, "Betaal");
    EXPECT_EQ(row.Verlofink, 1.25);

    ResetEmployee inactive = Worker;
    inactive.Aktief = QStringLiteral("Onaktief");
    resetRow(row, inactive, false);
    EXPECT_EQ(row.Betaal, "Betaal nie");

    // A fresh row drops the 8 and the 1.25 that the earlier calls stored. Without an employee the
    // sheet is marked as not paid, but mode 6 has nothing to reload from, so quantity 3 and leave
    // increment 2 stay.
    row = ResetRow{};
    row.Betaal = QStringLiteral("Betaal");
    row.resetModes[0] = 6;
    row.Hoev[0] = 3;
    row.Verlofink = 2;
    resetRow(row, std::nullopt, false);
    EXPECT_EQ(row.Betaal, "Betaal nie");
    EXPECT_EQ(row.Hoev[0], 3);
    EXPECT_EQ(row.Verlofink, 2);
}

TEST(ResetRow, TheEmployeeFilesClockNumberIsTheSheets)
{
    // The employee file wins whenever it holds a number. An empty or blank one counts as none and
    // must not wipe the number on the sheet.
    const struct {
        const char *inFile, *onSheet, *after;
    } cases[] = {{"12", "", "12"}, {"12", "7", "12"}, {"", "7", "7"}, {" ", "7", "7"}};
    for (const auto &c : cases) {
        ResetRow row;
        row.Magneetnr = QLatin1String(c.onSheet);
        ResetEmployee employee = Worker;
        employee.Magneetnr = QLatin1String(c.inFile);
        resetRow(row, employee, false);
        EXPECT_EQ(row.Magneetnr, QLatin1String(c.after)) << c.inFile << "/" << c.onSheet;
    }
    ResetRow withoutEmployee;
    withoutEmployee.Magneetnr = QStringLiteral("7");
    resetRow(withoutEmployee, std::nullopt, false);
    EXPECT_EQ(withoutEmployee.Magneetnr, "7");
}

// The posting took the instalment off the balance; the reset trims the next
// instalment to what is still owed.
TEST(ResetRow, LoanInstalmentsAreTrimmedToWhatIsOwed)
{
    struct Case {
        const char *instalment;
        const char *balance;
        const char *next;
    };
    // A negative balance is the part of the instalment that was taken beyond the debt, so it is
    // added to the next instalment: 100.00 with -20.00 gives 80.00. The result never drops below
    // zero, as with -150.00, and a negative instalment becomes zero even while the balance is
    // positive.
    const Case cases[] = {
        {"100.00", "250.00", "100.00"}, {"100.00", "-20.00", "80.00"}, {"100.00", "-150.00", "0"},
        {"100.00", "-70.00", "30.00"},  {"-5.00", "10.00", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.balance);
        ResetRow row;
        row.deductionResetModes[3] = 3;
        row.Bedrag[3] = rands(c.instalment);
        row.balance[3] = rands(c.balance);
        resetRow(row, Worker, false);
        EXPECT_EQ(row.Bedrag[3], rands(c.next));
    }
}

// Runs the reset on stored tables: one pay sheet for each employee of the fixture, plus sheet 9,
// which has no employee. Tests call postInstalments() before reset() where the loan matters,
// because the reset expects a balance from which the instalment is already taken.
class ResetPayroll : public testing::Test {
protected:
    ResetPayroll()
    {
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        for (master->first(); !master->eof(); master->next()) {
            master->edit();
            master->field("Verlofbegin").setFloat(4);
            master->field("Verlofinkrement").setFloat(1.25);
            master->post();
            addPaySheet(*paySheet, int(master->field("Nommer").asInteger()));
        }
        addPaySheet(*paySheet, 9); // no employee row
    }

    static void addPaySheet(Table &paySheet, int number)
    {
        paySheet.append();
        paySheet.field("Nommer").setInteger(number);
        paySheet.field("Betaal").setString(QStringLiteral("Betaal"));
        paySheet.field("WVF").setString(QStringLiteral("Geregistreer"));
        paySheet.field("LBS").setString(QStringLiteral("Geregistreer"));
        paySheet.field("Vakbond").setString(QStringLiteral("Lid"));
        paySheet.field("Vas1").setInteger(6);
        paySheet.field("Hoev1").setFloat(3);
        paySheet.field("A_Vas3").setInteger(3);
        paySheet.field("Bedrag3").setMoney(rands("100.00"));
        paySheet.field("Bal1").setMoney(rands("30.00"));
        paySheet.field("BV").setFloat(1);
        paySheet.field("Afwesig").setFloat(2);
        paySheet.field("UreGewerk").setFloat(186);
        paySheet.field("Opmerking").setString(QStringLiteral("laat"));
        paySheet.post();
    }

    // Leaves the loan of line 3 as the posting does: the instalment taken off.
    void postInstalments()
    {
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        for (paySheet->first(); !paySheet->eof(); paySheet->next()) {
            paySheet->edit();
            paySheet->field("Bal1").setMoney(paySheet->field("Bal1").asMoney() -
                                             paySheet->field("Bedrag3").asMoney());
            paySheet->post();
        }
    }

    QList<int> reset()
    {
        fixture.data->paySheet.open();
        // The reset writes inside a transaction opened by its caller, and the commit is reached
        // only when resetPaySheets() returns. The 2 is the period stored on each sheet; the
        // returned list holds the numbers of sheets without an employee.
        Transaction transaction(*fixture.databases);
        const auto progress = fixture.prompt.progress();
        const QList<int> missing = resetPaySheets(*fixture.data, 2, false, *progress);
        transaction.commit();
        return missing;
    }

    PayrollFixture fixture;
};

TEST_F(ResetPayroll, StoresEveryPaySheetAndTheEmployeesStatuses)
{
    postInstalments();
    EXPECT_EQ(reset(), QList<int>{9});

    auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
    for (paySheet->first(); !paySheet->eof(); paySheet->next()) {
        const int number = int(paySheet->field("Nommer").asInteger());
        SCOPED_TRACE(number);
        // Employees 1 and 2 alone stay marked for payment; sheet 9 loses the mark for want of an
        // employee row.
        EXPECT_EQ(paySheet->field("Betaal").asString(),
                  number == 1 || number == 2 ? "Betaal" : "Betaal nie");
        // The posting left 30.00 - 100.00 = -70.00, so the next instalment is 100.00 - 70.00 =
        // 30.00 and the overdrawn balance goes back to zero.
        EXPECT_EQ(paySheet->field("Bedrag3").asMoney(), rands("30.00"));
        EXPECT_EQ(paySheet->field("Bal1").asMoney(), rands("0"));
        // BV and Afwesig must end as null, not zero, whereas UreGewerk is compared as a number.
        EXPECT_TRUE(paySheet->field("BV").isNull());
        EXPECT_TRUE(paySheet->field("Afwesig").isNull());
        EXPECT_EQ(paySheet->field("UreGewerk").asFloat(), 0); // the hours ETI claimed on
        EXPECT_EQ(paySheet->field("Opmerking").asString(), "");
        EXPECT_EQ(paySheet->field("Hoev1").asFloat(), number == 9 ? 3 : 0);
        EXPECT_EQ(paySheet->field("Periode").asInteger(), 2);
    }
    auto master = fixture.openTable(QStringLiteral("AANSTEL"));
    for (master->first(); !master->eof(); master->next()) {
        // The constructor gave every employee 4 here. WVF and Vakbond were written on the pay
        // sheets alone, so finding them in AANSTEL shows that the reset carries them over.
        EXPECT_EQ(master->field("Verlofbegin").asFloat(), 0);
        EXPECT_EQ(master->field("WVF").asString(), "Geregistreer");
        EXPECT_EQ(master->field("Vakbond").asString(), "Lid");
    }

    // The next period pays the last 30.00 and leaves the loan at nothing.
    postInstalments();
    // The posting takes 30.00 from a balance of zero; the resulting -30.00 trims the instalment of
    // 30.00 to nothing.
    reset();
    paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
    paySheet->first();
    EXPECT_EQ(paySheet->field("Bedrag3").asMoney(), rands("0"));
    EXPECT_EQ(paySheet->field("Bal1").asMoney(), rands("0"));
}

// A description a road wrote to say what its line pays goes with the
// quantity it described: a line the reset empties, or fills anew from the
// employee file, or that holds nothing, is its account's again (account 5
// renamed by the clerk); one that keeps its quantity keeps it, and a
// description of the clerk's own stays whatever the quantity.
TEST_F(ResetPayroll, ARoadsDescriptionGoesWithTheQuantityItDescribed)
{
    const struct {
        int line;
        const char *description;
        int mode;
        double quantity;
        const char *after;
    } cases[] = {
        {5, "DagX2", 0, 1, "Siekverlof"},           {2, "Basic Daily Rate", 4, 0, "Overtime"},
        {8, "Special Overtime", 6, 3, "Earning 8"}, {7, "Normal Overtime", 1, 0, "Housing"},
        {6, "Saturday", 1, 2, "Saturday"},          {3, "Ration", 5, 20, "Ration"},
        {4, "Bonus Q1", 0, 1, "Bonus Q1"},
    };
    {
        auto accounts = fixture.openTable(QStringLiteral("REKENING"));
        // Renaming the account before the reset shows that the restored description is read from
        // REKENING and is not a fixed name.
        ASSERT_TRUE(accounts->locate({QStringLiteral("No")}, {5}));
        accounts->edit();
        accounts->field("Beskrywing").setString(QStringLiteral("Siekverlof"));
        accounts->post();
    }
    {
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {1}));
        paySheet->edit();
        for (const auto &c : cases) {
            paySheet->field(QStringLiteral("Beskr%1").arg(c.line))
                .setString(QLatin1String(c.description));
            paySheet->field(QStringLiteral("Vas%1").arg(c.line)).setInteger(c.mode);
            paySheet->field(QStringLiteral("Hoev%1").arg(c.line)).setFloat(c.quantity);
        }
        paySheet->post();
    }
    reset();
    auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
    ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {1}));
    for (const auto &c : cases)
        EXPECT_EQ(paySheet->field(QStringLiteral("Beskr%1").arg(c.line)).asString(), c.after)
            << c.line << " " << c.description;
}

// The employees are walked beside the pay sheets and no figure is worked out,
// so that the writes go out without waiting for the server row by row.
TEST_F(ResetPayroll, WaitsForTheServerNowAndThenNotEachRow)
{
    // Without a server there are no round trips to count, so the test is skipped on the SQLite
    // files.
    if (!fixture.databases->connection().server())
        GTEST_SKIP() << "counts the round trips to a server";
    const auto roundTripsOfReset = [this] {
        // The counter lives only inside the lambda, so the trips spent on adding employees between
        // the two resets are left out.
        ServerRoundTrips trips(*fixture.databases);
        reset();
        return trips.count();
    };
    const int few = roundTripsOfReset();
    addBareEmployees(fixture, 40);
    // Comparing two runs cancels the fixed cost of a reset. Waiting once for each of the 40 added
    // employees would add at least 40 trips, well over the limit of 10, which still leaves room
    // for an occasional wait.
    EXPECT_LT(roundTripsOfReset() - few, 10);
}

} // namespace
} // namespace velder
