// Two sessions on one server payroll: a step that needs the payroll to itself
// refuses the second at once, and a killed holder lets go.
#include "platform/db/databases.h"
#include "platform/db/db_errors.h"
#include "platform/db/payroll_hold.h"
#include "support/test_databases.h"

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velder;

namespace {

class PayrollHoldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestDatabases::privateServer())
            GTEST_SKIP() << "no private database server (VELDER_TEST_SERVER)";
        ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("payroll")));
        ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("other")));
        first.emplace(root.path(), registry);
    }

    QString folder(const char *name) const { return root.filePath(QString::fromLatin1(name)); }

    // A second computer on the same database.
    std::unique_ptr<Databases> secondSession()
    {
        return std::make_unique<Databases>(root.path(), registry, *first->server());
    }

    static void expectInUse(Databases &databases, const QString &folder)
    {
        try {
            PayrollHold hold(databases, folder);
            FAIL() << "the payroll was held twice";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), payrollInUse().message());
        }
    }

    QTemporaryDir root;
    SchemaRegistry registry;
    std::optional<TestDatabases> first;
};

TEST_F(PayrollHoldTest, ASecondSessionIsRefusedUntilTheFirstLetsGo)
{
    const auto second = secondSession();
    {
        PayrollHold hold(**first, folder("payroll"));
        expectInUse(*second, folder("payroll"));
        PayrollHold other(*second, folder("other")); // another payroll is free
    }
    PayrollHold afterwards(*second, folder("payroll"));
    expectInUse(**first, folder("payroll"));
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
    expectInUse(**first, folder("payroll"));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // The server notices the lost session within moments.
    for (int attempt = 0; attempt < 50; ++attempt) {
        try {
            PayrollHold hold(**first, folder("payroll"));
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
    const auto second = secondSession();
    const auto ask = [this] {
        Statement one((**first).connection(), QStringLiteral("SELECT 1"));
        one.step();
    };
    {
        PayrollHold hold(**first, folder("payroll"));
        Statement own((**first).connection(), QStringLiteral("SELECT pg_backend_pid()"));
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
