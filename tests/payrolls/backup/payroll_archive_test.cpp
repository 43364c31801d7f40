// A payroll's archive restores the payroll and only its own declaration rows,
// with the payroll held throughout.
#include "payrolls/backup/payroll_archive_fixture.h"
#include "payrolls/work_folders.h"
#include "platform/db/connection/sqlite.h"
#include "platform/db/db_errors.h"
#include "platform/db/transactions/payroll_hold.h"
#include "platform/error.h"
#include "platform/zip/zip_archive.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace velder;

TEST_F(PayrollArchiveTest, RestoreBringsBackThePayrollAndOnlyItsDeclarations)
{
    archiveThenChange();
    const QFile settings(QDir(fixture.payrollFolder).filePath(QStringLiteral("RESET.INI")));

    restorePayrollArchive(*fixture.databases, place, archive);
    EXPECT_EQ(fixture.openTable(QStringLiteral("AANSTEL"))->recordCount(), 3);
    EXPECT_TRUE(QFile::exists(settings.fileName()));
    EXPECT_EQ(declarations(fixture),
              (QStringList{QStringLiteral("Other 7.00"), QStringLiteral("Other 8.00"),
                           QStringLiteral("Toetsplaas 100.00")}));
    EXPECT_EQ(QDir(fixture.dataRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{PayrollFixture::PayrollName});
}

TEST_F(PayrollArchiveTest, UnsafeOrForeignArchivesChangeNothing)
{
    const QString payload = QDir(fixture.root.path()).filePath(QStringLiteral("payload"));
    QFile file(payload);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();

    writeZipArchive(archive,
                    {{payload, PayrollFixture::PayrollName + QStringLiteral("/velder.db")},
                     {payload, PayrollFixture::PayrollName + QStringLiteral("/../../evil")}});
    EXPECT_THROW(restorePayrollArchive(*fixture.databases, place, archive), Error);

    writeZipArchive(archive, {{payload, QStringLiteral("Other/velder.db")}});
    try {
        restorePayrollArchive(*fixture.databases, place, archive);
        ADD_FAILURE() << "restored another payroll's archive";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("holds the payroll Other")));
    }
    EXPECT_FALSE(QFile::exists(QDir(fixture.root.path()).filePath(QStringLiteral("evil"))));
    EXPECT_EQ(fixture.openTable(QStringLiteral("AANSTEL"))->recordCount(), 3);
}

TEST_F(PayrollArchiveTest, AbsoluteEntriesAreRefusedWithTheirReason)
{
    const QString payload = QDir(fixture.root.path()).filePath(QStringLiteral("payload"));
    QFile file(payload);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const QString &entry : {QStringLiteral("/etc/evil"), QStringLiteral("C:/evil"),
                                 QStringLiteral("c:\\evil"), QStringLiteral("\\evil")}) {
        SCOPED_TRACE(entry.toStdString());
        writeZipArchive(archive,
                        {{payload, PayrollFixture::PayrollName + QStringLiteral("/velder.db")},
                         {payload, entry}});
        try {
            restorePayrollArchive(*fixture.databases, place, archive);
            ADD_FAILURE() << "restored";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("%1 was not restored: the entry \"%2\" has an absolute path.")
                          .arg(archive, entry));
        }
    }
    EXPECT_EQ(fixture.openTable(QStringLiteral("AANSTEL"))->recordCount(), 3);
}

// Files a payroll folder does not keep, carried into an archive by a backup,
// stay out of the restored payroll and so out of its next backup.
TEST_F(PayrollArchiveTest, RestoreTakesOnlyThePayrollsOwnFiles)
{
    const QDir folder(fixture.payrollFolder);
    ASSERT_TRUE(folder.mkpath(QStringLiteral("PDFPayslips")) &&
                folder.mkpath(QStringLiteral("Films")));
    const QStringList own = {QStringLiteral("PDFPayslips/Jan.pdf"), QStringLiteral("RESET.INI")};
    const QStringList foreign = {QStringLiteral("Films/holiday.mkv"),
                                 QStringLiteral(".holiday.mkv")};
    for (const QString &name : own + foreign) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    writePayrollArchive(*fixture.databases, place, archive);
    ASSERT_EQ(zipEntryNames(archive).filter(QStringLiteral("holiday")).size(), 2);
    for (const QString &name : own + foreign)
        ASSERT_TRUE(QFile::remove(folder.filePath(name)));

    restorePayrollArchive(*fixture.databases, place, archive);
    for (const QString &name : own)
        EXPECT_TRUE(QFile::exists(folder.filePath(name))) << name.toStdString();
    for (const QString &name : foreign)
        EXPECT_FALSE(QFile::exists(folder.filePath(name))) << name.toStdString();
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("Films"))));

    writePayrollArchive(*fixture.databases, place, archive);
    QStringList entries = zipEntryNames(archive);
    entries.sort();
    EXPECT_EQ(entries, (QStringList{QStringLiteral("ProgramFolder/velder.db"),
                                    QStringLiteral("Toetsplaas/PDFPayslips/Jan.pdf"),
                                    QStringLiteral("Toetsplaas/RESET.INI"),
                                    QStringLiteral("Toetsplaas/velder.db")}));
}

TEST_F(PayrollArchiveTest, FailedDeclarationRowsLeaveThePayrollAndItsRowsAsTheyWere)
{
    archiveThenChange();
    // Another payroll's reconciliation has taken the number of the archived
    // one, so the second declaration table cannot take the archive's rows
    // after the first one has.
    execute(fixture, fixture.programFolder,
            QStringLiteral("DELETE FROM {db}.Recon_Detail WHERE Payroll = 'Toetsplaas'"));
    addReconciliation(fixture, QStringLiteral("Other"), "2026");
    execute(fixture, fixture.programFolder,
            QStringLiteral("UPDATE {db}.Recon_Detail SET Inc = %1 WHERE Payroll = 'Other'")
                .arg(archivedReconciliation));
    const QStringList before = installationState(fixture);

    try {
        restorePayrollArchive(*fixture.databases, place, archive);
        ADD_FAILURE() << "restored";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("Key violation")))
            << error.message().toStdString();
    }

    EXPECT_EQ(installationState(fixture), before);
    EXPECT_EQ(fixture.openTable(QStringLiteral("AANSTEL"))->recordCount(), 2);
}

TEST_F(PayrollArchiveTest, RowsCommitBeforeTheSwapAndAFailedSwapPutsThemBack)
{
    archiveThenChange();
    const QStringList before = installationState(fixture);
    const QStringList archivedDeclarations = {QStringLiteral("Other 7.00"),
                                              QStringLiteral("Other 8.00"),
                                              QStringLiteral("Toetsplaas 100.00")};
    bool swapTried = false;
    const FolderSwap failingSwap = [&](const QString &, const QString &) {
        // the archive's rows are committed when the folder is to be swapped in
        EXPECT_FALSE(fixture.databases->inTransaction());
        EXPECT_EQ(declarations(fixture), archivedDeclarations);
        swapTried = true;
        throw Error(QStringLiteral("The folder could not be renamed."));
    };

    try {
        restorePayrollArchive(*fixture.databases, place, archive, failingSwap);
        ADD_FAILURE() << "restored";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("The folder could not be renamed."));
    }

    EXPECT_TRUE(swapTried);
    EXPECT_EQ(installationState(fixture), before);

    // A swap that the file system refuses: the old folder cannot be moved
    // aside, because a file stands where it would go.
    QFile blocker(QDir(fixture.dataRoot).filePath(QStringLiteral(".replaced-Toetsplaas")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QStringList blocked = installationState(fixture);
    EXPECT_THROW(restorePayrollArchive(*fixture.databases, place, archive), Error);
    EXPECT_EQ(installationState(fixture), blocked);

    // with the way clear, the same archive restores
    QFile::remove(blocker.fileName());
    restorePayrollArchive(*fixture.databases, place, archive);
    EXPECT_EQ(declarations(fixture), archivedDeclarations);
    EXPECT_EQ(fixture.openTable(QStringLiteral("AANSTEL"))->recordCount(), 3);
}

// Another computer reads the program folder's database past the busy timeout
// while the restore commits the archive's declaration rows.
TEST_F(PayrollArchiveTest, CommitMeetingAReaderChangesNothingNowNorAtTheNextStart)
{
    archiveThenChange();
    const QStringList before = installationState(fixture);
    fixture.databases->connection().setBusyTimeout(50);
    {
        Connection reader(Databases::databasePath(fixture.programFolder));
        reader.execute(QStringLiteral("BEGIN; SELECT count(*) FROM EMP_Detail"));
        try {
            restorePayrollArchive(*fixture.databases, place, archive);
            ADD_FAILURE() << "restored";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), QStringLiteral("The payroll is in use by another program; "
                                                      "nothing was saved. Try again."));
        }
        reader.execute(QStringLiteral("COMMIT"));
    }
    EXPECT_EQ(installationState(fixture), before) << "no intent left in the data root";

    addDeclaration(fixture, PayrollFixture::PayrollName, "300"); // posted since
    const QStringList posted = installationState(fixture);
    clearWorkFolders(*fixture.databases, fixture.dataRoot); // the next start
    EXPECT_EQ(installationState(fixture), posted);
}

// A swap by renames leaves the payroll's name empty for a moment: another
// computer's hold tried then is refused, not taken on nothing.
TEST_F(PayrollArchiveTest, BetweenTheTwoRenamesOfASwapThePayrollStaysHeld)
{
    archiveThenChange();
    const auto otherComputer = fixture.openDatabases();
    bool tried = false;
    const FolderSwap byRenames = [&](const QString &replacement, const QString &target) {
        swapFolderByRenames(replacement, target, [&] {
            tried = true;
            try {
                PayrollHold hold(*otherComputer, fixture.payrollFolder, HeldFor::Posting);
                ADD_FAILURE() << "held while the payroll was swapped";
            } catch (const Error &error) {
                EXPECT_EQ(error.message(), payrollInUse().message());
            }
        });
    };
    restorePayrollArchive(*fixture.databases, place, archive, byRenames);
    EXPECT_TRUE(tried);
    EXPECT_EQ(fixture.openTable(QStringLiteral("AANSTEL"))->recordCount(), 3);
}
