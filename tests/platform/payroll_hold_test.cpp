// Two sessions on one payroll, on the SQLite files and on a server alike: a
// step that needs the payroll to itself refuses the second at once, a posting
// refuses the other's edits at once with the typing kept and another step's
// writes with the in-use message, a step under way keeps a posting from
// starting, and a killed holder lets go.
#include "platform/db/databases.h"
#include "platform/db/db_errors.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/payroll_hold.h"
#include "platform/db/transactions/transaction.h"
#include "support/test_databases.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velder;

namespace {

SchemaRegistry heldSheetSchema()
{
    SchemaRegistry registry;
    registry.declare({QStringLiteral("Blad"),
                      DatabaseKind::Payroll,
                      {shortInt("Nommer"), number("Ure")},
                      {QStringLiteral("Nommer")},
                      {}});
    return registry;
}

class PayrollHoldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *payroll : {"payroll", "other"}) {
            ASSERT_TRUE(QDir(root.path()).mkdir(QString::fromLatin1(payroll)));
            first->createRegisteredTables(folder(payroll), DatabaseKind::Payroll);
            auto sheet = openSheet(*first, payroll);
            sheet->append();
            sheet->field("Nommer").setInteger(1);
            sheet->post();
        }
    }

    QString folder(const char *name) const { return root.filePath(QString::fromLatin1(name)); }

    // A second computer on the same files or database.
    std::unique_ptr<Databases> secondSession()
    {
        return first.server() ? std::make_unique<Databases>(root.path(), registry, *first.server())
                              : std::make_unique<Databases>(root.path(), registry);
    }

    std::unique_ptr<Table> openSheet(Databases &on, const char *payroll)
    {
        auto sheet = std::make_unique<Table>(on, QStringLiteral("Blad"));
        sheet->setDatabaseFolder(folder(payroll));
        sheet->open();
        return sheet;
    }

    static void expectInUse(Databases &databases, const QString &folder,
                            HeldFor heldFor = HeldFor::Step)
    {
        try {
            PayrollHold hold(databases, folder, heldFor);
            FAIL() << "the payroll was held twice";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), payrollInUse().message());
        }
    }

    // Refused at once, not after the wait for the other session's lock.
    static void expectStoreRefusedAtOnce(Table &sheet, const Error &refusal)
    {
        QElapsedTimer waited;
        waited.start();
        try {
            sheet.post();
            ADD_FAILURE() << "stored while the other session held the payroll";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), refusal.message());
        }
        EXPECT_LT(waited.elapsed(), 2000) << "the store waited for the other session";
    }

    QTemporaryDir root;
    SchemaRegistry registry = heldSheetSchema();
    TestDatabases first{root.path(), registry};
};

TEST_F(PayrollHoldTest, ASecondSessionIsRefusedUntilTheFirstLetsGo)
{
    const auto second = secondSession();
    {
        PayrollHold hold(*first, folder("payroll"));
        expectInUse(*second, folder("payroll"));
        PayrollHold other(*second, folder("other")); // another payroll is free
        {
            PayrollHold again(*first, folder("payroll"), HeldFor::Posting); // its own, once more
        }
        expectInUse(*second, folder("payroll"));
    }
    PayrollHold afterwards(*second, folder("payroll"));
    expectInUse(*first, folder("payroll"));
}

// Each kind of write, while the other computer's posting holds the payroll
// and writes in its transaction: refused at once, not after the wait for
// the file, with the typing kept and nothing written; the posting's own
// writes, another payroll's and those under another step's hold go through.
TEST_F(PayrollHoldTest, APostingRefusesAnotherSessionsWritesAtOnce)
{
    const auto second = secondSession();
    const struct {
        const char *write;
        std::function<void(Table &)> start;
    } writes[] = {
        {"an edit", [](Table &sheet) { sheet.edit(); }},
        {"a new row",
         [](Table &sheet) {
             sheet.append();
             sheet.field("Nommer").setInteger(2);
         }},
    };
    auto theirs = openSheet(*second, "payroll");
    {
        PayrollHold posting(*first, folder("payroll"), HeldFor::Posting);
        Transaction writing(*first);
        auto own = openSheet(*first, "payroll");
        own->edit();
        own->field("Ure").setFloat(1);
        own->post();
        for (const auto &write : writes) {
            SCOPED_TRACE(write.write);
            write.start(*theirs);
            theirs->field("Ure").setFloat(9);
            expectStoreRefusedAtOnce(*theirs, postingRunning());
            EXPECT_NE(theirs->state(), DatasetState::Browse);
            EXPECT_EQ(theirs->field("Ure").asFloat(), 9);
            theirs->cancel();
        }
        try {
            theirs->deleteRecord();
            ADD_FAILURE() << "a row was deleted while the posting ran";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), postingRunning().message());
        }
        auto otherPayroll = openSheet(*second, "other");
        otherPayroll->edit();
        otherPayroll->field("Ure").setFloat(3);
        EXPECT_NO_THROW(otherPayroll->post());
        writing.commit();
    }
    auto stored = openSheet(*first, "payroll");
    EXPECT_EQ(stored->recordCount(), 1);
    EXPECT_EQ(stored->field("Ure").asFloat(), 1);
    const PayrollHold step(*first, folder("payroll"));
    theirs->refresh();
    theirs->edit();
    theirs->field("Ure").setFloat(9);
    EXPECT_NO_THROW(theirs->post());
}

// A step's write inside its transaction while the other computer posts:
// the in-use message at once, nothing written.  The other way round, a
// step's transaction that wrote keeps a posting from starting until it ends.
TEST_F(PayrollHoldTest, AStepUnderWayAndAPostingKeepEachOtherOut)
{
    const auto second = secondSession();
    auto theirs = openSheet(*second, "payroll");
    {
        PayrollHold posting(*first, folder("payroll"), HeldFor::Posting);
        Transaction step(*second);
        theirs->edit();
        theirs->field("Ure").setFloat(9);
        expectStoreRefusedAtOnce(*theirs, payrollInUse());
        theirs->cancel();
    }
    EXPECT_EQ(openSheet(*first, "payroll")->field("Ure").asFloat(), 0);
    {
        Transaction step(*second);
        theirs->edit();
        theirs->field("Ure").setFloat(9);
        theirs->post();
        expectInUse(*first, folder("payroll"), HeldFor::Posting);
        {
            Transaction givenUp(*second); // a step within the step, rolled back
        }
        expectInUse(*first, folder("payroll"), HeldFor::Posting);
        step.commit();
    }
    EXPECT_NO_THROW(PayrollHold(*first, folder("payroll"), HeldFor::Posting));
    EXPECT_EQ(openSheet(*first, "payroll")->field("Ure").asFloat(), 9);
}

TEST_F(PayrollHoldTest, AKilledHolderLetsGo)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const auto own = secondSession();
        PayrollHold hold(*own, folder("payroll"));
        const char held = 'h';
        if (write(ready[1], &held, 1) != 1)
            _exit(1);
        pause();
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    expectInUse(*first, folder("payroll"));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // The server notices the lost session within moments.
    for (int attempt = 0; attempt < 50; ++attempt) {
        try {
            PayrollHold hold(*first, folder("payroll"));
            return;
        } catch (const Error &) {
            usleep(100000);
        }
    }
    FAIL() << "the killed session's hold stayed";
}

// The server lets go of a hold with the session it loses; the step that took
// it must not go on as if it still had the payroll to itself.
TEST_F(PayrollHoldTest, AHoldLostWithTheConnectionStopsTheStep)
{
    if (!first.server())
        GTEST_SKIP() << "a connection to lose is a server's (VELDER_TEST_SERVER)";
    const auto second = secondSession();
    const auto ask = [this] {
        Statement one((*first).connection(), QStringLiteral("SELECT 1"));
        one.step();
    };
    {
        PayrollHold hold(*first, folder("payroll"));
        Statement own((*first).connection(), QStringLiteral("SELECT pg_backend_pid()"));
        ASSERT_TRUE(own.step());
        second->connection().execute(
            QStringLiteral("SELECT pg_terminate_backend(%1)").arg(own.column(0).toLongLong()));
        EXPECT_THROW(ask(), Error); // met by whatever asks first
        PayrollHold theirs(*second, folder("payroll"));
        EXPECT_THROW(ask(), Error);
    }
    EXPECT_NO_THROW(ask());
}
} // namespace
