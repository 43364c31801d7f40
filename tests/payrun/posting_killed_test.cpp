// A posting killed at any moment leaves the period wholly posted or not at
// all: a child process posts a payroll of 300 employees and is killed at a
// chosen progress step (or after a random delay); the next look at the
// payroll finds every table as before or the whole posting.
#include "payrun/posting_support.h"
#include "platform/db/transaction.h"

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

constexpr int KilledPayrollSize = 300;

// 300 paid employees, each with a wage, PAYE, a loan deduction on line 4
// (balance 1000.00) and a leave increment, in period 1 of March 2025.
void fillKilledPayroll(PayrollFixture &fixture)
{
    Transaction transaction(*fixture.databases);
    setCompanyPeriodDates(fixture, QDate(2025, 3, 1), QDate(2025, 3, 31));
    auto periods = fixture.openTable(QStringLiteral("PERIODES"));
    appendPeriod(*periods, 1, QDate(2025, 3, 1), QDate(2025, 3, 31), QStringLiteral("NEE"));
    auto master = fixture.openTable(QStringLiteral("AANSTEL"));
    auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
    for (int number = 1; number <= KilledPayrollSize; ++number) {
        if (!master->locate({QStringLiteral("Nommer")}, {number})) {
            master->append();
            master->field("Nommer").setInteger(number);
            master->post();
        }
        paySheet->append();
        paySheet->field("Nommer").setInteger(number);
        paySheet->field("Betaal").setString(QStringLiteral("Betaal"));
        paySheet->field("Hoev1").setFloat(20);
        paySheet->field("Tarief1").setMoney(rands("250.00"));
        paySheet->field("Bedrag1").setMoney(rands("300.00"));
        paySheet->field("Bedrag4").setMoney(rands("100.00"));
        paySheet->field("Bal2").setMoney(rands("1000.00"));
        paySheet->field("Verlofink").setFloat(1.25);
        paySheet->post();
    }
    transaction.commit();
}

// Counts and flags that only a whole posting gives.
QStringList postedState(PayrollFixture &fixture)
{
    const QString count = QStringLiteral("COUNT(*)");
    const auto rows = [&](const char *table, const QString &columns, const char *where = "") {
        return tableRows(fixture, QString::fromLatin1(table), columns, QString::fromLatin1(where));
    };
    return rows("PERIODES", "Periodenr, Opdateer") + rows("FIRMA", "Periode") +
           rows("Trsaksie", count) + rows("SKULD2", count) + rows("LEAVE", count) +
           rows("Bstaat1", count) + rows("BSTAAT", count, "WHERE Bal2 = 9000000") +
           rows("EMP_Detail", "Code");
}

const QStringList WhollyPosted = {
    "1|JA", "2|NEE", "2", "900", "600", "300", "300", "300", "SDL", "UIF", "PAYE"};

class KillingProgress : public Progress {
public:
    explicit KillingProgress(std::optional<int> killAt) : killAt_(killAt) {}
    void setMaximum(int) override {}
    void setLabel(const QString &) override {}
    void step() override
    {
        if (++steps_ == killAt_)
            std::raise(SIGKILL);
    }

private:
    std::optional<int> killAt_;
    int steps_ = 0;
};

struct KilledPosting {
    const char *name;
    std::optional<int> killAtStep; // the history walk steps 1..300, the copies 301..600
    bool killAfterRandomDelay;
};

// In a child process, on a connection of its own with the program's
// durability: the posting, killed as the run says; exits 0 when it posted.
[[noreturn]] void postInChild(const PayrollFixture &fixture, const KilledPosting &run)
{
    int code = 1;
    try {
        Databases databases(fixture.programFolder, tableCatalogue());
        ScriptedPrompt prompt;
        prompt.queueAnswer(Answer::Yes);
        Session session(prompt, databases);
        session.ProgramFolder = fixture.programFolder;
        session.PayrollFolder = fixture.payrollFolder;
        session.DataRoot = fixture.dataRoot;
        session.AccessLevel = 5;
        session.Gebruiker = PayrollFixture::UserName;
        session.Stelsel = PayrollFixture::PayrollName;
        TFormdata data(session);
        data.PointAtFolder(fixture.payrollFolder);
        if (run.killAfterRandomDelay) {
            const auto delay = std::chrono::milliseconds(QRandomGenerator::global()->bounded(400));
            std::thread([delay] {
                std::this_thread::sleep_for(delay);
                std::raise(SIGKILL);
            }).detach();
        }
        KillingProgress progress(run.killAtStep);
        const EmpMonthHandOver handOver{{rands("58.00"), rands("40.00"), rands("900.00")},
                                        QStringLiteral("2026"), QStringLiteral("Mar"),
                                        QDate(2025, 3, 31)};
        code = postPeriod(data, handOver, progress) ? 0 : 2;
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

    fixture.databases = std::make_unique<Databases>(fixture.programFolder, tableCatalogue());
    if (killed) {
        const QStringList after = everyTableRow(fixture);
        if (after == before)
            return;
    }
    EXPECT_EQ(postedState(fixture), WhollyPosted);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PostingKilled,
    ::testing::Values(KilledPosting{"FirstPaySheet", 1, false},
                      KilledPosting{"MiddleOfTheHistory", 150, false},
                      KilledPosting{"HistoryDone", 300, false},
                      KilledPosting{"FirstPostedCopy", 301, false},
                      KilledPosting{"LastPostedCopy", 600, false},
                      KilledPosting{"AfterARandomDelay", std::nullopt, true},
                      KilledPosting{"NotKilled", std::nullopt, false}),
    [](const ::testing::TestParamInfo<KilledPosting> &info) { return info.param.name; });

} // namespace
} // namespace velder
