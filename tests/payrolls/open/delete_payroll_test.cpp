// Deleting a payroll folder: what is offered, refusals that keep everything,
// a stray sub-folder that stops the deletion, a folder that is no payroll,
// and the output folder that goes without a login.
#include "payrolls/open/delete_payroll.h"
#include "platform/db/databases.h"
#include "platform/db/db_errors.h"
#include "platform/db/transactions/payroll_hold.h"
#include "platform/error.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Each test queues the answer to the confirmation first, then calls remove(), which runs
// deletePayroll with a callback in place of the login window. The callback counts its calls in
// logins, so a test can tell whether the deletion got as far as the login. What was kept or
// deleted is then read from the prompt's texts and the folders on disk.
class DeletePayrollTest : public ::testing::Test {
protected:
    bool remove(const QString &name, bool loginAccepted = true)
    {
        return deletePayroll(*fixture.session, name, [&](Table &users) {
            // Counted before the table is opened, so a login that fails on opening it would still
            // show up in the count.
            ++logins;
            users.open(); // the login's table is the payroll's own
            EXPECT_EQ(users.databaseFolder(), fixture.payrollFolder);
            return loginAccepted;
        });
    }

    QString inDataRoot(const QString &relative) const
    {
        return QDir(fixture.dataRoot).filePath(relative);
    }

    // Makes the parent folders as needed and leaves an empty file, closed when the function
    // returns.
    void makeFile(const QString &relative)
    {
        QDir().mkpath(QFileInfo(inDataRoot(relative)).path());
        QFile file(inDataRoot(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    PayrollFixture fixture;
    int logins = 0;
};

TEST_F(DeletePayrollTest, EveryFolderButHiddenOnesIsOffered)
{
    QDir(fixture.dataRoot).mkdir(QStringLiteral(".new-LONE"));
    QDir(fixture.dataRoot).mkdir(QStringLiteral("OPG"));
    // The sort makes the comparison independent of the order in which the folders are listed.
    QStringList offered = deletableFolders(fixture.dataRoot);
    offered.sort();
    EXPECT_EQ(offered, QStringList({"OPG", PayrollFixture::PayrollName}));
}

TEST_F(DeletePayrollTest, NoOrARefusedLoginKeepsEverything)
{
    // Answering No ends the matter before the login, hence 0 calls; Yes with a refused login makes
    // 1. Both cases share one fixture, so the second also relies on the first having deleted
    // nothing.
    const struct {
        Answer answer;
        bool loginAccepted;
        int logins;
    } cases[] = {{Answer::No, true, 0}, {Answer::Yes, false, 1}};
    for (const auto &c : cases) {
        logins = 0;
        fixture.prompt.queueAnswer(c.answer);
        EXPECT_FALSE(remove(PayrollFixture::PayrollName, c.loginAccepted));
        EXPECT_EQ(logins, c.logins);
        EXPECT_EQ(fixture.prompt.texts().back(), "Delete 'Toetsplaas' permanently?");
        EXPECT_TRUE(QFileInfo::exists(Databases::databasePath(fixture.payrollFolder)));
    }
    EXPECT_EQ(fixture.prompt.questionsNotDefaultingToNo(), QStringList());
}

TEST_F(DeletePayrollTest, AStraySubFolderStopsTheDeletionAndIsNamed)
{
    QDir(fixture.payrollFolder).mkdir(QStringLiteral("Ander"));
    // Yes and the accepted login clear both earlier hurdles, leaving the sub-folder as the reason
    // for the refusal.
    fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_FALSE(remove(PayrollFixture::PayrollName));
    EXPECT_EQ(fixture.prompt.shown().back().kind, ShownKind::Error);
    EXPECT_EQ(fixture.prompt.texts().back(),
              "Daar was 'n fout met die uitwis van '" + inDataRoot("Toetsplaas/Ander") + "'");
    EXPECT_TRUE(QFileInfo(inDataRoot("Toetsplaas/Ander")).isDir());
}

TEST_F(DeletePayrollTest, AFolderThatIsNoPayrollGetsNoDatabaseMadeInIt)
{
    QDir(fixture.dataRoot).mkdir(QStringLiteral("Leeg"));
    fixture.prompt.queueAnswer(Answer::Yes);
    // The error must come before the login is asked for, and the folder must still be empty
    // afterwards, without a new database file.
    EXPECT_THROW(remove(QStringLiteral("Leeg")), Error);
    EXPECT_EQ(logins, 0);
    EXPECT_TRUE(QDir(inDataRoot("Leeg")).isEmpty());
}

TEST_F(DeletePayrollTest, OutputFolderGoesSubFoldersFirstWithoutALogin)
{
    // Files at two depths make the order matter, since a folder can be removed only once it is
    // empty.
    makeFile(QStringLiteral("opg/2027/IRP5.pdf"));
    makeFile(QStringLiteral("opg/2028/IRP5.pdf"));
    makeFile(QStringLiteral("opg/lys.txt"));
    fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(remove(QStringLiteral("opg")));
    EXPECT_EQ(logins, 0);
    EXPECT_FALSE(QFileInfo::exists(inDataRoot("opg")));
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList({"Delete 'opg' permanently?", "'opg' was successfully deleted"}));
}

// On a server the folder's tables go with it: not while another computer's
// step has the payroll to itself.
TEST_F(DeletePayrollTest, APayrollAnotherComputerHoldsIsNotDeleted)
{
    if (!fixture.server.address())
        GTEST_SKIP() << "another computer shares a database server (VELDER_TEST_SERVER)";
    const auto other = fixture.openDatabases();
    // The hold lasts until the end of the test, so remove() runs while it is in force.
    const PayrollHold held(*other, fixture.payrollFolder);
    fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_FALSE(remove(PayrollFixture::PayrollName));
    EXPECT_EQ(fixture.prompt.texts().back(), payrollInUse().message());
    EXPECT_TRUE(QFileInfo(fixture.payrollFolder).isDir());
    // The folder's survival says nothing about the tables, which live on the server, so one of
    // them is looked up as well.
    EXPECT_TRUE(other->tableExists(fixture.payrollFolder, QStringLiteral("REKENING")));
}
} // namespace
} // namespace velder
