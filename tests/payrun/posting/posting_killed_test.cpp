// A posting killed at any moment leaves the period wholly posted or not at
// all: a child process posts a payroll of 300 employees and is killed at a
// chosen progress step (or after a random delay); the next look at the
// payroll finds every table as before or the whole posting.  The same holds
// for the update command, whose reset of the pay sheets follows the posting
// in its transaction.
#include "payrun/posting/killed_posting_support.h"

#include <QRandomGenerator>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace velder {
namespace {

struct KilledPosting {
    const char *name;
    // The posting's walk (summary, history and posted copy of each pay sheet)
    // steps 1..300, the reset 301..600.
    std::optional<int> killAtStep;
    bool killAfterRandomDelay;
    bool wholeUpdate = false; // the update command rather than the posting alone
};

// The update command's progress windows kill as the run says.
class KillingPrompt : public ScriptedPrompt {
public:
    explicit KillingPrompt(std::optional<int> killAt) : killAt_(killAt) {}
    std::unique_ptr<Progress> progress(const QString &) override
    {
        return std::make_unique<KillingProgress>(killAt_);
    }

private:
    std::optional<int> killAt_;
};

// In a child process, on a connection of its own with the program's
// durability: the posting, killed as the run says; exits 0 when it posted.
[[noreturn]] void postInChild(const PayrollFixture &fixture, const KilledPosting &run)
{
    int code = 1;
    try {
        const auto own = fixture.openDatabases();
        Databases &databases = *own;
        KillingPrompt prompt(run.killAtStep);
        prompt.queueAnswer(Answer::Yes);
        Session session(prompt, databases);
        signInToFixture(session, fixture);
        DataModule data(session);
        data.pointAtFolder(fixture.payrollFolder);
        if (run.killAfterRandomDelay) {
            const auto delay = std::chrono::milliseconds(QRandomGenerator::global()->bounded(400));
            std::thread([delay] {
                std::this_thread::sleep_for(delay);
                std::raise(SIGKILL);
            }).detach();
        }
        KillingProgress progress(run.killAtStep);
        const bool done = run.wholeUpdate ? updateKilledPayroll(data)
                                          : postPeriod(data, KilledPayrollHandOver, progress);
        code = done ? 0 : 2;
    } catch (...) {
        code = 1;
    }
    _exit(code);
}

class PostingKilled : public ::testing::TestWithParam<KilledPosting> {};

TEST_P(PostingKilled, LeavesThePeriodWhollyPostedOrNotAtAll)
{
    const KilledPosting &run = GetParam();
    PayrollFixture fixture{Durability::Full};
    ASSERT_NO_FATAL_FAILURE(fillKilledPayroll(fixture));
    const QStringList before = everyTableRow(fixture);
    // No connection may cross the fork.
    fixture.data.reset();
    fixture.session.reset();
    fixture.databases.reset();

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        postInChild(fixture, run);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (run.killAtStep) {
        EXPECT_TRUE(killed) << status;
    } else if (!run.killAfterRandomDelay) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }

    fixture.databases = fixture.openDatabases();
    if (killed) {
        const QStringList after = everyTableRow(fixture);
        if (after == before)
            return;
    }
    if (!run.wholeUpdate) {
        EXPECT_EQ(postedState(fixture), WhollyPosted);
        return;
    }
    // Reset, line 4's instalment is 0 and its balance back at 1000.00.
    QStringList whollyUpdated = WhollyPosted;
    whollyUpdated[7] = QStringLiteral("0");
    EXPECT_EQ(postedState(fixture), whollyUpdated);
    EXPECT_EQ(tableRows(fixture, QStringLiteral("BSTAAT"), QStringLiteral("COUNT(*)"),
                        QStringLiteral("WHERE Hoev1 = 0 AND Bedrag4 = 0 AND Bal2 = 10000000")),
              QStringList{QString::number(KilledPayrollSize)});
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PostingKilled,
    ::testing::Values(KilledPosting{"FirstPaySheet", 1, false},
                      KilledPosting{"MiddleOfTheHistory", 150, false},
                      KilledPosting{"LastPaySheet", 300, false},
                      KilledPosting{"AfterARandomDelay", std::nullopt, true},
                      KilledPosting{"NotKilled", std::nullopt, false},
                      KilledPosting{"UpdateAtTheFirstReset", 301, false, true},
                      KilledPosting{"UpdateMidReset", 450, false, true},
                      KilledPosting{"UpdateAtTheLastReset", 600, false, true},
                      KilledPosting{"UpdateAfterARandomDelay", std::nullopt, true, true},
                      KilledPosting{"UpdateNotKilled", std::nullopt, false, true}),
    [](const ::testing::TestParamInfo<KilledPosting> &info) { return info.param.name; });

} // namespace
} // namespace velder
