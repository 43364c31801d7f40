// What a step that has the payroll to itself says, its success or its
// refusal, is shown once it has let go: while its message is open, another
// computer's step takes the payroll.
#include "payrolls/open/delete_payroll.h"
#include "payrolls/yearend/year_end.h"
#include "payrun/posting/killed_posting_support.h"
#include "platform/db/transactions/payroll_hold.h"
#include "support/payroll_fixture.h"
#include "support/period_rows.h"

#include <QDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velder {
namespace {

// In a process of its own, as another computer's step: whether it could
// hold the payroll.
bool anotherComputerHolds(const PayrollFixture &fixture)
{
    const pid_t child = fork();
    if (child == 0) {
        alarm(60);
        try {
            const auto own = fixture.openDatabases();
            const PayrollHold step(*own, fixture.payrollFolder);
            _exit(0);
        } catch (...) {
        }
        _exit(1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

void setCompanyText(PayrollFixture &fixture, const char *field, const QString &text)
{
    auto company = fixture.openTable(QStringLiteral("FIRMA"));
    company->edit();
    company->field(QString::fromLatin1(field)).setString(text);
    company->post();
}

// The update, its questions answered, refused once it holds the payroll: no
// pay frequency to add the next period by.
void updateWithoutFrequency(PayrollFixture &fixture)
{
    fillKilledPayroll(fixture);
    setCompanyText(fixture, "BetaalPeriode", QString());
    fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_FALSE(updateKilledPayroll(*fixture.data));
}

void updateThrough(PayrollFixture &fixture)
{
    fillKilledPayroll(fixture);
    fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(updateKilledPayroll(*fixture.data));
}

// The year end of period 13, after February's 12, to `name`, its questions answered.
void yearEndTo(PayrollFixture &fixture, const QString &name)
{
    fixture.session->payrollName = PayrollFixture::PayrollName;
    auto periods = fixture.openTable(QStringLiteral("PERIODES"));
    appendPeriod(*periods, 12, QDate(2028, 2, 1), QDate(2028, 2, 29), PostedPeriodMark);
    appendPeriod(*periods, 13, QDate(2028, 3, 1), QDate(2028, 3, 31), OpenPeriodMark);
    setCompanyText(fixture, "Periode", QStringLiteral("13"));
    for (int question = 0; question < 3; ++question)
        fixture.prompt.queueAnswer(Answer::Yes);
    const auto period = confirmYearEnd(*fixture.session, *fixture.data, name);
    ASSERT_TRUE(period);
    performYearEnd(*fixture.session, *fixture.data, name, *period);
}

// The payroll's deletion, its question and login answered, stopped by a
// folder in it once it holds the payroll.
void deletionStoppedByAFolder(PayrollFixture &fixture)
{
    QDir(fixture.payrollFolder).mkdir(QStringLiteral("Ander"));
    fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_FALSE(deletePayroll(*fixture.session, PayrollFixture::PayrollName, [](Table &users) {
        users.open();
        return true;
    }));
}

TEST(HeldPayrollMessagesTest, AnotherComputerHoldsThePayrollWhileAStepsMessageIsOpen)
{
    const struct {
        const char *name;
        std::function<void(PayrollFixture &)> step;
        QString message; // how one message begins
    } cases[] = {
        {"update refused once held", updateWithoutFrequency,
         QStringLiteral("First select the pay period, eg. Weekly")},
        {"update posted", updateThrough,
         QStringLiteral("Period 1 was posted; period 2 is now the current period.")},
        {"year end done", [](PayrollFixture &fixture) { yearEndTo(fixture, "LONE2028"); },
         QStringLiteral("Year End Done - In the future you must work on LONE2028")},
        {"year end refused once held",
         [](PayrollFixture &fixture) {
             QDir(fixture.dataRoot).mkdir(QStringLiteral("LONE2028"));
             yearEndTo(fixture, "LONE2028");
         },
         QStringLiteral("The name of the new company is invalid")},
        {"deletion refused once held", deletionStoppedByAFolder,
         QStringLiteral("An error accurred while attempting to delete '")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PayrollFixture fixture;
        fixture.session->english = true;
        QStringList shutOut;
        fixture.prompt.whileShown([&](const Shown &shown) {
            if (!anotherComputerHolds(fixture))
                shutOut.append(shown.text);
        });
        c.step(fixture);
        const QStringList texts = fixture.prompt.texts();
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString &text) {
            return text.startsWith(c.message);
        })) << texts.join(u'\n').toStdString();
        EXPECT_EQ(shutOut, QStringList());
    }
}

} // namespace
} // namespace velder
