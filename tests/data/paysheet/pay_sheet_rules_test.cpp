// The pay sheet's record rules as every screen meets them: calculated fields
// on read, the debt pairing on edit, new-row defaults and the delete guard.
#include "data/paysheet/pay_sheet_rules.h"
#include "platform/db/databases.h"
#include "platform/db/transactions/transaction.h"
#include "support/money_text.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

using namespace velder;

namespace {

// Exercises the record rules of data.paySheet by appending, editing, posting, deleting and moving
// through a fixture payroll, then reading back what the rules stored or calculated. Some tests
// open a second handle on the same table with fixture.openTable, either to change data behind the
// pay sheet's back or to see what was really stored. Access level, account flags and the
// open-screen flag live in the shared session and are set before the action they govern. The last
// test also switches the pay sheet to a second payroll folder inside one transaction.
class PaySheetRules : public ::testing::Test {
protected:
    void SetUp() override { data.paySheet.open(); }

    void addRow(int number, const char *deduction3, const char *balance1)
    {
        data.paySheet.append();
        data.paySheet.field("Nommer").setInteger(number);
        data.paySheet.field("Magneetnr").setString(QStringLiteral("K%1").arg(number));
        data.paySheet.field("Bedrag3").setString(QString::fromLatin1(deduction3));
        data.paySheet.field("Bal1").setString(QString::fromLatin1(balance1));
        data.paySheet.post();
    }

    // The fixture must stay declared before data: members are built in declaration order, and the
    // reference is bound through the fixture.
    PayrollFixture fixture;
    DataModule &data = *fixture.data;
};

} // namespace

TEST_F(PaySheetRules, RaisingADeductionReducesItsUntouchedBalance)
{
    addRow(1, "100.00", "1000.00");
    EXPECT_EQ(data.paySheet.field("Bal1").asMoney(), rands("1000")); // an insert never pairs

    data.paySheet.edit();
    data.paySheet.field("Bedrag3").setString(QStringLiteral("150.00"));
    data.paySheet.post();
    // The balance falls by the increase and not by the whole deduction: 1000 - (150 - 100) = 950.
    EXPECT_EQ(data.paySheet.field("Bal1").asMoney(), rands("950"));

    data.paySheet.edit();
    data.paySheet.field("Bedrag3").setString(QStringLiteral("200.00"));
    data.paySheet.field("Bal1").setString(QStringLiteral("500.00")); // typed in the same edit
    data.paySheet.post();
    // The deduction rose by 50 in this edit too, but the typed balance is final; pairing on top of
    // it would give 450.
    EXPECT_EQ(data.paySheet.field("Bal1").asMoney(), rands("500"));

    // PAYE pairs with balance 9
    data.paySheet.edit();
    data.paySheet.field("Bal9").setString(QStringLiteral("10.00"));
    // Posting here ends the edit that typed Bal9. Were Bedrag1 changed in the same edit, the
    // balance would count as typed and stay at 10.
    data.paySheet.post();
    data.paySheet.edit();
    data.paySheet.field("Bedrag1").setString(QStringLiteral("4.00"));
    data.paySheet.post();
    EXPECT_EQ(data.paySheet.field("Bal9").asMoney(), rands("6"));
}

TEST_F(PaySheetRules, AnEditThatLeavesTheDeductionsAloneKeepsABalanceWrittenMeanwhile)
{
    addRow(1, "100.00", "1000.00");
    data.paySheet.edit();
    data.paySheet.field("Naam").setString(QStringLiteral("Jan"));
    // A separate handle has its own cursor and edit state, so it can store a change while
    // data.paySheet is still in edit.
    auto other = fixture.openTable("BSTAAT");
    ASSERT_TRUE(other->findKey({1}));
    other->edit();
    other->field("Bal1").setString(QStringLiteral("800.00"));
    other->post();
    data.paySheet.post();

    // Opened after both posts to read the stored row instead of what data.paySheet holds. The name
    // and the 800 must both be there, which shows that neither writer overwrote the other's field.
    auto reader = fixture.openTable("BSTAAT");
    ASSERT_TRUE(reader->findKey({1}));
    EXPECT_EQ(reader->field("Naam").asString(), QStringLiteral("Jan"));
    EXPECT_EQ(reader->field("Bal1").asMoney(), rands("800"));
    EXPECT_FALSE(reader->field("Bal2").isNull()); // an empty balance still becomes 0
}

TEST_F(PaySheetRules, DeleteGuardAdmitsOnlyPaymastersAndAdministrators)
{
    data.employees.open();
    const struct {
        int level;
        bool deleted;
    } cases[] = {{1, false}, {2, false}, {3, true}, {4, false}, {5, true}};
    for (const auto &c : cases) {
        addRow(1, "0", "0");
        fixture.session->accessLevel = c.level;
        ASSERT_TRUE(data.paySheet.findKey({1}));
        if (c.deleted) {
            data.paySheet.deleteRecord();
        } else {
            // Just the guard's own exception type is caught here; a different exception leaves the
            // test body and fails the test.
            try {
                data.paySheet.deleteRecord();
                ADD_FAILURE() << "level " << c.level << " deleted a pay-sheet row";
            } catch (const ongemagtig &refusal) {
                EXPECT_EQ(refusal.message(),
                          QStringLiteral("Ongemagtigde operasie - te lae wagwoord"));
            }
        }
        EXPECT_EQ(data.paySheet.findKey({1}), !c.deleted) << "level " << c.level;
        // findKey has just made the refused row current again, so level 5 can remove it. Otherwise
        // the next round would add number 1 a second time.
        if (!c.deleted) {
            fixture.session->accessLevel = 5;
            data.paySheet.deleteRecord();
        }
    }
}

TEST_F(PaySheetRules, DeletedRowKeepsItsClockCardOnItsOwnEmployee)
{
    addRow(2, "0", "0");
    data.employees.open();
    // Puts the cursor on the wrong employee on purpose, so a delete that used the current employee
    // record would leave K2 on employee 1.
    data.employees.first(); // employee 1 is current, the row belongs to employee 2
    ASSERT_EQ(data.employees.field("Nommer").asInteger(), 1);
    data.paySheet.deleteRecord();

    ASSERT_TRUE(data.employees.locate({QStringLiteral("Nommer")}, {2}));
    EXPECT_EQ(data.employees.field("Magneetnr").asString(), QStringLiteral("K2"));
    ASSERT_TRUE(data.employees.locate({QStringLiteral("Nommer")}, {1}));
    EXPECT_TRUE(data.employees.field("Magneetnr").asString().isEmpty());
}

TEST_F(PaySheetRules, NewRowsGetDefaultsAndRowsWithoutNumberAreNotStored)
{
    data.paySheet.append();
    EXPECT_EQ(data.paySheet.field("Betaal").asString(), QStringLiteral("Betaal"));
    EXPECT_FALSE(data.paySheet.field("Opstelling").asBool());
    // A false from asBool does not show whether the field holds false or is empty, so the default
    // is also checked for null.
    EXPECT_FALSE(data.paySheet.field("Opstelling").isNull());
    EXPECT_THROW(data.paySheet.post(), Abort); // no employee number
    EXPECT_TRUE(data.paySheet.isEmpty());

    fixture.session->paySheetOpen = true; // the pay sheet screen never adds rows
    EXPECT_THROW(data.paySheet.append(), Abort);
    // The refused append must not leave the table in insert state, or a later post or move would
    // still be working on an unwanted row.
    EXPECT_EQ(data.paySheet.state(), DatasetState::Browse);
    EXPECT_TRUE(data.paySheet.isEmpty());
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
}

TEST_F(PaySheetRules, CalculatedFieldsFollowTheCompanyRoundingAndTheAccountCache)
{
    data.company.open();
    data.company.edit();
    data.company.field("Afronding").setString(QStringLiteral("R5"));
    data.company.field("Afronding1").setString(QStringLiteral("Na Bo"));
    data.company.post();
    // A line reaches Netto only if its account is flagged as paid in money, so without this loop
    // the net pay below would be 0.
    for (int account = 1; account <= AccountCount; ++account)
        fixture.session->account(account).paidInMoney = true;

    data.paySheet.append();
    data.paySheet.field("Nommer").setInteger(1);
    data.paySheet.field("Hoev1").setFloat(10);
    data.paySheet.field("Tarief1").setString(QStringLiteral("12.347"));
    data.paySheet.field("Bedrag1").setString(QStringLiteral("0.10"));
    data.paySheet.post();
    EXPECT_EQ(data.paySheet.field("Bedr1").asMoney(), rands("123.47"));
    EXPECT_EQ(data.paySheet.field("Netto").asMoney(), rands("123.37"));
    // Rounding works on the net amount of 123.37, not on the earnings, and goes up to the next
    // multiple of 5.
    EXPECT_EQ(data.paySheet.field("NKleing").asMoney(), rands("125"));

    // a screen working on a row in edit recalculates at once
    data.paySheet.edit();
    data.paySheet.field("Hoev1").setFloat(11);
    fillPaySheetFigures(data, data.paySheet);
    EXPECT_EQ(data.paySheet.field("Bedr1").asMoney(), rands("135.82"));
    // Drops the 11 hours, so the refresh further down works on the posted row again.
    data.paySheet.cancel();

    data.company.close(); // no company: no cash rounding
    data.paySheet.refresh();
    EXPECT_TRUE(data.paySheet.field("NKleing").isNull());
}

// With the employee view following the pay sheet, as on the pay-sheet screen,
// every row shows its own employee's hours and the absent hours made of them,
// whichever way the pay sheet moves.
TEST_F(PaySheetRules, EachRowShowsItsOwnEmployeesHours)
{
    const auto hoursOf = [](int number) { return double(40 + number); };
    auto employees = fixture.openTable("AANSTEL");
    for (employees->first(); !employees->eof(); employees->next()) {
        employees->edit();
        employees->field("Werksure").setFloat(hoursOf(int(employees->field("Nommer").asInteger())));
        employees->post();
    }
    addRow(1, "0", "0");
    addRow(2, "0", "0");
    data.employees.setIndexName(QStringLiteral("SNumeries"));
    // Links the view by Nommer, so moving the pay sheet also moves the employees. The calculated
    // fields must not be worked out from the employee of the row just left.
    data.employees.setMasterSource(&data.paySheet, {QStringLiteral("Nommer")});
    data.employees.open();

    Table &paySheet = data.paySheet;
    const struct {
        const char *move;
        std::function<void()> run;
    } moves[] = {
        {"first", [&] { paySheet.first(); }},
        {"next", [&] { paySheet.next(); }},
        {"prior", [&] { paySheet.prior(); }},
        {"findKey", [&] { paySheet.findKey({2}); }},
        {"locate", [&] { paySheet.locate({QStringLiteral("Nommer")}, {1}); }},
    };
    for (const auto &move : moves) {
        move.run();
        const double hours = hoursOf(int(paySheet.field("Nommer").asInteger()));
        EXPECT_EQ(paySheet.field("PersoneelHoev").asFloat(), hours) << move.move;
        // With no hours worked and no leave on these rows, all the employee's hours are absent: 41
        // for employee 1 and 42 for employee 2.
        EXPECT_EQ(paySheet.field("ASV").asFloat(), hours) << move.move; // no hours worked
    }
}

// A walk inside one transaction keeps the employees' statement; a pay sheet
// pointed at another payroll meanwhile shows that payroll's employees' hours.
TEST_F(PaySheetRules, FiguresInOneTransactionFollowThePayrollThePaySheetShows)
{
    // A failed ASSERT_TRUE in here returns from the lambda only; the test itself carries on.
    const auto setHours = [&](double hours) {
        auto employees = fixture.openTable("AANSTEL");
        ASSERT_TRUE(employees->locate({QStringLiteral("Nommer")}, {1}));
        employees->edit();
        employees->field("Werksure").setFloat(hours);
        employees->post();
    };
    setHours(41);
    addRow(1, "0", "0");
    const QString payroll = fixture.folderOf(DatabaseKind::Payroll);
    const QString other = QDir(payroll).filePath(QStringLiteral("other"));
    ASSERT_TRUE(QDir().mkpath(other));
    // The copy must be taken after the row is added and before the hours change. It then holds the
    // same employee 1 with 41 hours, while the original goes on to 50.
    fixture.session->databases.snapshot(payroll, Databases::databasePath(other));
    setHours(50);

    Databases &databases = fixture.session->databases;
    const QString otherSchema = databases.acquire(other); // attached outside the transaction
    Table &paySheet = data.paySheet;
    Transaction transaction(databases);
    paySheet.first();
    // This first read makes the transaction work with the original payroll, so the check after the
    // switch can catch a statement that is still bound to it.
    EXPECT_EQ(paySheet.field("PersoneelHoev").asFloat(), 50);
    paySheet.close();
    paySheet.setDatabaseFolder(other);
    paySheet.open();
    // A statement reused from the first folder would answer 50 here.
    EXPECT_EQ(paySheet.field("PersoneelHoev").asFloat(), 41);
    transaction.commit();
    // Closed before the release, so the pay sheet no longer uses the schema when it is given up.
    paySheet.close();
    databases.release(otherSchema);
}
