// Two clerks on one payroll on a database server, each in a process of his
// own: hours captured for different employees both land, and a posting
// tried while the other clerk posts gets the in-use message and posts
// nothing twice.
#include "payrun/posting/killed_posting_support.h"
#include "platform/db/db_errors.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velder {
namespace {

const EmpMonthHandOver ClerkHandOver{{rands("58.00"), rands("40.00"), rands("900.00")},
                                     QStringLiteral("2026"),
                                     QStringLiteral("Mar"),
                                     QDate(2025, 3, 31)};

// A clerk's session on connections of his own.
struct Clerk {
    explicit Clerk(const PayrollFixture &fixture)
        : databases(fixture.openDatabases()), session(prompt, *databases)
    {
        signInToFixture(session, fixture);
        data = std::make_unique<TFormdata>(session);
        data->PointAtFolder(fixture.payrollFolder);
    }

    // Writes the employee's hours on line 1 inside a transaction, which the
    // step ends once the other clerk has written his.
    void captureHours(int employee, double hours, const std::function<void()> &meanwhile)
    {
        Table sheet(*databases, QStringLiteral("BSTAAT"));
        sheet.setDatabaseFolder(session.PayrollFolder);
        sheet.open();
        Transaction transaction(*databases);
        if (!sheet.locate({QStringLiteral("Nommer")}, {employee}))
            throw Error(QStringLiteral("no pay sheet"));
        sheet.edit();
        sheet.field("Hoev1").setFloat(hours);
        sheet.post();
        meanwhile();
        transaction.commit();
    }

    std::unique_ptr<Databases> databases;
    ScriptedPrompt prompt;
    Session session;
    std::unique_ptr<TFormdata> data;
};

// A progress that tells the parent the posting is under way and waits for
// its word to go on.
class PausingProgress : public Progress {
public:
    PausingProgress(int told, int waitFor) : told_(told), waitFor_(waitFor) {}
    void setMaximum(int) override {}
    void setLabel(const QString &) override {}
    void step() override
    {
        if (++steps_ != 1)
            return;
        char byte = 'p';
        if (write(told_, &byte, 1) != 1 || read(waitFor_, &byte, 1) != 1)
            _exit(3);
    }

private:
    int told_;
    int waitFor_;
    int steps_ = 0;
};

class TwoClerksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!fixture.server.address())
            GTEST_SKIP() << "two clerks share a database server (VELDER_TEST_SERVER)";
        ASSERT_NO_FATAL_FAILURE(fillKilledPayroll(fixture));
        // No connection may cross the fork.
        fixture.data.reset();
        fixture.session.reset();
        fixture.databases.reset();
        ASSERT_EQ(pipe(toParent), 0);
        ASSERT_EQ(pipe(toChild), 0);
    }

    // Runs `step` in a child process that exits 0 when it returns true.
    pid_t inChild(const std::function<bool()> &step)
    {
        const pid_t child = fork();
        if (child == 0) {
            alarm(60); // gone, should the parent never give the word
            int code = 1;
            try {
                code = step() ? 0 : 2;
            } catch (...) {
            }
            _exit(code);
        }
        return child;
    }

    void signal(int fd)
    {
        char byte = 'g';
        ASSERT_EQ(write(fd, &byte, 1), 1);
    }
    void await(int fd)
    {
        char byte = 0;
        ASSERT_EQ(read(fd, &byte, 1), 1);
    }
    static int exitCode(pid_t child)
    {
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    PayrollFixture fixture{Durability::Full};
    int toParent[2];
    int toChild[2];
};

TEST_F(TwoClerksTest, HoursCapturedForDifferentEmployeesBothLand)
{
    const pid_t child = inChild([this] {
        Clerk second(fixture);
        await(toChild[0]); // the first clerk's row is written, not yet committed
        second.captureHours(2, 7.5, [] {});
        return true;
    });
    ASSERT_GT(child, 0);
    {
        Clerk first(fixture);
        first.captureHours(1, 9, [&] {
            signal(toChild[1]);
            EXPECT_EQ(exitCode(child), 0) << "the second clerk's write waited or failed";
        });
    }
    fixture.databases = fixture.openDatabases();
    EXPECT_EQ(tableRows(fixture, QStringLiteral("BSTAAT"), QStringLiteral("Nommer, Hoev1"),
                        QStringLiteral("WHERE Nommer <= 3")),
              (QStringList{"1|9", "2|7.5", "3|20"}));
}

TEST_F(TwoClerksTest, ASecondPostingGetsTheInUseMessageAndNothingIsDoubled)
{
    const pid_t child = inChild([this] {
        Clerk poster(fixture);
        poster.prompt.queueAnswer(Answer::Yes);
        PausingProgress progress(toParent[1], toChild[0]);
        return postPeriod(*poster.data, ClerkHandOver, progress);
    });
    ASSERT_GT(child, 0);
    await(toParent[0]); // the child is posting
    {
        Clerk other(fixture);
        KillingProgress progress(std::nullopt);
        EXPECT_FALSE(postPeriod(*other.data, ClerkHandOver, progress));
        ASSERT_FALSE(other.prompt.shown().empty());
        EXPECT_EQ(other.prompt.shown().back().text, payrollInUse().message());
    }
    signal(toChild[1]);
    EXPECT_EQ(exitCode(child), 0);
    fixture.databases = fixture.openDatabases();
    EXPECT_EQ(postedState(fixture), WhollyPosted);
}

} // namespace
} // namespace velder
