// The duplicate payroll for the IRP5 reconciliation: its name by month end,
// a whole copy that the open dialog lists, a second attempt refused, and a
// copy with a file that cannot be read removed instead of announced.
#include "payrolls/create/duplicate_payroll.h"
#include "payrolls/payroll_folders.h"
#include "platform/db/databases.h"
#include "platform/db/table/table.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Runs runDuplicatePayroll on a payroll folder built on disk, with the replies scripted in
// advance, and judges it by the returned bool, the texts the prompt recorded and the folders left
// under the data root. The constructor seeds a top-level file, a file in a subfolder, a lock file
// and an open pay sheet table, so a test can tell what was copied, skipped or closed. Replies are
// queued in the order the questions come: confirmation, August, then February if August is
// declined.
class DuplicatePayrollTest : public ::testing::Test {
protected:
    DuplicatePayrollTest()
    {
        fixture.session->payrollName = PayrollFixture::PayrollName;
        writeFile(QStringLiteral("VERWERK.INI"), "[IRP5]\r\n");
        // QFile does not create missing folders, so Briewe has to exist before the next write, or
        // the assertion in writeFile fails.
        QDir(fixture.payrollFolder).mkdir(QStringLiteral("Briewe"));
        writeFile(QStringLiteral("Briewe/Kontrak.txt"), "Kontrak");
        // Put in the source on purpose: without it, the check that the copy has no .lock would
        // pass whatever was copied.
        writeFile(QStringLiteral(".lock"), "");
        // Open from the start, so its state afterwards shows whether the run got as far as closing
        // tables.
        fixture.data->paySheet.open();
    }

    void writeFile(const QString &relative, const QByteArray &bytes)
    {
        QFile file(QDir(fixture.payrollFolder).filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    bool duplicateForAugust()
    {
        fixture.prompt.queueAnswer(Answer::Yes);
        fixture.prompt.queueAnswer(Answer::Yes);
        return runDuplicatePayroll(*fixture.session, *fixture.data);
    }

    QString inDataRoot(const QString &name) const { return QDir(fixture.dataRoot).filePath(name); }

    PayrollFixture fixture;
};

TEST_F(DuplicatePayrollTest, AugustMakesAWholeCopyThatIsListedAsAPayroll)
{
    EXPECT_TRUE(duplicateForAugust());
    const QString copy = inDataRoot(QStringLiteral("Toetsplaas_IRP5AUG"));
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList({"Make Duplicate Payroll for the IRP5 Reconciliation - are you sure?",
                           "Make Duplicate Payroll for End of August?",
                           "Close this payroll and open " + copy +
                               " just created to run the IRP5 reconciliation!"}));
    EXPECT_TRUE(payrollFolders(fixture.dataRoot).contains("Toetsplaas_IRP5AUG"));
    EXPECT_TRUE(QFile::exists(QDir(copy).filePath(QStringLiteral("VERWERK.INI"))));
    EXPECT_TRUE(QFile::exists(QDir(copy).filePath(QStringLiteral("Briewe/Kontrak.txt"))));
    EXPECT_FALSE(QFile::exists(QDir(copy).filePath(QStringLiteral(".lock"))));
    Table accounts(*fixture.databases, QStringLiteral("REKENING"));
    // Set before opening, so the 20 rows are counted in the copy and not in the source payroll.
    accounts.setDatabaseFolder(copy);
    accounts.open();
    EXPECT_EQ(accounts.recordCount(), 20);
    // The data module's views were closed; the company record is open again on the payroll.
    EXPECT_FALSE(fixture.data->paySheet.isActive());
    EXPECT_TRUE(fixture.data->company.isActive());
    EXPECT_EQ(fixture.data->company.databaseFolder(), fixture.payrollFolder);
}

TEST_F(DuplicatePayrollTest, ASecondAttemptIsRefusedBeforeAnythingCloses)
{
    ASSERT_TRUE(duplicateForAugust());
    // The first, successful run closed the pay sheet; it is reopened so the last check can show
    // that a refusal leaves it open.
    fixture.data->paySheet.open();
    EXPECT_FALSE(duplicateForAugust());
    EXPECT_EQ(fixture.prompt.texts().back(), "The name of the new payroll already exists");
    EXPECT_EQ(fixture.prompt.shown().back().kind, ShownKind::Error);
    EXPECT_TRUE(fixture.data->paySheet.isActive());
}

TEST_F(DuplicatePayrollTest, FebruaryOrNeither)
{
    fixture.prompt.queueAnswer(Answer::Yes);
    fixture.prompt.queueAnswer(Answer::No);
    fixture.prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(runDuplicatePayroll(*fixture.session, *fixture.data));
    EXPECT_EQ(fixture.prompt.texts().back(), "Make Duplicate Payroll for End of February?");
    EXPECT_EQ(duplicatePayrollName(QStringLiteral("Farm2026"), Irp5Month::February),
              "Farm2026_IRP5FEB");
}

TEST_F(DuplicatePayrollTest, AFileThatCannotBeReadLeavesNoCopy)
{
    // The link's target is never created, so Rapport.txt is listed in the folder but cannot be
    // opened, and is the one file counted in the final message.
    QFile::link(QDir(fixture.payrollFolder).filePath(QStringLiteral("missing.txt")),
                QDir(fixture.payrollFolder).filePath(QStringLiteral("Rapport.txt")));
    EXPECT_FALSE(duplicateForAugust());
    const QStringList texts = fixture.prompt.texts();
    // Entries 0 and 1 are the two questions, so the read error comes third.
    EXPECT_TRUE(texts[2].startsWith("READ: ")) << texts[2].toStdString();
    EXPECT_EQ(texts.back(),
              "The duplicate payroll is incomplete: 1 file(s) could not be copied. It has been "
              "removed.");
    EXPECT_EQ(QDir(fixture.dataRoot).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({PayrollFixture::PayrollName}));
}

} // namespace
} // namespace velder
