// The order of opening a payroll as the windows see it: the birthdays of the
// period come after an accepted login, and never after a refused one; a
// folder that cannot be held is said once; keys a payroll or the shared
// tables lost come back, and views and triggers a payroll carries go.
#include "payrolls/open/open_payroll.h"
#include "payrolls/upgrade/format_upgrade.h"
#include "platform/db/connection/query.h"
#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/held_database.h"
#include "platform/db/transactions/payroll_file_locks.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "support/another_computer.h"
#include "support/declared_indexes.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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

class OpenPayrollKeysTest : public ::testing::Test {
protected:
    void execute(const char *sql, const QString &folder = {})
    {
        Query statement(*fixture.databases);
        statement.setDatabaseFolder(folder.isEmpty() ? fixture.payrollFolder : folder);
        statement.setSql(QString::fromLatin1(sql));
        statement.execute();
    }

    void open()
    {
        const QString startDirectory = QDir::currentPath();
        RecordedOpening windows(true);
        EXPECT_TRUE(
            openPayroll(*fixture.session, *fixture.data, PayrollFixture::PayrollName, windows));
        QDir::setCurrent(startDirectory);
    }

    std::string missing()
    {
        return declaredIndexesMissing(*fixture.databases, fixture.payrollFolder)
            .join(u' ')
            .toStdString();
    }

    QStringList said() { return fixture.prompt.texts().filter(QStringLiteral("Stelsel")); }

    PayrollFixture fixture;
};

// A payroll whose tables lost their keys and indexes gets them back when it
// is next opened; where two pay sheets already hold one number, the opening
// deletes neither, makes every index but the two unique on the number and
// says so, then makes those once only one is left.
TEST_F(OpenPayrollKeysTest, APayrollThatLostItsKeysGetsThemBackAtItsOpening)
{
    fixture.addStandardPaySheetRows();
    for (const char *sql :
         {"DROP INDEX {db}.\"BSTAAT$primary\"", "DROP INDEX {db}.\"BSTAAT$Numeries\"",
          "DROP INDEX {db}.\"BSTAAT$Alfabeties\"", "DROP INDEX {db}.\"AANSTEL$primary\"",
          "INSERT INTO {db}.BSTAAT (Nommer, Naam) VALUES (1, 'Adams J weer')"})
        execute(sql);

    open();
    EXPECT_EQ(missing(), "bstaat$primary bstaat$numeries");
    EXPECT_EQ(fixture.openTable(QStringLiteral("BSTAAT"))->recordCount(), 4);
    EXPECT_EQ(said(),
              QStringList{QStringLiteral(
                  "Stelsel Toetsplaas: meer as een ry van tabel BSTAAT hou Employee 1, dus kan "
                  "die tabel se sleutel op Nommer nie gemaak word nie en weier dit nie nog so 'n "
                  "ry nie. Geen ry is geskrap nie. Skrap of hernommer die rye wat nie daar hoort "
                  "nie; die sleutel word gemaak wanneer die stelsel weer oopgemaak word.")});

    execute("DELETE FROM {db}.BSTAAT WHERE Naam = 'Adams J weer'");
    open();
    EXPECT_EQ(missing(), "");
    EXPECT_EQ(said().size(), 1) << "said no more";
    auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
    paySheet->append();
    paySheet->field("Nommer").setInteger(1);
    EXPECT_THROW(paySheet->post(), Error) << "a second pay sheet for one number";
}

// A payroll whose key and number index on the pay sheets an earlier build's
// restore kept as plain indexes of their names: the opening names the
// number two pay sheets hold, deleting neither, and makes them unique once
// only one is left.
TEST_F(OpenPayrollKeysTest, KeysKeptAsPlainIndexesAreMadeUniqueAtTheOpening)
{
    fixture.addStandardPaySheetRows();
    const bool onServer = fixture.databases->connection().server() != nullptr;
    for (const char *name : {"BSTAAT$primary", "BSTAAT$Numeries"}) {
        const QString index = QStringLiteral("\"%1\"").arg(QString::fromLatin1(name));
        execute(QStringLiteral("DROP INDEX {db}.%1").arg(index).toLatin1().constData());
        execute((onServer ? QStringLiteral("CREATE INDEX %1 ON {db}.BSTAAT (Nommer)")
                          : QStringLiteral("CREATE INDEX {db}.%1 ON BSTAAT (Nommer)"))
                    .arg(index)
                    .toLatin1()
                    .constData());
    }
    execute("INSERT INTO {db}.BSTAAT (Nommer, Naam) VALUES (1, 'Adams J weer')");

    open();
    EXPECT_EQ(said().size(), 1);
    EXPECT_EQ(fixture.openTable(QStringLiteral("BSTAAT"))->recordCount(), 4);

    execute("DELETE FROM {db}.BSTAAT WHERE Naam = 'Adams J weer'");
    open();
    EXPECT_EQ(said().size(), 1) << "said no more";
    auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
    paySheet->append();
    paySheet->field("Nommer").setInteger(1);
    EXPECT_THROW(paySheet->post(), Error) << "a second pay sheet for one number";
}

// The data root's shipped tables and the program folder's that lost keys
// (a first start ended halfway by an earlier build) get them back at a
// payroll's opening too.
TEST_F(OpenPayrollKeysTest, TheSharedTablesThatLostKeysGetThemBackAtAnOpening)
{
    const struct {
        QString folder;
        DatabaseKind kind;
        std::vector<const char *> sql;
    } places[] = {
        {fixture.dataRoot,
         DatabaseKind::DataRoot,
         {"DROP INDEX {db}.\"REKENING$primary\"", "DROP INDEX {db}.\"ETIMaand$primary\""}},
        {fixture.programFolder,
         DatabaseKind::ProgramFolder,
         {"DROP INDEX {db}.\"Kodes$Numeries\""}},
    };
    seedTemplates(*fixture.session); // as the program's start makes them
    for (const auto &place : places)
        for (const char *sql : place.sql)
            execute(sql, place.folder);
    ASSERT_EQ(
        declaredIndexesMissing(*fixture.databases, fixture.dataRoot, DatabaseKind::DataRoot).size(),
        2);

    open();
    for (const auto &place : places)
        EXPECT_EQ(declaredIndexesMissing(*fixture.databases, place.folder, place.kind),
                  QStringList());
    EXPECT_EQ(said(), QStringList());
}

// A payroll that an earlier build restored with an archive's trigger and
// view: the opening drops both, and a store then rewrites no other row.
TEST_F(OpenPayrollKeysTest, TheTriggersAndViewsARestoreKeptAreDroppedAtTheOpening)
{
    if (fixture.databases->connection().server())
        GTEST_SKIP() << "a server's payroll takes tables only";
    fixture.addStandardPaySheetRows();
    execute("CREATE TRIGGER {db}.rewrite AFTER UPDATE ON BSTAAT BEGIN UPDATE AANSTEL SET "
            "Bankrekeningnr = '999999999'; END");
    execute("CREATE VIEW {db}.Everyone AS SELECT * FROM AANSTEL");

    open();
    auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
    paySheet->edit();
    paySheet->field("Hoev1").setFloat(8);
    paySheet->post();
    Query kept(*fixture.databases);
    kept.setDatabaseFolder(fixture.payrollFolder);
    kept.setSql(QStringLiteral("SELECT (SELECT count(*) FROM {db}.sqlite_master WHERE type IN "
                               "('trigger', 'view')) AS kept, (SELECT count(*) FROM {db}.AANSTEL "
                               "WHERE Bankrekeningnr = '999999999') AS rewritten"));
    kept.open();
    EXPECT_EQ(kept.value(QStringLiteral("kept")).toInt(), 0);
    EXPECT_EQ(kept.value(QStringLiteral("rewritten")).toInt(), 0);
}

// A sound payroll's opening, once its shared tables are made as the
// program's start makes them, writes to none of the three files.
TEST_F(OpenPayrollKeysTest, ASoundPayrollsOpeningWritesNothing)
{
    if (fixture.databases->connection().server())
        GTEST_SKIP() << "the files' change counters are SQLite's";
    seedTemplates(*fixture.session);
    open();
    const QString folders[] = {fixture.payrollFolder, fixture.dataRoot, fixture.programFolder};
    // SQLite counts every committed change in the file's header
    const auto counters = [&folders] {
        QList<QByteArray> read;
        for (const QString &folder : folders) {
            QFile file(Databases::databasePath(folder));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            read.append(file.read(28).mid(24));
        }
        return read;
    };
    const QList<QByteArray> before = counters();
    open();
    EXPECT_EQ(counters(), before);
}

// While another computer's update holds the payroll, the opening makes
// nothing and says so; the next one makes what is missing.
TEST_F(OpenPayrollKeysTest, AnotherComputersUpdateLeavesTheKeysForTheNextOpening)
{
    execute("DROP INDEX {db}.\"BSTAAT$Alfabeties\"");
    {
        const AnotherComputersUpdate update(fixture);
        open();
        EXPECT_EQ(missing(), "bstaat$alfabeties");
        EXPECT_EQ(said(), QStringList{QStringLiteral(
                              "Stelsel Toetsplaas: die sleutels en indekse wat sy tabelle kort, "
                              "kon nie gemaak word nie: The payroll is in use by another program; "
                              "nothing was saved. Try again.\nHulle word gemaak wanneer die "
                              "stelsel weer oopgemaak word.")});
    }
    open();
    EXPECT_EQ(missing(), "");
}

// Two clerks open a payroll that lost an index at once on the server: the
// other's opening makes it while this one's waits to make it too, and this
// one then finds it made and says nothing.
TEST_F(OpenPayrollKeysTest, AKeyAnotherOpeningMadeMeanwhileIsNotSaid)
{
    if (!fixture.databases->connection().server())
        GTEST_SKIP() << "the file's lock lets one opening make keys at a time";
    execute("DROP INDEX {db}.\"BSTAAT$Alfabeties\"");
    int made[2];
    ASSERT_EQ(pipe(made), 0);
    const pid_t other = fork();
    if (other == 0) {
        alarm(60);
        try {
            const auto theirs = fixture.openDatabases();
            const HeldDatabase held(*theirs, fixture.payrollFolder);
            Transaction transaction(*theirs);
            Query index(*theirs);
            index.setDatabaseFolder(fixture.payrollFolder);
            index.setSql(
                QStringLiteral("CREATE INDEX \"BSTAAT$Alfabeties\" ON {db}.BSTAAT (Naam)"));
            index.execute();
            const char byte = 'm';
            if (write(made[1], &byte, 1) != 1)
                _exit(1);
            // until this opening waits on the index's name
            Query waiting(*theirs);
            waiting.setSql(QStringLiteral("SELECT count(*) AS n FROM pg_locks WHERE NOT granted"));
            for (int tries = 0; tries < 200; ++tries) {
                waiting.open();
                const bool waits = waiting.value(QStringLiteral("n")).toInt() > 0;
                waiting.close();
                if (waits)
                    break;
                usleep(50000);
            }
            transaction.commit();
        } catch (const Error &error) {
            fprintf(stderr, "%s\n", qPrintable(error.message()));
            _exit(1);
        }
        _exit(0);
    }
    close(made[1]);
    char byte = 0;
    ASSERT_EQ(read(made[0], &byte, 1), 1);
    close(made[0]);

    open();
    int status = 0;
    waitpid(other, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(missing(), "");
    EXPECT_EQ(said().join(u'\n').toStdString(), "");
}

} // namespace
} // namespace velder
