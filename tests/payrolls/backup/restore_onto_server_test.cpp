// A backup restored onto a payroll that the database server keeps: every row
// the archive's, whole or not at all, with the payroll held meanwhile.
#include "payrolls/backup/backup_places.h"
#include "payrolls/backup/backup_run.h"
#include "payrolls/backup/payroll_archive_fixture.h"
#include "platform/db/connection/server_connection.h"
#include "platform/db/connection/sqlite.h"
#include "platform/db/db_errors.h"
#include "platform/db/transactions/payroll_hold.h"
#include "platform/error.h"
#include "support/test_databases.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velder;

namespace {

class RestoreOntoServer : public PayrollArchiveTest {
protected:
    void SetUp() override
    {
        if (!fixture.server.address())
            GTEST_SKIP() << "no private database server (VELDER_TEST_SERVER)";
    }

    // The payroll folder's files with their contents.
    QStringList payrollFiles()
    {
        QStringList lines;
        const QDir folder(fixture.payrollFolder);
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
            QFile file(folder.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            lines.append(name + QStringLiteral(": ") + QString::fromLatin1(file.readAll().toHex()));
        }
        return lines;
    }

    QStringList serverRows() { return databaseRows(fixture, fixture.payrollFolder); }

    // The backup wizard's restore of the archive, agreed to; what it showed.
    QStringList restoreByCommand(const QString &archivePath)
    {
        fixture.prompt.queueAnswer(Answer::Yes); // replace the payroll with the backup
        restoreArchives(*fixture.session, {QFileInfo(archivePath).fileName()},
                        QFileInfo(archivePath).path());
        return fixture.prompt.texts();
    }
};

} // namespace

// Backed up on SQLite, restored onto the server by the backup wizard's
// restore and backed up there by its backup, then restored on SQLite: every
// row equal.
TEST_F(RestoreOntoServer, ABackupFromSQLiteRestoresEveryRowAndBack)
{
    // An office on SQLite files with the same payroll, then changed there.
    QTemporaryDir office;
    const QString program = QDir(office.path()).filePath(QStringLiteral("program"));
    const PayrollPlace local{QDir(office.path()).filePath(QStringLiteral("data")), place.name};
    ASSERT_TRUE(QDir().mkpath(program) && QDir().mkpath(local.folder()));
    fixture.databases->snapshot(fixture.programFolder, Databases::databasePath(program));
    fixture.databases->snapshot(fixture.payrollFolder, Databases::databasePath(local.folder()));
    auto sqlite =
        std::make_unique<Databases>(program, fixture.databases->registry(), Durability::Off);
    execute(fixture, fixture.payrollFolder, QStringLiteral("CREATE TABLE {db}.Ekstra (A TEXT)"));
    {
        Query change(*sqlite);
        change.setDatabaseFolder(local.folder());
        change.setSql(QStringLiteral("DELETE FROM {db}.AANSTEL WHERE Nommer = 1"));
        change.execute();
    }
    const QStringList sqliteRows = fileRows(Databases::databasePath(local.folder()));
    writePayrollArchive(*sqlite, local, archive);

    const QStringList shown = restoreByCommand(archive);
    EXPECT_EQ(shown.last(), QStringLiteral("Restore completed")) << shown.join(u'\n').toStdString();
    EXPECT_TRUE(shown.filter(QStringLiteral("Exception")).isEmpty())
        << shown.join(u'\n').toStdString();
    EXPECT_EQ(serverRows(), sqliteRows) << "the table made since is gone too";
    EXPECT_EQ(fixture.openTable(QStringLiteral("AANSTEL"))->recordCount(), 2);
    EXPECT_FALSE(QFile::exists(Databases::databasePath(fixture.payrollFolder)))
        << "the archive's database is on the server, not in the folder";

    // and back onto SQLite, changed there meanwhile
    const ArchivePlace backups{office.path()};
    ASSERT_EQ(backUpPayrolls(*fixture.session, {place.name}, backups).size(), 1);
    const QString back = backups.archivePath(place.name);
    {
        Query change(*sqlite);
        change.setDatabaseFolder(local.folder());
        change.setSql(QStringLiteral("DELETE FROM {db}.AANSTEL"));
        change.execute();
    }
    restorePayrollArchive(*sqlite, local, back);
    sqlite.reset();
    EXPECT_EQ(fileRows(Databases::databasePath(local.folder())), sqliteRows);
}

TEST_F(RestoreOntoServer, RestoreBringsBackThePayrollAndOnlyItsDeclarations)
{
    archiveThenChange();
    restorePayrollArchive(*fixture.databases, place, archive);
    EXPECT_EQ(fixture.openTable(QStringLiteral("AANSTEL"))->recordCount(), 3);
    EXPECT_TRUE(QFile::exists(QDir(fixture.payrollFolder).filePath(QStringLiteral("RESET.INI"))));
    EXPECT_EQ(declarations(fixture),
              (QStringList{QStringLiteral("Other 7.00"), QStringLiteral("Other 8.00"),
                           QStringLiteral("Toetsplaas 100.00")}));
    EXPECT_EQ(QDir(fixture.dataRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{PayrollFixture::PayrollName});
}

// A restore that fails before its commit leaves every row and file as it
// was; one that fails after it (its folder not yet swapped in) is finished.
// Meanwhile another computer cannot hold the payroll.
TEST_F(RestoreOntoServer, AFailedRestoreIsWholeOrNothing)
{
    archiveThenChange();
    const auto otherComputer = fixture.openDatabases();
    const auto state = [this] { return payrollFiles() + serverRows() + declarations(fixture); };
    const QStringList before = state();
    for (const RestoreStage failing :
         {RestoreStage::Unpacked, RestoreStage::Checked, RestoreStage::OldRowsKept,
          RestoreStage::IntentRecorded, RestoreStage::RowsWritten}) {
        SCOPED_TRACE(static_cast<int>(failing));
        const RestoreStageHook failAt = [&](RestoreStage reached) {
            EXPECT_THROW(PayrollHold(*otherComputer, fixture.payrollFolder), Error);
            if (reached == failing)
                throw Error(QStringLiteral("Cut off."));
        };
        EXPECT_THROW(restorePayrollArchive(*fixture.databases, place, archive, swapFolder, failAt),
                     Error);
        EXPECT_EQ(state(), before);
        EXPECT_EQ(
            QDir(fixture.dataRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{PayrollFixture::PayrollName});
    }
    EXPECT_NO_THROW(PayrollHold(*otherComputer, fixture.payrollFolder)) << "let go";

    const FolderSwap failingSwap = [](const QString &, const QString &) {
        throw Error(QStringLiteral("The folder could not be renamed."));
    };
    EXPECT_NO_THROW(restorePayrollArchive(*fixture.databases, place, archive, failingSwap))
        << "after the commit the restore is finished";
    EXPECT_EQ(fixture.openTable(QStringLiteral("AANSTEL"))->recordCount(), 3);
    EXPECT_TRUE(QFile::exists(QDir(fixture.payrollFolder).filePath(QStringLiteral("RESET.INI"))));
}

TEST_F(RestoreOntoServer, APayrollHeldElsewhereIsNotRestored)
{
    archiveThenChange();
    const QStringList before = serverRows();
    const auto otherComputer = fixture.openDatabases();
    const PayrollHold held(*otherComputer, fixture.payrollFolder);
    EXPECT_TRUE(restoreByCommand(archive).contains(QStringLiteral("Exception: ") +
                                                   payrollInUse().message()));
    EXPECT_EQ(serverRows(), before);
}

// A payroll the server does not have: a failed restore leaves neither its
// folder nor its tables.
TEST_F(RestoreOntoServer, AMissingPayrollIsRestoredWholeOrNotAtAll)
{
    archiveThenChange();
    fixture.data.reset();
    fixture.session.reset();
    fixture.databases->forget(fixture.payrollFolder);
    ASSERT_TRUE(QDir(fixture.payrollFolder).removeRecursively());
    fixture.databases->folderRemoved(fixture.payrollFolder);

    const RestoreStageHook failAt = [](RestoreStage reached) {
        if (reached == RestoreStage::RowsWritten)
            throw Error(QStringLiteral("Cut off."));
    };
    EXPECT_THROW(restorePayrollArchive(*fixture.databases, place, archive, swapFolder, failAt),
                 Error);
    EXPECT_EQ(QDir(fixture.dataRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
    EXPECT_FALSE(Databases::folderHoldsTables(fixture.payrollFolder, {QStringLiteral("AANSTEL")}));

    restorePayrollArchive(*fixture.databases, place, archive);
    EXPECT_EQ(fixture.openTable(QStringLiteral("AANSTEL"))->recordCount(), 3);
}

// A restore whose connection to the server is lost says so once, whether
// the server answers again at once or first takes no new session (as when it
// stopped), and the next restore settles what it left.
TEST_F(RestoreOntoServer, ALostConnectionIsSaidOnce)
{
    archiveThenChange();
    const QStringList before = serverRows();
    ServerConnection admin(*TestDatabases::privateServer());
    const QString allowConnections = QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS %2")
                                         .arg(fixture.server.address()->database);
    for (const bool stopped : {false, true})
        for (const RestoreStage cutting :
             {RestoreStage::Checked, RestoreStage::IntentRecorded, RestoreStage::RowsWritten}) {
            SCOPED_TRACE(static_cast<int>(cutting));
            SCOPED_TRACE(stopped ? "stopped" : "answering");
            // Ends the restore's session from another, as a network fault would.
            const RestoreStageHook cutAt = [&](RestoreStage reached) {
                if (reached != cutting)
                    return;
                Statement own(fixture.databases->connection(),
                              QStringLiteral("SELECT pg_backend_pid()"));
                ASSERT_TRUE(own.step());
                if (stopped)
                    admin.execute(allowConnections.arg(QStringLiteral("false")));
                admin.execute(QStringLiteral("SELECT pg_terminate_backend(%1, 10000)")
                                  .arg(own.column(0).toLongLong()));
            };
            const qsizetype shownBefore = fixture.prompt.texts().size();
            try {
                restorePayrollArchive(*fixture.databases, place, archive, swapFolder, cutAt);
                ADD_FAILURE() << "restored without its connection";
            } catch (const Error &error) {
                EXPECT_TRUE(error.message().startsWith(
                    QStringLiteral("The connection to the database server ")))
                    << error.message().toStdString();
                // nor said again by a notice that the windows may be out of date
                const QString said =
                    (fixture.prompt.texts().mid(shownBefore) << error.message()).join(u'\n');
                EXPECT_EQ(said.count(QStringLiteral("was lost")), 1) << said.toStdString();
            }
            admin.execute(allowConnections.arg(QStringLiteral("true")));
            EXPECT_EQ(serverRows(), before);
        }
    restorePayrollArchive(*fixture.databases, place, archive);
    EXPECT_EQ(fixture.openTable(QStringLiteral("AANSTEL"))->recordCount(), 3);
}
