// Two clerks on one payroll, each in a process of his own, on the SQLite files
// and on a database server alike, where one clerk's step needs the payroll
// to itself: a restore tried while the other clerk updates is refused with
// the in-use message and loses nothing of the update; while the other
// clerk's restore runs, before its swap and after, his update and restore
// are refused with the in-use message and his edits at once,
// and his store or backup afterwards of the file it replaced says so, while
// the payroll closed and opened again is the restored one;
// hours imported while the other clerk updates or restores are refused at
// once with the in-use message and land nowhere.
#include "capture/imports/hours_sheet_import.h"
#include "payrolls/backup/payroll_archive.h"
#include "payrun/posting/two_clerks_support.h"
#include "platform/zip/zip_archive.h"
#include "support/accepted_opening.h"
#include "support/another_computer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace velder {
namespace {

class TwoClerksRestoreTest : public TwoClerksTest {
protected:
    // An archive of the payroll as it stands, with a file of its folder gone
    // since, by which a restore shows.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TwoClerksTest::SetUp());
        QFile notes(notesFile());
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.close();
        {
            const auto databases = fixture.openDatabases();
            writePayrollArchive(*databases, place, archive);
        }
        ASSERT_TRUE(QFile::remove(notesFile()));
    }

    QString notesFile() const
    {
        return QDir(fixture.payrollFolder).filePath(QStringLiteral("Notes.txt"));
    }

    // The restore's message, empty when it restored.
    QString restoreFailure(Databases &databases, const RestoreStageHook &reached = {})
    {
        try {
            restorePayrollArchive(databases, place, archive, swapFolder, reached);
            return QString();
        } catch (const Error &error) {
            return error.message();
        }
    }

    // A child that restores and pauses at `stage` until it is signalled.
    pid_t pausedRestore(RestoreStage stage)
    {
        const pid_t child = inChild([this, stage] {
            const auto databases = fixture.openDatabases();
            return restoreFailure(*databases,
                                  [this, stage](RestoreStage reached) {
                                      if (reached == stage) {
                                          signal(toParent[1]);
                                          await(toChild[0]);
                                      }
                                  })
                .isEmpty();
        });
        return pausedChild(child); // the child is restoring
    }

    // The other clerk's update, its last warning agreed to; "updated", or the
    // last message it showed.
    QString updateOutcome()
    {
        Clerk other(fixture);
        other.prompt.queueAnswer(Answer::Yes);
        if (updateKilledPayroll(*other.data))
            return QStringLiteral("updated");
        return other.prompt.shown().empty() ? QString() : other.prompt.shown().back().text;
    }

    // The paused child's update goes on to its end, whole.
    void expectRestoreRefusedWhileHeldBy(pid_t child)
    {
        ASSERT_GT(child, 0);
        {
            const auto otherComputer = fixture.openDatabases();
            EXPECT_EQ(restoreFailure(*otherComputer), payrollInUse().message());
        }
        signal(toChild[1]);
        EXPECT_EQ(exitCode(child), 0);
        fixture.databases = fixture.openDatabases();
        EXPECT_EQ(postedState(fixture), WhollyUpdated);
        EXPECT_FALSE(QFile::exists(notesFile())) << "the archive's folder was swapped in";
    }

    // Once done, the restore stands and lets go of the payroll.
    void expectStepsRefusedWhileRestoring(RestoreStage stage)
    {
        const pid_t child = pausedRestore(stage);
        ASSERT_GT(child, 0);
        EXPECT_EQ(updateOutcome(), payrollInUse().message());
        {
            const auto otherComputer = fixture.openDatabases();
            EXPECT_EQ(restoreFailure(*otherComputer), payrollInUse().message());
        }
        ASSERT_NO_FATAL_FAILURE(editWhileHeld(child, "Hoev1"));
        EXPECT_TRUE(QFile::exists(notesFile())) << "the archive's folder was not swapped in";
        EXPECT_EQ(tableRows(fixture, QStringLiteral("BSTAAT"), QStringLiteral("COUNT(*)"),
                            QStringLiteral("WHERE Hoev1 = 33")),
                  QStringList{"0"});
        EXPECT_EQ(updateOutcome(), QStringLiteral("updated"));
    }

    PayrollPlace place{fixture.dataRoot, PayrollFixture::PayrollName};
    QString archive =
        QDir(fixture.programFolder).filePath(PayrollFixture::PayrollName + QStringLiteral(".ZIP"));
};

TEST_F(TwoClerksRestoreTest, ARestoreWhileAnotherUpdatesIsRefusedAndNothingIsLost)
{
    expectRestoreRefusedWhileHeldBy(pausedUpdate());
}

TEST_F(TwoClerksRestoreTest, BeforeARestoreCommitsTheOtherClerksStepsAndEditsAreRefused)
{
    expectStepsRefusedWhileRestoring(RestoreStage::IntentRecorded);
}

// The restored folder took the payroll's name; the restore is not yet done.
TEST_F(TwoClerksRestoreTest, AfterARestoreSwappedTheOtherClerksStepsAndEditsAreRefused)
{
    expectStepsRefusedWhileRestoring(RestoreStage::Swapped);
}

// The other clerk had the payroll open before the restore replaced its file:
// his store and his backup of the payroll, while his pay sheet holds that
// file, are refused, saying so, and the backup writes no archive.
TEST_F(TwoClerksRestoreTest, AStoreOrBackupOfThePayrollARestoreReplacedSaysSo)
{
    if (onServer())
        GTEST_SKIP() << "a server keeps the payroll's tables, not its file";
    const pid_t child = pausedRestore(RestoreStage::RowsCommitted);
    ASSERT_GT(child, 0);
    Clerk clerk(fixture);
    Table sheet(*clerk.databases, QStringLiteral("BSTAAT"));
    sheet.setDatabaseFolder(clerk.session.payrollFolder);
    sheet.open();
    signal(toChild[1]);
    EXPECT_EQ(exitCode(child), 0);
    const QString backup = QDir(fixture.programFolder).filePath(QStringLiteral("Later.ZIP"));
    const struct {
        const char *step;
        std::function<void()> run;
    } steps[] = {{"store",
                  [&] {
                      sheet.edit();
                      sheet.field("Hoev1").setFloat(33);
                      sheet.post();
                  }},
                 {"backup", [&] { writePayrollArchive(*clerk.databases, place, backup); }}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        try {
            step.run();
            ADD_FAILURE() << "the replaced file was written or read as the payroll";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("The payroll was replaced (restored) on another computer "
                                     "since it was opened here; nothing was saved. Close the "
                                     "payroll and open it again."));
        }
    }
    EXPECT_FALSE(QFile::exists(backup));
}

// The name on an employee's pay sheet in a backup's payroll database.
QString nameInBackup(const QString &archive, int employee)
{
    const std::optional<QByteArray> bytes = zipEntryBytes(
        archive, PayrollFixture::PayrollName + QStringLiteral("/velder.db"), qint64(1) << 30);
    if (!bytes)
        return QStringLiteral("(no database)");
    QTemporaryDir unpacked;
    QFile file(unpacked.filePath(QStringLiteral("payroll.db")));
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size())
        return QStringLiteral("(not written)");
    file.close();
    Connection payroll(file.fileName(), true);
    Statement name(payroll, QStringLiteral("SELECT Naam FROM BSTAAT WHERE Nommer = ?"));
    name.bind(1, employee);
    return name.step() ? name.column(0).toString() : QStringLiteral("(no row)");
}

// The other clerk had the payroll open while the restore replaced its file.
// Closed and opened again, as the refusal tells him, it is the restored
// payroll he reads and stores into, and the backup made at that opening
// holds it, not the payroll the restore replaced.
TEST_F(TwoClerksRestoreTest, APayrollOpenedAgainAfterAnotherComputersRestoreIsTheRestoredOne)
{
    fixture.databases = fixture.openDatabases();
    const QString restored = storedValue(fixture, QStringLiteral("BSTAAT"), 1, "Naam");
    fixture.databases.reset(); // no connection crosses the fork
    const QString since = QStringLiteral("Changed since the backup");
    storeFromAnotherComputer(fixture, QStringLiteral("BSTAAT"), 1, "Naam", since);
    const pid_t child = inChild([this] {
        await(toChild[0]); // the clerk has the payroll open
        const auto theirs = fixture.openDatabases();
        return restoreFailure(*theirs).isEmpty();
    });
    ASSERT_GT(child, 0);
    const QString startDirectory = QDir::currentPath();
    Clerk clerk(fixture);
    AcceptedOpening windows;
    Table &sheet = clerk.data->paySheet;
    const auto shownName = [&] {
        sheet.open();
        return sheet.locate({QStringLiteral("Nommer")}, {1}) ? sheet.field("Naam").asString()
                                                             : QStringLiteral("(no row)");
    };
    ASSERT_TRUE(openPayroll(clerk.session, *clerk.data, PayrollFixture::PayrollName, windows));
    EXPECT_EQ(shownName(), since);

    signal(toChild[1]);
    ASSERT_EQ(exitCode(child), 0);

    leavePayroll(clerk.session, *clerk.data);
    ASSERT_TRUE(openPayroll(clerk.session, *clerk.data, PayrollFixture::PayrollName, windows));
    EXPECT_EQ(shownName(), restored);
    sheet.edit();
    sheet.field("Naam").setString(QStringLiteral("Stored after the restore"));
    EXPECT_NO_THROW(sheet.post());
    leavePayroll(clerk.session, *clerk.data);
    QDir::setCurrent(startDirectory);

    const QStringList backups =
        QDir(fixture.programFolder)
            .entryList({QStringLiteral("*_autobk_*.zip")}, QDir::Files, QDir::Time);
    ASSERT_EQ(backups.size(), 2);
    EXPECT_EQ(nameInBackup(QDir(fixture.programFolder).filePath(backups.first()), 1), restored)
        << "the backup made at the second opening";
    fixture.databases = fixture.openDatabases();
    EXPECT_EQ(storedValue(fixture, QStringLiteral("BSTAAT"), 1, "Naam"),
              QStringLiteral("Stored after the restore"));
}

// Hours read from a sheet while the other clerk updates the period or
// restores the payroll (its new tables written, not yet committed).
TEST_F(TwoClerksRestoreTest, HoursImportedWhileAnotherUpdatesOrRestoresAreRefusedAndLandNowhere)
{
    const struct {
        const char *step;
        std::function<pid_t()> paused;
    } cases[] = {{"update", [this] { return pausedUpdate(); }},
                 {"restore", [this] { return pausedRestore(RestoreStage::RowsWritten); }}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step);
        const pid_t child = c.paused();
        ASSERT_GT(child, 0);
        {
            Clerk clerk(fixture);
            Table sheet(*clerk.databases, QStringLiteral("BSTAAT"));
            sheet.setDatabaseFolder(clerk.session.payrollFolder);
            sheet.open();
            QList<HoursSheetRow> rows;
            for (int number = 1; number <= KilledPayrollSize; ++number) {
                HoursSheetRow row{number + 4, number, {}};
                row.hours[0] = 33;
                rows.append(row);
            }
            QElapsedTimer waited;
            waited.start();
            try {
                importHoursRows(*clerk.databases, sheet, rows, QStringLiteral("hours.xlsx"));
                ADD_FAILURE() << "hours were imported while the other clerk held the payroll";
            } catch (const Error &error) {
                EXPECT_EQ(error.message(), payrollInUse().message());
            }
            EXPECT_LT(waited.elapsed(), 2000) << "the import waited for the other clerk";
        }
        signal(toChild[1]);
        EXPECT_EQ(exitCode(child), 0);
        fixture.databases = fixture.openDatabases();
        for (const char *sheets : {"BSTAAT", "Bstaat1"})
            EXPECT_EQ(tableRows(fixture, QString::fromLatin1(sheets), QStringLiteral("COUNT(*)"),
                                QStringLiteral("WHERE \"1M\" = 33")),
                      QStringList{"0"})
                << sheets;
        fixture.databases.reset(); // no connection crosses the next fork
    }
}

} // namespace
} // namespace velder
