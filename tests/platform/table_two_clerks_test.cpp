// Two clerks on one row, each in a process of his own, on the SQLite file and
// on the server alike: an edit stored after another computer stored a value in
// one of its fields writes nothing and says so, keeping the typing for a
// second try; edits of different fields both land; a row another computer
// added is found; and the program's own writes through another view are
// never taken for another computer's.
#include "platform/db/databases.h"
#include "platform/db/db_errors.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "support/test_databases.h"

#include <QTemporaryDir>
#include <QUuid>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

using namespace velder;

namespace {

SchemaRegistry sheetSchema()
{
    SchemaRegistry registry;
    TableDef sheet{
        QStringLiteral("Blad"),
        DatabaseKind::Payroll,
        {shortInt("Nommer"), money("Loon"), number("Ure"), money("Totaal"), alpha("Stempel", 20)},
        {QStringLiteral("Nommer")},
        {}};
    sheet.rowCaption = QStringLiteral("Employee %1");
    sheet.editStamp =
        EditStamp{QStringLiteral("Stempel"), [](const QString &row, const QVariant &) {
                      return row + QStringLiteral(" was stamped anew");
                  }};
    registry.declare(sheet);
    // A worker's row takes the sheets' stamp as its own.
    TableDef worker{QStringLiteral("Werker"),
                    DatabaseKind::Payroll,
                    {shortInt("Nommer"), money("Tarief")},
                    {QStringLiteral("Nommer")},
                    {}};
    worker.rowCaption = QStringLiteral("Worker %1");
    worker.editStamp = EditStamp{sheet.editStamp->field, sheet.editStamp->changedText, sheet.name};
    registry.declare(worker);
    return registry;
}

Money rands(int amount)
{
    return Money::fromCents(qint64(amount) * 100);
}

// The sheet's total, the wage and R10 an hour, worked out by its rule on every
// post as the pay sheet's figures are: a field no clerk types.
void addTotalRule(Table &sheet)
{
    sheet.setBeforePost([](Table &row) {
        row.field("Totaal").setMoney(row.field("Loon").asMoney() +
                                     Money::fromCents(qRound64(row.field("Ure").asFloat() * 1000)));
    });
}

class TableTwoClerksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        databases.createRegisteredTables(root.path(), DatabaseKind::Payroll);
        auto sheet = openSheet(databases);
        for (const int number : {1, 2}) {
            sheet->append();
            sheet->field("Nommer").setInteger(number);
            sheet->field("Loon").setMoney(rands(10));
            sheet->field("Ure").setFloat(8);
            sheet->post();
        }
    }

    std::unique_ptr<Table> openSheet(Databases &on)
    {
        auto sheet = std::make_unique<Table>(on, QStringLiteral("Blad"));
        sheet->setDatabaseFolder(root.path());
        addTotalRule(*sheet);
        sheet->open();
        return sheet;
    }

    // Another computer: its own process and connection, which runs `step`
    // on the sheet and ends.
    void anotherComputer(const std::function<void(Table &)> &step)
    {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(30);
            int code = 1;
            try {
                const auto own =
                    backend.server()
                        ? std::make_unique<Databases>(root.path(), registry, *backend.server())
                        : std::make_unique<Databases>(root.path(), registry);
                auto sheet = openSheet(*own);
                step(*sheet);
                code = 0;
            } catch (...) {
            }
            _exit(code);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the other computer's step failed";
    }

    // Another computer stores `change` into employee 1's row.
    void anotherComputerStores(const std::function<void(Table &)> &change)
    {
        anotherComputer([&change](Table &sheet) {
            if (!sheet.locate({QStringLiteral("Nommer")}, {1}))
                throw Error(QStringLiteral("no row of employee 1"));
            sheet.edit();
            change(sheet);
            sheet.post();
        });
    }

    // Employee 1's row as stored: wage, hours, total.
    QString stored()
    {
        auto sheet = openSheet(databases);
        EXPECT_TRUE(sheet->locate({QStringLiteral("Nommer")}, {1}));
        return QStringLiteral("%1|%2|%3")
            .arg(sheet->field("Loon").asString(), sheet->field("Ure").asString(),
                 sheet->field("Totaal").asString());
    }

    QTemporaryDir root;
    SchemaRegistry registry = sheetSchema();
    TestDatabases backend{root.path(), registry};
    Databases &databases = *backend;
};

TEST_F(TableTwoClerksTest, AValueStoredMeanwhileIsNeitherOverwrittenNorLostAndASecondTryStores)
{
    auto sheet = openSheet(databases);
    ASSERT_TRUE(sheet->locate({QStringLiteral("Nommer")}, {1}));
    EXPECT_EQ(sheet->field("Loon").asString(), "10.00"); // what the clerk sees
    anotherComputerStores([](Table &other) { other.field("Loon").setMoney(rands(12)); });

    sheet->edit();
    sheet->field("Loon").setMoney(rands(11));
    try {
        sheet->post();
        FAIL() << "the other computer's value was overwritten unseen";
    } catch (const ChangedElsewhere &error) {
        EXPECT_EQ(error.message(),
                  "Employee 1: another computer changed Loon to 12.00 meanwhile; nothing of this "
                  "record was stored. What you typed is still there: store it again to replace "
                  "that value.");
    }
    EXPECT_EQ(stored(), "12.00|8|92.00");
    EXPECT_EQ(sheet->state(), DatasetState::Edit);
    EXPECT_EQ(sheet->field("Loon").asMoney(), rands(11));

    sheet->post(); // the clerk has seen the message and stores again
    EXPECT_EQ(stored(), "11.00|8|91.00");
}

// A row another computer added after a view listed its rows is found by its
// key and stood on, not the row the list had in its place.
TEST_F(TableTwoClerksTest, ARowAnotherComputerAddedIsFoundAndStoodOn)
{
    auto sheet = openSheet(databases);
    EXPECT_EQ(sheet->recordCount(), 2); // the rows are listed
    anotherComputer([](Table &other) {
        other.append();
        other.field("Nommer").setInteger(3);
        other.field("Loon").setMoney(rands(30));
        other.post();
    });
    ASSERT_TRUE(sheet->findKey({3}));
    EXPECT_EQ(sheet->field("Nommer").asInteger(), 3);
    EXPECT_EQ(sheet->field("Loon").asMoney(), rands(30));
}

TEST_F(TableTwoClerksTest, EditsOfDifferentFieldsOfOneRowBothLandWithTheRuleWorkedOnBoth)
{
    auto sheet = openSheet(databases);
    ASSERT_TRUE(sheet->locate({QStringLiteral("Nommer")}, {1}));
    EXPECT_EQ(sheet->field("Totaal").asString(), "90.00"); // the whole row is shown
    anotherComputerStores([](Table &other) { other.field("Ure").setFloat(9); });

    sheet->edit();
    sheet->field("Loon").setMoney(rands(11));
    sheet->post();
    EXPECT_EQ(stored(), "11.00|9|101.00");
}

// A row read inside one transaction is no longer known as stored in the
// next, however the first ended: another computer may have written it
// between the two, and the edit takes what it stored.
TEST_F(TableTwoClerksTest, AnEditInALaterTransactionTakesWhatAnotherComputerStoredBetween)
{
    for (const bool committed : {true, false}) {
        SCOPED_TRACE(committed ? "the first committed" : "the first rolled back");
        auto sheet = openSheet(databases);
        Money before;
        {
            Transaction first(databases);
            ASSERT_TRUE(sheet->locate({QStringLiteral("Nommer")}, {1}));
            before = sheet->field("Loon").asMoney();
            if (committed)
                first.commit();
        }
        anotherComputerStores(
            [&](Table &other) { other.field("Loon").setMoney(before + rands(2)); });
        Transaction second(databases);
        sheet->edit();
        EXPECT_EQ(sheet->field("Loon").asMoney(), before + rands(2));
        sheet->cancel();
        second.commit();
    }
}

// A step's walk reads its rows without the edit stamp, yet the row it ends on
// keeps the stamp it held in the step: an edit begun after the step, once
// another computer stamped the row anew, is refused and stores nothing.
TEST_F(TableTwoClerksTest, ARowReadInAStepKeepsItsStampForAnEditAfterIt)
{
    auto sheet = openSheet(databases);
    {
        Transaction step(databases);
        sheet->first();
        ASSERT_EQ(sheet->field("Ure").asFloat(), 8);
        step.commit();
    }
    anotherComputerStores([](Table &other) { other.field("Stempel").setString("period 2"); });
    sheet->edit();
    sheet->field("Ure").setFloat(9);
    try {
        sheet->post();
        ADD_FAILURE() << "the hours were stored over the new stamp";
    } catch (const ChangedElsewhere &error) {
        EXPECT_EQ(error.message(), "Employee 1 was stamped anew");
    }
    EXPECT_EQ(stored(), "10.00|8|90.00");
}

// A table whose rows take the sheets' stamp: an edit begun before another
// computer stamped the sheets anew, or begun after from the stamp a form
// showed before, is refused and stores nothing; stored again, it stores.
TEST_F(TableTwoClerksTest, ARowTakingAnotherTablesStampIsRefusedOnceThatStampChanged)
{
    for (const bool begunBefore : {true, false}) {
        SCOPED_TRACE(begunBefore ? "edit begun before" : "edit begun after, as shown before");
        auto workers = std::make_unique<Table>(databases, QStringLiteral("Werker"));
        workers->setDatabaseFolder(root.path());
        workers->open();
        if (workers->isEmpty()) {
            workers->append();
            workers->field("Nommer").setInteger(1);
            workers->post();
        }
        const std::optional<QVariant> shown = workers->sharedStamp();
        ASSERT_TRUE(shown);
        if (begunBefore)
            workers->edit();
        anotherComputer([](Table &other) {
            for (other.first(); !other.eof(); other.next()) {
                other.edit();
                other.field("Stempel").setString(QUuid::createUuid().toString());
                other.post();
            }
        });
        if (!begunBefore) {
            workers->edit();
            workers->startFromStamp(*shown);
        }
        const Money before = workers->field("Tarief").asMoney();
        workers->field("Tarief").setMoney(before + rands(1));
        try {
            workers->post();
            ADD_FAILURE() << "the tariff was stored over the new stamp";
        } catch (const ChangedElsewhere &error) {
            EXPECT_EQ(error.message(), "Worker 1 was stamped anew");
        }
        auto storedTariff = [&] {
            auto rows = std::make_unique<Table>(databases, QStringLiteral("Werker"));
            rows->setDatabaseFolder(root.path());
            rows->open();
            return rows->field("Tarief").asMoney();
        };
        EXPECT_EQ(storedTariff(), before);
        workers->post(); // the clerk has seen the message and stores again
        EXPECT_EQ(storedTariff(), before + rands(1));
    }
}

// The program's own views of one row, in one process: what one view wrote is
// no other computer's change for the next, inside a transaction or not.
TEST_F(TableTwoClerksTest, TheProgramsOwnWritesThroughAnotherViewAreNoConflict)
{
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "in a transaction" : "outside a transaction");
        auto first = openSheet(databases);
        auto second = openSheet(databases);
        std::optional<Transaction> transaction;
        if (inTransaction)
            transaction.emplace(databases);
        ASSERT_TRUE(first->locate({QStringLiteral("Nommer")}, {1}));
        const Money before = first->field("Loon").asMoney();
        ASSERT_TRUE(second->locate({QStringLiteral("Nommer")}, {1}));
        second->edit();
        second->field("Loon").setMoney(before + rands(5));
        second->post();

        first->edit();
        first->field("Loon").setMoney(before + rands(7));
        EXPECT_NO_THROW(first->post());
        if (transaction)
            transaction->commit();
        EXPECT_EQ(first->field("Loon").asMoney(), before + rands(7));
    }
}

} // namespace
