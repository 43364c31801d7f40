// An update of the period killed at any moment leaves the period wholly
// updated or not at all: a child process updates a payroll of 300 employees
// and is killed at a chosen progress step (or after a random delay); the next
// look at the payroll finds every table as before or the whole posting with
// every pay sheet reset.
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
};

// The update's progress windows kill as the run says.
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
// durability: the update, killed as the run says; exits 0 when it updated.
[[noreturn]] void updateInChild(const PayrollFixture &fixture, const KilledPosting &run)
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
        code = updateKilledPayroll(data) ? 0 : 2;
    } catch (...) {
        code = 1;
    }
    _exit(code);
}

class PostingKilled : public ::testing::TestWithParam<KilledPosting> {};

TEST_P(PostingKilled, LeavesThePeriodWhollyUpdatedOrNotAtAll)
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
        updateInChild(fixture, run);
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
    EXPECT_EQ(postedState(fixture), WhollyUpdated);
}

INSTANTIATE_TEST_SUITE_P(Steps, PostingKilled,
                         ::testing::Values(KilledPosting{"FirstPaySheet", 1, false},
                                           KilledPosting{"MiddleOfTheHistory", 150, false},
                                           KilledPosting{"LastPaySheet", 300, false},
                                           KilledPosting{"FirstReset", 301, false},
                                           KilledPosting{"MidReset", 450, false},
                                           KilledPosting{"LastReset", 600, false},
                                           KilledPosting{"AfterARandomDelay", std::nullopt, true},
                                           KilledPosting{"NotKilled", std::nullopt, false}),
                         [](const ::testing::TestParamInfo<KilledPosting> &info) {
                             return info.param.name;
                         });

} // namespace
} // namespace velder
