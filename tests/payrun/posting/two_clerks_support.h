// The two clerks' tests' harness: a clerk's session on connections of his
// own, steps run in a child process that pause at their first step until
// the parent gives the word, and the 300 pay sheets of the kill tests.
#pragma once

#include "payrun/posting/killed_posting_support.h"
#include "platform/db/db_errors.h"
#include "platform/db/transactions/payroll_file_locks.h"

#include <QElapsedTimer>
#include <functional>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velder {

// A clerk's session on connections of his own.
struct Clerk {
    explicit Clerk(const PayrollFixture &fixture,
                   std::unique_ptr<ScriptedPrompt> ownPrompt = std::make_unique<ScriptedPrompt>())
        : databases(fixture.openDatabases()), prompts(std::move(ownPrompt)), prompt(*prompts),
          session(prompt, *databases)
    {
        signInToFixture(session, fixture);
        data = std::make_unique<DataModule>(session);
        data->pointAtFolder(fixture.payrollFolder);
    }

    // Writes the employee's hours on line 1 inside a transaction, which the
    // step ends once the other clerk has written his.
    void captureHours(int employee, double hours, const std::function<void()> &meanwhile)
    {
        Table sheet(*databases, QStringLiteral("BSTAAT"));
        sheet.setDatabaseFolder(session.payrollFolder);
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
    std::unique_ptr<ScriptedPrompt> prompts;
    ScriptedPrompt &prompt;
    Session session;
    std::unique_ptr<DataModule> data;
};

// A progress that tells the parent the update is under way and waits for its
// word to go on.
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

// The update's progress window pauses as PausingProgress does.
class PausingPrompt : public ScriptedPrompt {
public:
    PausingPrompt(int told, int waitFor) : told_(told), waitFor_(waitFor) {}
    std::unique_ptr<Progress> progress(const QString &) override
    {
        return std::make_unique<PausingProgress>(told_, waitFor_);
    }

private:
    int told_;
    int waitFor_;
};

class TwoClerksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(fillKilledPayroll(fixture));
        // as the payroll's opening does
        ASSERT_EQ(PayrollFileLocks::makeHoldFile(fixture.payrollFolder), QString());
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

    // A child that runs the update and pauses at its first step until it is
    // signalled; `outcome` makes its exit code (0 for true) of whether it
    // updated.
    pid_t pausedUpdate(const std::function<bool(Clerk &, bool)> &outcome =
                           [](Clerk &, bool updated) { return updated; })
    {
        const pid_t child = inChild([this, outcome] {
            Clerk updater(fixture, std::make_unique<PausingPrompt>(toParent[1], toChild[0]));
            updater.prompt.queueAnswer(Answer::Yes);
            return outcome(updater, updateKilledPayroll(*updater.data));
        });
        return pausedChild(child); // the child is updating
    }

    // The first, a middle and the last pay sheet: each edit of `field` is
    // refused at once, not after the wait for the other clerk's lock, with
    // the typing kept.
    void expectEditsRefusedAtOnce(const char *field)
    {
        Clerk clerk(fixture);
        Table sheet(*clerk.databases, QStringLiteral("BSTAAT"));
        sheet.setDatabaseFolder(clerk.session.payrollFolder);
        sheet.open();
        for (const int number : {1, KilledPayrollSize / 2, KilledPayrollSize}) {
            SCOPED_TRACE(number);
            ASSERT_TRUE(sheet.locate({QStringLiteral("Nommer")}, {number}));
            sheet.edit();
            sheet.field(field).setFloat(33);
            QElapsedTimer waited;
            waited.start();
            try {
                sheet.post();
                ADD_FAILURE() << "an edit was stored while the other clerk posted";
            } catch (const Error &error) {
                EXPECT_EQ(error.message(), postingRunning().message());
            }
            EXPECT_LT(waited.elapsed(), 2000) << "the edit waited for the posting";
            EXPECT_EQ(sheet.state(), DatasetState::Edit);
            EXPECT_EQ(sheet.field(field).asFloat(), 33);
            sheet.cancel();
        }
    }

    // The edits while the paused child holds the payroll; then the child
    // goes on to its end.
    void editWhileHeld(pid_t child, const char *field)
    {
        ASSERT_GT(child, 0);
        expectEditsRefusedAtOnce(field);
        signal(toChild[1]);
        EXPECT_EQ(exitCode(child), 0);
        fixture.databases = fixture.openDatabases();
    }

    // A clerk's hours in an empty cell of a pay sheet shown before the other
    // clerk's whole update in a child process, the edit begun before it or
    // only at the store after it.
    void typeAroundAnotherUpdate(bool editBegunBefore)
    {
        const int number = KilledPayrollSize / 2;
        const pid_t child = inChild([this] {
            await(toChild[0]); // the clerk's pay sheet is on screen
            Clerk updater(fixture);
            updater.prompt.queueAnswer(Answer::Yes);
            return updateKilledPayroll(*updater.data);
        });
        ASSERT_GT(child, 0);
        Clerk clerk(fixture);
        Table &sheet = clerk.data->paySheet;
        sheet.open();
        ASSERT_TRUE(sheet.locate({QStringLiteral("Nommer")}, {number}));
        ASSERT_TRUE(sheet.field("Hoev2").isNull()); // the cell on screen is empty
        // Hoev1 too, which the update's reset changes as well.
        const auto type = [&] {
            sheet.edit();
            sheet.field("Hoev1").setFloat(33);
            sheet.field("Hoev2").setFloat(33);
        };
        if (editBegunBefore)
            type();
        signal(toChild[1]);
        ASSERT_EQ(exitCode(child), 0);
        if (!editBegunBefore)
            type();
        try {
            sheet.post();
            ADD_FAILURE() << "hours typed for the posted period were stored in the next";
        } catch (const ChangedElsewhere &refused) {
            EXPECT_EQ(refused.message(),
                      QStringLiteral("Employee %1: the period was updated meanwhile and the pay "
                                     "sheet now holds period 2; nothing of this record was "
                                     "stored. What you typed is still there: store it again to "
                                     "enter it in period 2.")
                          .arg(number));
        }
        EXPECT_EQ(sheet.state(), DatasetState::Edit);
        EXPECT_EQ(sheet.field("Hoev2").asFloat(), 33);
        fixture.databases = fixture.openDatabases();
        const auto typed = [&](const char *sheets) {
            return tableRows(fixture, QString::fromLatin1(sheets), QStringLiteral("COUNT(*)"),
                             QStringLiteral("WHERE Hoev2 = 33"));
        };
        EXPECT_EQ(typed("BSTAAT"), QStringList{"0"});
        EXPECT_EQ(typed("Bstaat1"), QStringList{"0"});
        EXPECT_EQ(postedState(fixture), WhollyUpdated);

        // stored again as the message says, or as a form stores, on the row as
        // it stands now
        if (!editBegunBefore) {
            sheet.cancel();
            type();
        }
        sheet.post();
        EXPECT_EQ(tableRows(fixture, QStringLiteral("BSTAAT"), QStringLiteral("Nommer, Periode"),
                            QStringLiteral("WHERE Hoev2 = 33")),
                  QStringList{QStringLiteral("%1|2").arg(number)});
        EXPECT_EQ(typed("Bstaat1"), QStringList{"0"});
    }

    bool onServer() const { return fixture.server.address().has_value(); }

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
    // The child once it has paused; -1 with the test failed where it ended
    // before (the parent keeps the pipe's other end, so no read ever ends).
    pid_t pausedChild(pid_t child)
    {
        if (child <= 0)
            return child;
        pollfd word{toParent[0], POLLIN, 0};
        while (poll(&word, 1, 100) == 0) {
            if (const int code = exitCodeIfEnded(child); code != StillRunning) {
                ADD_FAILURE() << "the other clerk's step ended before it paused, exit " << code;
                return -1;
            }
        }
        await(toParent[0]);
        return child;
    }
    static constexpr int StillRunning = -2;
    static int exitCodeIfEnded(pid_t child)
    {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) != child)
            return StillRunning;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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

} // namespace velder
