// The outside-envelope batch: names with the amounts that cancel their
// balances, posting into the debt transactions and balances, rows kept
// for employees without a pay-sheet row, the name filter and "Done".
#include "platform/error.h"
#include "setup/envelopes/outside_envelope_batch.h"
#include "support/payroll_fixture.h"
#include "support/table_lock.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

class OutsideEnvelopeBatch : public ::testing::Test {
protected:
    OutsideEnvelopeBatch()
    {
        batch = fixture.openTable("BuiteBondel");
        data.paySheet.open();
        installBatchRules(*batch, data.paySheet);
    }

    void addPaySheetRow(int number, Money balanceOn13, const QString &name = {})
    {
        data.paySheet.append();
        data.paySheet.field("Nommer").setInteger(number);
        data.paySheet.field("Naam").setString(name);
        data.paySheet.field("Bal1").setMoney(balanceOn13);
        data.paySheet.post();
    }
    void addBatchRow(int account, int number, Money debit, Money credit)
    {
        batch->append();
        batch->field("RekeningNo").setInteger(account);
        batch->field("Nommer").setInteger(number);
        batch->field("Debiet").setMoney(debit);
        batch->field("Krediet").setMoney(credit);
        batch->post();
    }
    Money balanceOf(int number)
    {
        data.paySheet.refresh();
        data.paySheet.findKey({number});
        return data.paySheet.field("Bal1").asMoney();
    }

    PayrollFixture fixture;
    DataModule &data = *fixture.data;
    std::unique_ptr<Table> batch;
};

TEST_F(OutsideEnvelopeBatch, NamesWithBalancesTakeTheCancellingAmount)
{
    const struct {
        int number;
        QString name;
        Money balance;
        Money debit;
        Money credit;
    } cases[] = {{1, "Anna", Money::fromRands(250), Money(), Money::fromRands(250)},
                 {2, "Ben", -Money::fromRands(40), Money::fromRands(40), Money()},
                 {3, "Sipho", Money(), Money(), Money()}};
    for (const auto &c : cases)
        addPaySheetRow(c.number, c.balance, c.name);
    addNamesToBatch(*fixture.databases, data.paySheet, *batch, 13, true, fixture.prompt);
    ASSERT_EQ(batch->recordCount(), 3);
    for (const auto &c : cases) {
        ASSERT_TRUE(batch->locate({"Nommer"}, {c.number}));
        EXPECT_EQ(batch->field("RekeningNo").asInteger(), 13);
        EXPECT_EQ(batch->field("Debiet").asMoney(), c.debit) << c.number;
        EXPECT_EQ(batch->field("Krediet").asMoney(), c.credit) << c.number;
        EXPECT_EQ(batch->field("Datum").asDate(), QDate::currentDate());
        EXPECT_EQ(batch->field("Naam").asString(), c.name);
    }
}

TEST_F(OutsideEnvelopeBatch, NamesRefusedHalfWayAddNone)
{
    for (int number : {1, 2, 3})
        addPaySheetRow(number, Money::fromRands(10));
    lockTable(fixture, "INSERT", "BuiteBondel", "NEW.Nommer = 2");
    EXPECT_THROW(
        addNamesToBatch(*fixture.databases, data.paySheet, *batch, 13, true, fixture.prompt),
        Error);
    batch->refresh();
    EXPECT_TRUE(batch->isEmpty());
}

TEST_F(OutsideEnvelopeBatch, PostingWritesTransactionsMovesBalancesAndEmptiesTheBatch)
{
    addPaySheetRow(1, Money::fromRands(250));
    addPaySheetRow(2, -Money::fromRands(40));
    addPaySheetRow(3, Money::fromRands(7));
    addNamesToBatch(*fixture.databases, data.paySheet, *batch, 13, true, fixture.prompt);
    postBatch(data, 13, "Piet");
    batch->refresh();
    EXPECT_TRUE(batch->isEmpty());
    for (int number : {1, 2, 3})
        EXPECT_EQ(balanceOf(number), Money()) << number;
    auto debts = fixture.openTable("SKULD2");
    ASSERT_EQ(debts->recordCount(), 3);
    ASSERT_TRUE(debts->locate({"Klok"}, {1}));
    EXPECT_EQ(debts->field("Rekening").asInteger(), 13);
    EXPECT_EQ(debts->field("Krediet").asMoney(), Money::fromRands(250));
    EXPECT_TRUE(debts->field("Debiet").isNull());
    EXPECT_EQ(debts->field("Bygewerk").asString(), "Piet");
    ASSERT_TRUE(debts->locate({"Klok"}, {2}));
    EXPECT_EQ(debts->field("Debiet").asMoney(), Money::fromRands(40));
}

TEST_F(OutsideEnvelopeBatch, ZeroRowIsDeletedWithoutTransactionAndOtherAccountsStay)
{
    addPaySheetRow(1, Money::fromRands(10));
    addBatchRow(13, 1, Money(), Money());
    addBatchRow(14, 1, Money::fromRands(5), Money());
    postBatch(data, 13, "Piet");
    batch->refresh();
    ASSERT_EQ(batch->recordCount(), 1);
    EXPECT_EQ(batch->field("RekeningNo").asInteger(), 14);
    EXPECT_TRUE(fixture.openTable("SKULD2")->isEmpty());
    EXPECT_EQ(balanceOf(1), Money::fromRands(10));
}

TEST_F(OutsideEnvelopeBatch, EmployeeWithoutPaySheetRowKeepsTheRowAndIsNamed)
{
    addPaySheetRow(1, Money());
    addBatchRow(13, 1, Money::fromRands(5), Money());
    addBatchRow(13, 99, Money::fromRands(8), Money());
    postBatch(data, 13, "Piet");
    batch->refresh();
    ASSERT_EQ(batch->recordCount(), 1);
    EXPECT_EQ(batch->field("Nommer").asInteger(), 99);
    EXPECT_EQ(fixture.openTable("SKULD2")->recordCount(), 1);
    EXPECT_EQ(balanceOf(1), Money::fromRands(5));
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList({"No pay sheet row for employee 99 - the entry was kept in the batch."}));
}

TEST_F(OutsideEnvelopeBatch, RowWithoutEmployeeIsNotStored)
{
    batch->append();
    batch->field("RekeningNo").setInteger(13);
    EXPECT_THROW(batch->post(), Abort);
    batch->cancel();
    EXPECT_TRUE(batch->isEmpty());
}

TEST_F(OutsideEnvelopeBatch, DoneAsksOnlyWhileEntriesRemain)
{
    EXPECT_TRUE(mayLeaveBatches(*fixture.session));
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
    addBatchRow(17, 1, Money::fromRands(1), Money());
    for (Answer answer : {Answer::No, Answer::Yes}) {
        fixture.prompt.queueAnswer(answer);
        EXPECT_EQ(mayLeaveBatches(*fixture.session), answer == Answer::Yes);
    }
    fixture.session->english = true;
    fixture.prompt.queueAnswer(Answer::Yes);
    mayLeaveBatches(*fixture.session);
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList({"Daar bestaan nog inskrywings onder 'n rekening - Verlaat ?",
                           "Daar bestaan nog inskrywings onder 'n rekening - Verlaat ?",
                           "There are still entries under an account - Leave ?"}));
}

TEST_F(OutsideEnvelopeBatch, NameFilterBindsTickedValuesAndRefusesPayGroupText)
{
    NameFilterChoice choice;
    EXPECT_TRUE(paySheetNameFilter(choice).isEmpty());
    choice.workTeam = "Span 'A'";
    choice.payGroup = "3";
    choice.paid = "Betaal";
    const Filter filter = paySheetNameFilter(choice);
    ASSERT_EQ(filter.conditions().size(), 3);
    EXPECT_EQ(filter.conditions()[0].field, "Werkspan");
    EXPECT_EQ(filter.conditions()[0].value, QVariant("Span 'A'"));
    EXPECT_EQ(filter.conditions()[1].value, QVariant(3));
    EXPECT_EQ(filter.conditions()[2].field, "Betaal");
    for (const QString text : {"", "abc", "1.5"}) {
        choice.payGroup = text;
        EXPECT_THROW(paySheetNameFilter(choice), Error) << text.toStdString();
    }
}

TEST_F(OutsideEnvelopeBatch, NameFilterSelectsThePaySheetRows)
{
    addPaySheetRow(1, Money());
    addPaySheetRow(2, Money());
    data.paySheet.findKey({2});
    data.paySheet.edit();
    data.paySheet.field("BetaalGrp").setInteger(4);
    data.paySheet.post();
    NameFilterChoice choice;
    choice.payGroup = "4";
    data.paySheet.setFilter(paySheetNameFilter(choice));
    data.paySheet.setFiltered(true);
    addNamesToBatch(*fixture.databases, data.paySheet, *batch, 15, false, fixture.prompt);
    ASSERT_EQ(batch->recordCount(), 1);
    EXPECT_EQ(batch->field("Nommer").asInteger(), 2);
    EXPECT_TRUE(batch->field("Debiet").isNull());

    addBatchRow(15, 1, Money::fromRands(3), Money()); // outside the name filter
    postBatch(data, 15, "Piet");
    EXPECT_EQ(fixture.openTable("SKULD2")->recordCount(), 1);
    EXPECT_TRUE(data.paySheet.filtered());
}

TEST_F(OutsideEnvelopeBatch, RefusedPostingChangesNothingAndKeepsTheNameFilter)
{
    addPaySheetRow(1, Money::fromRands(10));
    addPaySheetRow(2, Money::fromRands(10));
    addBatchRow(13, 1, Money(), Money::fromRands(4));
    addBatchRow(13, 2, Money(), Money::fromRands(6));
    data.paySheet.setFilter(Filter::where("Nommer", Filter::Equal, 1));
    data.paySheet.setFiltered(true);
    data.paySheet.setBeforePost([](Table &row) {
        if (row.field("Nommer").asInteger() == 2)
            throw Error(QStringLiteral("refused"));
    });
    EXPECT_THROW(postBatch(data, 13, "Piet"), Error);
    EXPECT_TRUE(data.paySheet.filtered());
    EXPECT_TRUE(fixture.openTable("SKULD2")->isEmpty());
    EXPECT_EQ(fixture.openTable("BuiteBondel")->recordCount(), 2);
    data.paySheet.setFiltered(false);
    EXPECT_EQ(balanceOf(1), Money::fromRands(10));
}

TEST_F(OutsideEnvelopeBatch, RemovingTheAccountsEntriesIsAllOrNothing)
{
    addBatchRow(13, 1, Money::fromRands(5), Money());
    addBatchRow(14, 1, Money::fromRands(5), Money());
    addBatchRow(14, 2, Money::fromRands(5), Money());
    batch->setIndexName("perRekening");
    batch->setRange({14}, {14});
    removeBatchRows(*fixture.databases, *batch);
    auto left = fixture.openTable("BuiteBondel");
    ASSERT_EQ(left->recordCount(), 1);
    EXPECT_EQ(left->field("RekeningNo").asInteger(), 13);

    addBatchRow(13, 2, Money::fromRands(5), Money());
    batch->setRange({13}, {13});
    lockTable(fixture, "DELETE", "BuiteBondel", "OLD.Nommer = 2");
    EXPECT_THROW(removeBatchRows(*fixture.databases, *batch), Error);
    EXPECT_EQ(fixture.openTable("BuiteBondel")->recordCount(), 2);
}

} // namespace
} // namespace velder
