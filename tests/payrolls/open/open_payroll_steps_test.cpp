// The order of opening a payroll as the windows see it: the birthdays of the
// period come after an accepted login, and never after a refused one; a
// folder that cannot be held is said once.
#include "payrolls/open/open_payroll.h"
#include "platform/db/databases.h"
#include "platform/db/transactions/payroll_file_locks.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace velder {
namespace {

class RecordedOpening : public PayrollOpening {
public:
    explicit RecordedOpening(bool accepted) : accepted_(accepted) {}

    void payrollChosen(const QString &) override { steps.append(QStringLiteral("chosen")); }
    void viewPointed() override {}
    bool login() override
    {
        steps.append(QStringLiteral("login"));
        return accepted_;
    }
    void closePayroll() override { steps.append(QStringLiteral("closed")); }
    void payrollOpened(const QString &, const QString &) override
    {
        steps.append(QStringLiteral("opened"));
    }
    void showBirthdays(Session &) override { steps.append(QStringLiteral("birthdays")); }

    QStringList steps;

private:
    bool accepted_;
};

TEST(OpenPayrollStepsTest, BirthdaysFollowAnAcceptedLoginOnly)
{
    struct Case {
        bool accepted;
        QStringList steps;
    };
    const Case cases[] = {
        {true, {"chosen", "login", "opened", "birthdays"}},
        {false, {"chosen", "login", "closed"}},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.accepted ? "accepted" : "refused");
        PayrollFixture fixture;
        const QString startDirectory = QDir::currentPath();
        RecordedOpening windows(item.accepted);
        EXPECT_EQ(
            openPayroll(*fixture.session, *fixture.data, PayrollFixture::PayrollName, windows),
            item.accepted);
        QDir::setCurrent(startDirectory);
        EXPECT_EQ(windows.steps, item.steps);
    }
}

// A payroll folder whose hold file cannot be locked (here a folder has its
// name): the opening says so once, and an ordinary folder says nothing.
TEST(OpenPayrollStepsTest, AFolderThatCannotBeHeldIsSaidOnceWhenThePayrollOpens)
{
    for (const bool holdable : {true, false}) {
        SCOPED_TRACE(holdable ? "holdable" : "not holdable");
        PayrollFixture fixture;
        if (!holdable) {
            const QString holdFile = PayrollFileLocks::holdFilePath(fixture.payrollFolder);
            QFile::remove(holdFile);
            ASSERT_TRUE(QDir().mkpath(holdFile));
        }
        const QString startDirectory = QDir::currentPath();
        RecordedOpening windows(true);
        EXPECT_TRUE(
            openPayroll(*fixture.session, *fixture.data, PayrollFixture::PayrollName, windows));
        QDir::setCurrent(startDirectory);
        EXPECT_EQ(fixture.prompt.texts().filter(QStringLiteral("cannot be held")),
                  holdable ? QStringList()
                           : QStringList{QStringLiteral(
                                             "The payroll folder %1 cannot be held for one "
                                             "computer at a time (Is a directory). Two computers "
                                             "must not work on this payroll at once.")
                                             .arg(folderKey(fixture.payrollFolder))});
    }
}

} // namespace
} // namespace velder
