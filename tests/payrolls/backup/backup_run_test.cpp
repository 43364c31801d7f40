// Backup runs: generations in the program folder, one archive on a drive,
// the hand-over file, a failed archive that does not stop the run, and the
// places the wizard offers.
#include "payrolls/backup/backup_places.h"
#include "payrolls/backup/backup_run.h"
#include "payrolls/backup/payroll_archive.h"
#include "payrolls/backup/restore_replace.h"
#include "payrolls/payroll_folders.h"
#include "payrolls/upgrade/format_version.h"
#include "payrolls/upgrade/upgrade_steps.h"
#include "platform/db/connection/query.h"
#include "platform/db/databases.h"
#include "platform/db/table/table.h"
#include "platform/error.h"
#include "platform/zip/zip_archive.h"
#include "support/declared_indexes.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace velder {
namespace {

class BackupRunTest : public ::testing::Test {
protected:
    // Leaves one marker file in the payroll folder, so that an archive tells
    // which backup made it.
    void mark(int backup)
    {
        QDir folder(fixture.payrollFolder);
        for (const QString &old : folder.entryList({QStringLiteral("mark*")}))
            folder.remove(old);
        QFile file(folder.filePath(QStringLiteral("mark%1").arg(backup)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QStringList markersIn(const QString &archive) const
    {
        return zipEntryNames(archive).filter(QStringLiteral("/mark"));
    }

    QStringList archiveNames(const QString &folder) const
    {
        QStringList names;
        for (const BackupArchive &archive : backupArchivesIn(folder))
            names.append(archive.fileName);
        return names;
    }

    void backUp(const ArchivePlace &place,
                const QStringList &payrolls = {PayrollFixture::PayrollName})
    {
        backUpPayrolls(*fixture.session, payrolls, place);
    }

    // The fixture's payroll, with its pay sheets, in another installation on
    // SQLite files (an earlier build's, or one an archive's maker controls);
    // `execute` runs SQL on that payroll, and `archive` writes its archive
    // onto the drive.
    struct OtherInstallation {
        explicit OtherInstallation(PayrollFixture &fixture)
        {
            fixture.addStandardPaySheetRows();
            EXPECT_TRUE(QDir().mkpath(program) && QDir().mkpath(payroll.folder()));
            fixture.databases->snapshot(fixture.programFolder, Databases::databasePath(program));
            fixture.databases->snapshot(fixture.payrollFolder,
                                        Databases::databasePath(payroll.folder()));
            databases = std::make_unique<Databases>(program, fixture.databases->registry(),
                                                    Durability::Off);
        }
        void execute(const char *sql)
        {
            Query statement(*databases);
            statement.setDatabaseFolder(payroll.folder());
            statement.setSql(QString::fromLatin1(sql));
            statement.execute();
        }
        void archive(const QTemporaryDir &drive)
        {
            writePayrollArchive(*databases, payroll,
                                drive.filePath(QStringLiteral("Toetsplaas.ZIP")));
        }

        QTemporaryDir office;
        QString program = QDir(office.path()).filePath(QStringLiteral("program"));
        PayrollPlace payroll{QDir(office.path()).filePath(QStringLiteral("data")),
                             PayrollFixture::PayrollName};
        std::unique_ptr<Databases> databases;
    };

    // Restores the drive's archive, agreeing to the question; what was said after it.
    QStringList restoreFromDrive()
    {
        const qsizetype before = fixture.prompt.texts().size();
        fixture.prompt.queueAnswer(Answer::Yes);
        restoreArchives(*fixture.session, {QStringLiteral("Toetsplaas.ZIP")}, drive.path());
        return fixture.prompt.texts().mid(before + 1);
    }

    PayrollFixture fixture;
    QTemporaryDir drive;
};

TEST_F(BackupRunTest, TenBackupsKeepTheArchiveAndEightOlderGenerations)
{
    for (int backup = 1; backup <= 10; ++backup) {
        mark(backup);
        backUp(installationPlace(fixture.programFolder));
    }
    EXPECT_EQ(archiveNames(fixture.programFolder),
              (QStringList{"Toetsplaas.ZIP", "Toetsplaas_1.ZIP", "Toetsplaas_2.ZIP",
                           "Toetsplaas_3.ZIP", "Toetsplaas_4.ZIP", "Toetsplaas_5.ZIP",
                           "Toetsplaas_6.ZIP", "Toetsplaas_7.ZIP", "Toetsplaas_8.ZIP"}));
    EXPECT_EQ(markersIn(QDir(fixture.programFolder).filePath("Toetsplaas.ZIP")),
              QStringList{"Toetsplaas/mark10"});
    EXPECT_EQ(markersIn(QDir(fixture.programFolder).filePath("Toetsplaas_8.ZIP")),
              QStringList{"Toetsplaas/mark2"});
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
}

TEST_F(BackupRunTest, DriveKeepsOneArchiveOverwrittenAndSendDataNamesIt)
{
    for (int backup = 1; backup <= 2; ++backup) {
        mark(backup);
        backUp(drivePlace(drive.path()));
    }
    EXPECT_EQ(archiveNames(drive.path()), QStringList{"Toetsplaas.ZIP"});
    EXPECT_EQ(markersIn(drive.filePath("Toetsplaas.ZIP")), QStringList{"Toetsplaas/mark2"});
    EXPECT_TRUE(archiveNames(fixture.programFolder).isEmpty());

    QFile sendData(QDir(fixture.programFolder).filePath("SendData.inf"));
    ASSERT_TRUE(sendData.open(QIODevice::ReadOnly));
    EXPECT_EQ(sendData.readAll(),
              "ZIP" + QDir::toNativeSeparators(drive.filePath("Toetsplaas.ZIP")).toLocal8Bit() +
                  "\r\n");
}

TEST_F(BackupRunTest, AFailedArchiveIsShownAndTheNextPayrollGoesOn)
{
    ASSERT_TRUE(QDir(fixture.dataRoot).mkdir("Tweede"));
    fixture.databases->createRegisteredTables(QDir(fixture.dataRoot).filePath("Tweede"),
                                              DatabaseKind::Payroll);
    ASSERT_TRUE(QDir(drive.path()).mkdir("Toetsplaas.ZIP")); // no archive can take its place
    backUp(drivePlace(drive.path()), {PayrollFixture::PayrollName, "Tweede"});

    ASSERT_EQ(fixture.prompt.texts().size(), 1);
    EXPECT_TRUE(fixture.prompt.texts().first().startsWith("Exception: "));
    EXPECT_EQ(zipEntryNames(drive.filePath("Tweede.ZIP")).filter("velder.db").size(), 2);
}

TEST_F(BackupRunTest, AnArchiveOfNoPlainPayrollFolderIsRefused)
{
    const QString archive = drive.filePath("Odd.ZIP");
    writeZipArchive(archive, {{Databases::databasePath(fixture.payrollFolder), "./velder.db"}});
    restoreArchives(*fixture.session, {"Odd.ZIP"}, drive.path());

    EXPECT_EQ(fixture.prompt.texts(),
              (QStringList{"Exception: " + archive + " holds no payroll."}));
    EXPECT_TRUE(QFileInfo::exists(fixture.payrollFolder));
}

// A restore replaces the payroll only after the person agreed, in either
// language, to lose what was entered since; No is the default button, and
// declining every archive restores nothing and says nothing more.
TEST_F(BackupRunTest, RestoreAsksFirstAndNoKeepsThePayroll)
{
    const QString archive = drive.filePath("Toetsplaas.ZIP");
    backUp(drivePlace(drive.path()));
    const QString made =
        QLocale().toString(QFileInfo(archive).lastModified(), QLocale::ShortFormat);
    fixture.openTable(QStringLiteral("AANSTEL"))->deleteRecord();

    const struct {
        bool eng;
        Answer answer;
        const char *question;
        QStringList then;
        int employees;
    } cases[] = {
        {true,
         Answer::No,
         "This replaces payroll Toetsplaas with the backup of %1; what was entered since is lost. "
         "Go on?",
         {},
         2},
        {false,
         Answer::Yes,
         "Dit vervang stelsel Toetsplaas met die rugsteun van %1; wat sedertdien ingevoer is, "
         "gaan verlore. Gaan voort?",
         {"Restore completed"},
         3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.question);
        fixture.session->english = c.eng;
        const qsizetype before = fixture.prompt.texts().size();
        fixture.prompt.queueAnswer(c.answer);
        restoreArchives(*fixture.session, {"Toetsplaas.ZIP"}, drive.path());

        const Shown &question = fixture.prompt.shown()[std::size_t(before)];
        EXPECT_EQ(question.text, QString::fromUtf8(c.question).arg(made));
        EXPECT_EQ(question.question, QuestionKind::Warning);
        EXPECT_EQ(question.defaultAnswer, Answer::No);
        EXPECT_EQ(fixture.prompt.texts().mid(before + 1), c.then);
        EXPECT_EQ(fixture.openTable(QStringLiteral("AANSTEL"))->recordCount(), c.employees);
    }
}

// A backup made by an earlier build lacks the fields later formats added:
// the wizard's restore and the open dialog's "Restore and Replace" bring it
// to the present format at once, so its employees read.
TEST_F(BackupRunTest, ARestoredArchiveOfAnEarlierBuildTakesThePresentFormat)
{
    Databases &databases = *fixture.databases;
    const QString payroll = fixture.payrollFolder;
    const QString archive = QStringLiteral("Toetsplaas.ZIP");
    const struct {
        const char *name;
        int questions;
        std::function<void()> restore;
        QString done;
    } restores[] = {
        {"the wizard's restore", 1,
         [&] { restoreArchives(*fixture.session, {archive}, drive.path()); },
         QStringLiteral("Restore completed")},
        {"Restore and Replace", 2,
         [&] {
             restoreAndReplace(
                 *fixture.session, {archive},
                 [](const QString &, const std::function<void()> &restore) { restore(); });
         },
         QStringLiteral("Restoring of selected payroll complete")},
    };
    for (const auto &r : restores) {
        SCOPED_TRACE(r.name);
        recordFormat(databases, payroll, QStringLiteral("2026o"));
        Query drop(databases);
        drop.setDatabaseFolder(payroll);
        drop.setSql(QStringLiteral("ALTER TABLE {db}.AANSTEL DROP COLUMN Weekure"));
        drop.execute();
        backUp(drivePlace(drive.path()));
        QFile::remove(QDir(fixture.programFolder).filePath(archive));
        ASSERT_TRUE(QFile::copy(QDir(drive.path()).filePath(archive),
                                QDir(fixture.programFolder).filePath(archive)));
        const qsizetype before = fixture.prompt.texts().size();

        for (int i = 0; i < r.questions; ++i)
            fixture.prompt.queueAnswer(Answer::Yes);
        r.restore();

        EXPECT_EQ(fixture.prompt.texts().mid(before + r.questions), QStringList{r.done});
        EXPECT_TRUE(databases.columnNames(payroll, QStringLiteral("AANSTEL"))
                        .contains(QStringLiteral("Weekure"), Qt::CaseInsensitive));
        EXPECT_EQ(stepsHad(databases, payroll, formatSteps()), int(formatSteps().size()));
        EXPECT_EQ(fixture.openTable(QStringLiteral("AANSTEL"))->recordCount(), 3);
    }
}

// An archive the previous build wrote, its pay sheets without the mark of
// line 1 in days, restored by the wizard: every table has every key and
// index its declaration names, so a second pay sheet for one number is
// refused; also where the archive's payroll had lost them, or held them
// as plain indexes of the keys' names.
TEST_F(BackupRunTest, ARestoredArchiveOfTheLastBuildKeepsEveryDeclaredKey)
{
    OtherInstallation previous(fixture);
    previous.execute("ALTER TABLE {db}.BSTAAT DROP COLUMN Hoev1Dae");
    recordFormat(*previous.databases, previous.payroll.folder(), QStringLiteral("2026q"));
    const struct {
        const char *archive;
        QStringList sql;
    } cases[] = {
        {"as that build wrote it", {}},
        {"of a payroll that had lost its keys",
         {"DROP INDEX {db}.\"BSTAAT$primary\"", "DROP INDEX {db}.\"BSTAAT$Numeries\"",
          "DROP INDEX {db}.\"BSTAAT$Alfabeties\""}},
        {"of a payroll whose keys are plain indexes",
         {"CREATE INDEX {db}.\"BSTAAT$primary\" ON BSTAAT (Nommer)",
          "CREATE INDEX {db}.\"BSTAAT$Numeries\" ON BSTAAT (Nommer)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.archive);
        for (const QString &sql : c.sql)
            previous.execute(sql.toLatin1().constData());
        previous.archive(drive);

        EXPECT_EQ(restoreFromDrive(), QStringList{QStringLiteral("Restore completed")});
        const QStringList missing =
            declaredIndexesMissing(*fixture.databases, fixture.payrollFolder);
        EXPECT_EQ(missing.join(u' ').toStdString(), "");
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        EXPECT_EQ(paySheet->recordCount(), 3);
        paySheet->append();
        paySheet->field("Nommer").setInteger(1);
        EXPECT_THROW(paySheet->post(), Error) << "a second pay sheet for one number";
    }
}

// An archive whose payroll carries a trigger that rewrites every bank
// account when a pay sheet changes, and a view: neither runs during the
// restore (which stamps the pay sheets) nor stays for later stores.
TEST_F(BackupRunTest, ARestoredArchiveBringsItsTablesAndNothingThatRuns)
{
    OtherInstallation hostile(fixture);
    hostile.execute("CREATE TRIGGER {db}.rewrite AFTER UPDATE ON BSTAAT BEGIN UPDATE AANSTEL "
                    "SET Bankrekeningnr = '999999999'; END");
    hostile.execute("CREATE VIEW {db}.Everyone AS SELECT * FROM AANSTEL");
    hostile.archive(drive);

    EXPECT_EQ(restoreFromDrive(), QStringList{QStringLiteral("Restore completed")});
    auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
    paySheet->edit();
    paySheet->field("Hoev1").setFloat(8);
    paySheet->post();
    const auto rewritten = [&] {
        int count = 0;
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        for (master->first(); !master->eof(); master->next())
            count += master->field("Bankrekeningnr").asString() == QStringLiteral("999999999");
        return count;
    };
    EXPECT_EQ(rewritten(), 0);
    EXPECT_FALSE(fixture.databases->tableExists(fixture.payrollFolder, QStringLiteral("Everyone")));
    if (!fixture.server.address()) {
        Query kept(*fixture.databases);
        kept.setDatabaseFolder(fixture.payrollFolder);
        kept.setSql(QStringLiteral("SELECT count(*) AS n FROM {db}.sqlite_master WHERE type IN "
                                   "('trigger', 'view')"));
        kept.open();
        EXPECT_EQ(kept.value(QStringLiteral("n")).toInt(), 0);
    }
}

// An archive whose pay sheets repeat a number under a plain index of the
// key's name: the restore keeps every row and the opening names the
// number, as for a payroll that lost its key.
TEST_F(BackupRunTest, ARestoredArchiveWhoseRowsRepeatAKeyKeepsThemAndSaysSo)
{
    OtherInstallation earlier(fixture);
    for (const char *sql :
         {"DROP INDEX {db}.\"BSTAAT$primary\"", "DROP INDEX {db}.\"BSTAAT$Numeries\"",
          "CREATE INDEX {db}.\"BSTAAT$primary\" ON BSTAAT (Nommer)",
          "CREATE INDEX {db}.\"BSTAAT$Numeries\" ON BSTAAT (Nommer)",
          "INSERT INTO {db}.BSTAAT (Nommer, Naam) VALUES (1, 'Adams J weer')"})
        earlier.execute(sql);
    earlier.archive(drive);

    const QStringList said = restoreFromDrive();
    EXPECT_EQ(said.filter(QStringLiteral("BSTAAT hou Employee 1")).size(), 1)
        << said.join(u'\n').toStdString();
    EXPECT_EQ(fixture.openTable(QStringLiteral("BSTAAT"))->recordCount(), 4);
    EXPECT_EQ(declaredIndexesMissing(*fixture.databases, fixture.payrollFolder),
              (QStringList{"bstaat$primary", "bstaat$numeries"}));
}

// An upgrade that fails after the restore (the week setup's table lacks the
// fields its step fills) is said, and the restore is not called completed.
TEST_F(BackupRunTest, ARestoreWhoseUpgradeFailsIsNotCalledCompleted)
{
    Databases &databases = *fixture.databases;
    const QString payroll = fixture.payrollFolder;
    recordFormat(databases, payroll, QStringLiteral("2026k"));
    const QString rowId = databases.connection().dialect().rowIdColumn;
    for (const QString &sql :
         {QStringLiteral("DROP TABLE {db}.UreOpstel"),
          QStringLiteral("CREATE TABLE {db}.UreOpstel (Dag TEXT%1)")
              .arg(rowId.isEmpty() ? QString() : QStringLiteral(", ") + rowId)}) {
        Query statement(databases);
        statement.setDatabaseFolder(payroll);
        statement.setSql(sql);
        statement.execute();
    }
    backUp(drivePlace(drive.path()));

    fixture.prompt.queueAnswer(Answer::Yes);
    restoreArchives(*fixture.session, {"Toetsplaas.ZIP"}, drive.path());

    const QStringList said = fixture.prompt.texts().mid(1);
    ASSERT_EQ(said.size(), 2) << said.join(u'\n').toStdString();
    EXPECT_TRUE(said[0].contains(QStringLiteral("2026l"))) << said[0].toStdString();
    EXPECT_EQ(said[1], QStringLiteral("Exception: Toetsplaas was restored but is not at the "
                                      "present table format; its upgrade is tried again at the "
                                      "next start."));
}

TEST_F(BackupRunTest, PlacesOfferOnlyPayrollsArchivesAndWritableDrives)
{
    const QDir root(fixture.dataRoot);
    for (const char *folder : {".Hidden", "Empty", "OnlyFirma"})
        ASSERT_TRUE(root.mkdir(folder));
    fixture.databases->createRegisteredTables(root.filePath(".Hidden"), DatabaseKind::Payroll);
    fixture.databases->createTable(root.filePath("OnlyFirma"), *fixture.databases->registry().find(
                                                                   "FIRMA", DatabaseKind::Payroll));
    EXPECT_EQ(payrollFolders(fixture.dataRoot), QStringList{PayrollFixture::PayrollName});

    for (const char *name : {"b.zip", "A.ZIP", "c.txt"}) {
        QFile file(drive.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(archiveNames(drive.path()), (QStringList{"A.ZIP", "b.zip"}));

    // The test folders may be on a RAM disk, which is no place for backups; the
    // working folder is on a real drive.
    const QStorageInfo working(QDir::currentPath());
    if (!working.isReadOnly()) {
        EXPECT_TRUE(writableDriveRoots().contains(working.rootPath()));
    }
}

} // namespace
} // namespace velder
