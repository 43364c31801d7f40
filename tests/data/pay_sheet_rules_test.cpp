// The pay sheet's record rules as every screen meets them: calculated fields
// on read, the debt pairing on edit, new-row defaults and the delete guard.
#include "data/pay_sheet_rules.h"
#include "support/money_text.h"
#include "support/payroll_fixture.h"

#include <functional>
#include <gtest/gtest.h>

using namespace velder;

namespace {

// Drives Table16 of a fixture payroll through append, edit, post, delete and cursor moves, then
// checks what its record rules did to the stored and calculated fields. The rules run inside those
// table calls, so a test posts or moves and then reads fields back; one test also calls
// Table16CalcFields directly. SetUp opens Table16, and tests that use Table12 or Tablemagt open
// them themselves. Session values such as AccessLevel, PaySheetOpen and the account flags steer
// the rules, so they are set before the call they affect.
class PaySheetRules : public ::testing::Test {
protected:
    void SetUp() override { data.Table16.open(); }

    // Leaves the new row posted and current, so a test can edit or delete it straight away.
    // Bedrag3 and Bal1 are a linked pair in the debt tests, and the card number follows from the
    // employee number: 2 gives K2.
    void addRow(int number, const char *deduction3, const char *balance1)
    {
        data.Table16.append();
        data.Table16.field("Nommer").setInteger(number);
        data.Table16.field("Magneetnr").setString(QStringLiteral("K%1").arg(number));
        data.Table16.field("Bedrag3").setString(QString::fromLatin1(deduction3));
        data.Table16.field("Bal1").setString(QString::fromLatin1(balance1));
        data.Table16.post();
    }

    PayrollFixture fixture;
    TFormdata &data = *fixture.data;
};

} // namespace

TEST_F(PaySheetRules, RaisingADeductionReducesItsUntouchedBalance)
{
    addRow(1, "100.00", "1000.00");
    EXPECT_EQ(data.Table16.field("Bal1").asMoney(), rands("1000")); // an insert never pairs

    data.Table16.edit();
    data.Table16.field("Bedrag3").setString(QStringLiteral("150.00"));
    data.Table16.post();
    EXPECT_EQ(data.Table16.field("Bal1").asMoney(), rands("950"));

    data.Table16.edit();
    data.Table16.field("Bedrag3").setString(QStringLiteral("200.00"));
    // A balance changed in the edit wins over the pairing, which would otherwise have given 950 -
    // 50 = 900.
    data.Table16.field("Bal1").setString(QStringLiteral("500.00")); // typed in the same edit
    data.Table16.post();
    EXPECT_EQ(data.Table16.field("Bal1").asMoney(), rands("500"));

    // PAYE pairs with balance 9
    data.Table16.edit();
    // Stored in an edit of its own, so that Bal9 counts as untouched when Bedrag1 changes next.
    // Bedrag1 was empty until then and counts as 0, giving 10 - (4 - 0) = 6.
    data.Table16.field("Bal9").setString(QStringLiteral("10.00"));
    data.Table16.post();
    data.Table16.edit();
    data.Table16.field("Bedrag1").setString(QStringLiteral("4.00"));
    data.Table16.post();
    EXPECT_EQ(data.Table16.field("Bal9").asMoney(), rands("6"));
}

TEST_F(PaySheetRules, AnEditThatLeavesTheDeductionsAloneKeepsABalanceWrittenMeanwhile)
{
    addRow(1, "100.00", "1000.00");
    data.Table16.edit();
    data.Table16.field("Naam").setString(QStringLiteral("Jan"));
    auto other = fixture.openTable("BSTAAT");
    ASSERT_TRUE(other->findKey({1}));
    other->edit();
    other->field("Bal1").setString(QStringLiteral("800.00"));
    // This lands between the edit and the post of Table16, whose edit began while Bal1 was still
    // 1000. Posting that old value back would undo the 800.
    other->post();
    data.Table16.post();

    auto reader = fixture.openTable("BSTAAT");
    ASSERT_TRUE(reader->findKey({1}));
    EXPECT_EQ(reader->field("Naam").asString(), QStringLiteral("Jan"));
    EXPECT_EQ(reader->field("Bal1").asMoney(), rands("800"));
    EXPECT_FALSE(reader->field("Bal2").isNull()); // an empty balance still becomes 0
}

TEST_F(PaySheetRules, DeleteGuardAdmitsOnlyPaymastersAndAdministrators)
{
    data.Table12.open();
    const struct {
        int level;
        bool deleted;
    } cases[] = {{1, false}, {2, false}, {3, true}, {4, false}, {5, true}};
    // Level 4 is refused although level 3 is admitted, so the guard picks out levels and is not a
    // minimum. Each round has to end without row 1, because addRow inserts that number again.
    for (const auto &c : cases) {
        addRow(1, "0", "0");
        fixture.session->AccessLevel = c.level;
        ASSERT_TRUE(data.Table16.findKey({1}));
        if (c.deleted) {
            data.Table16.deleteRecord();
        } else {
            try {
                data.Table16.deleteRecord();
                ADD_FAILURE() << "level " << c.level << " deleted a pay-sheet row";
            } catch (const ongemagtig &refusal) {
                EXPECT_EQ(refusal.message(),
                          QStringLiteral("Ongemagtigde operasie - te lae wagwoord"));
            }
        }
        EXPECT_EQ(data.Table16.findKey({1}), !c.deleted) << "level " << c.level;
        if (!c.deleted) {
            fixture.session->AccessLevel = 5;
            data.Table16.deleteRecord();
        }
    }
}

TEST_F(PaySheetRules, DeletedRowKeepsItsClockCardOnItsOwnEmployee)
{
    addRow(2, "0", "0");
    data.Table12.open();
    data.Table12.first(); // employee 1 is current, the row belongs to employee 2
    ASSERT_EQ(data.Table12.field("Nommer").asInteger(), 1);
    // Deleting writes the card number to an employee, who must be found by the row's own Nommer.
    // Using the current Table12 record would put K2 on employee 1.
    data.Table16.deleteRecord();

    ASSERT_TRUE(data.Table12.locate({QStringLiteral("Nommer")}, {2}));
    EXPECT_EQ(data.Table12.field("Magneetnr").asString(), QStringLiteral("K2"));
    ASSERT_TRUE(data.Table12.locate({QStringLiteral("Nommer")}, {1}));
    EXPECT_TRUE(data.Table12.field("Magneetnr").asString().isEmpty());
}

TEST_F(PaySheetRules, NewRowsGetDefaultsAndRowsWithoutNumberAreNotStored)
{
    data.Table16.append();
    EXPECT_EQ(data.Table16.field("Betaal").asString(), QStringLiteral("Betaal"));
    EXPECT_FALSE(data.Table16.field("Opstelling").asBool());
    EXPECT_FALSE(data.Table16.field("Opstelling").isNull());
    EXPECT_THROW(data.Table16.post(), Abort); // no employee number
    EXPECT_TRUE(data.Table16.isEmpty());

    fixture.session->PaySheetOpen = true; // the pay sheet screen never adds rows
    EXPECT_THROW(data.Table16.append(), Abort);
    EXPECT_EQ(data.Table16.state(), DatasetState::Browse);
    EXPECT_TRUE(data.Table16.isEmpty());
    // Both refusals are silent: Abort is thrown without a text reaching the prompt.
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
}

TEST_F(PaySheetRules, CalculatedFieldsFollowTheCompanyRoundingAndTheAccountCache)
{
    data.Tablemagt.open();
    data.Tablemagt.edit();
    data.Tablemagt.field("Afronding").setString(QStringLiteral("R5"));
    data.Tablemagt.field("Afronding1").setString(QStringLiteral("Na Bo"));
    data.Tablemagt.post();
    for (int account = 1; account <= AccountCount; ++account)
        fixture.session->account(account).paidInMoney = true;

    data.Table16.append();
    data.Table16.field("Nommer").setInteger(1);
    data.Table16.field("Hoev1").setFloat(10);
    data.Table16.field("Tarief1").setString(QStringLiteral("12.347"));
    data.Table16.field("Bedrag1").setString(QStringLiteral("0.10"));
    data.Table16.post();
    EXPECT_EQ(data.Table16.field("Bedr1").asMoney(), rands("123.47"));
    EXPECT_EQ(data.Table16.field("Netto").asMoney(), rands("123.37"));
    // 10 x 12.347 = 123.47, less 0.10 gives 123.37, and rounding up to the next 5 gives 125.
    EXPECT_EQ(data.Table16.field("NKleing").asMoney(), rands("125"));

    // a screen working on a row in edit recalculates at once
    data.Table16.edit();
    data.Table16.field("Hoev1").setFloat(11);
    // The row is not posted here, so this direct call is what brings Bedr1 up to date: 11 x 12.347
    // = 135.817, which rounds to 135.82.
    Table16CalcFields(data, data.Table16);
    EXPECT_EQ(data.Table16.field("Bedr1").asMoney(), rands("135.82"));
    data.Table16.cancel();

    data.Tablemagt.close(); // no company: no cash rounding
    data.Table16.refresh();
    EXPECT_TRUE(data.Table16.field("NKleing").isNull());
}

// With the employee view following the pay sheet, as on the pay-sheet screen,
// every row shows its own employee's hours and the absent hours made of them,
// whichever way the pay sheet moves.
TEST_F(PaySheetRules, EachRowShowsItsOwnEmployeesHours)
{
    // Gives each employee a different figure, 41 for number 1 and 42 for number 2, so hours taken
    // from the wrong employee show up.
    const auto hoursOf = [](int number) { return double(40 + number); };
    auto employees = fixture.openTable("AANSTEL");
    for (employees->first(); !employees->eof(); employees->next()) {
        employees->edit();
        employees->field("Werksure").setFloat(hoursOf(int(employees->field("Nommer").asInteger())));
        employees->post();
    }
    addRow(1, "0", "0");
    addRow(2, "0", "0");
    data.Table12.setIndexName(QStringLiteral("SNumeries"));
    data.Table12.setMasterSource(&data.Table16, {QStringLiteral("Nommer")});
    data.Table12.open();

    Table &paySheet = data.Table16;
    // The order matters: from row 2, where addRow left the cursor, the moves land on rows 1, 2, 1,
    // 2 and 1. Each one changes employee, so hours left over from the previous row would fail the
    // check.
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
        EXPECT_EQ(paySheet.field("ASV").asFloat(), hours) << move.move; // no hours worked
    }
}
