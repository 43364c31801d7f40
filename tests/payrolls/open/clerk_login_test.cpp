// Clerks' own logins on the database server.  A login that may not create in
// the schema public finds there what the program keeps once the database is
// set up, and is told what to do where it is not.  A login outside the role
// that owns the database is told what the office must grant it before a step
// asks anything or changes anything.  Clerks in the office's role (the
// README's statements) each work on what another made, also after a session
// the server ended.
#include "core/session.h"
#include "data/data_module.h"
#include "data/table_catalogue.h"
#include "payrolls/backup/backup_run.h"
#include "payrolls/backup/payroll_archive_fixture.h"
#include "payrolls/backup/restore_replace.h"
#include "payrolls/create/create_payroll_dialog.h"
#include "payrolls/open/open_payroll.h"
#include "platform/db/connection/server_connection.h"
#include "platform/db/table/table.h"
#include "platform/error.h"
#include "support/accepted_opening.h"
#include "support/outside_login.h"
#include "support/scripted_prompt.h"
#include "support/test_databases.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace velder {
namespace {

const char *const NoServer = "no private database server (VELDER_TEST_SERVER)";
const char *const NoClerk = "the program logs in as the server's user (VELDER_TEST_CLERK_LOGIN)";

// Whether the server ends every session of the login within a few seconds.
bool sessionsEnd(const QString &login)
{
    Connection administrator(*TestDatabases::privateServer());
    Statement sessions(administrator,
                       QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE usename = ?"));
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        sessions.reset();
        sessions.bind(1, login);
        if (sessions.step() && sessions.column(0).toLongLong() == 0)
            return true;
        if (waited.hasExpired(5000))
            return false;
        QThread::msleep(20);
    }
}

// Where public holds them already, only found: the clerk reads and stores.
TEST(ClerkLoginTest, ALoginThatMayNotCreateInPublicWorksOnADatabaseSetUpBefore)
{
    PayrollFixture fixture;
    if (!fixture.server.address())
        GTEST_SKIP() << NoServer;
    const OutsideLogin clerk(*fixture.server.address(), true);

    Databases theirs(fixture.programFolder, tableCatalogue(), clerk.address());
    Table master(theirs, QStringLiteral("AANSTEL"));
    master.setDatabaseFolder(fixture.payrollFolder);
    master.open();
    ASSERT_TRUE(master.locate({QStringLiteral("Nommer")}, {2}));
    master.edit();
    master.field("Van & voorletters").setString(QStringLiteral("Mokoena"));
    master.post();

    const auto stored = fixture.openTable(QStringLiteral("AANSTEL"));
    ASSERT_TRUE(stored->locate({QStringLiteral("Nommer")}, {2}));
    EXPECT_EQ(stored->field("Van & voorletters").asString(), QStringLiteral("Mokoena"));
}

TEST(ClerkLoginTest, ALoginThatMayNotSetTheDatabaseUpIsToldWhoMay)
{
    const ServerTestDatabase database; // never opened by the program
    if (!database.address())
        GTEST_SKIP() << NoServer;
    const OutsideLogin clerk(*database.address(), false);

    try {
        ServerConnection connection(clerk.address());
        ADD_FAILURE() << "connected";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("The database server %1 lacks the collation and the aggregate "
                                 "the program keeps in the schema public, and the user %2 may not "
                                 "make them. Connect once as the database's owner, or as a member "
                                 "of the owner's role, to set the database up.")
                      .arg(clerk.address().name(), clerk.address().user));
    }
    EXPECT_TRUE(sessionsEnd(clerk.address().user)) << "the refused connection was left open";
}

void runAtOnce(const QString &, const std::function<void()> &restore)
{
    restore();
}

// Every file under the folder named velder.db: a database made where the
// server keeps the payrolls.
QStringList localDatabases(const QString &folder)
{
    QStringList found;
    QDirIterator files(folder, {Databases::FileName}, QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        found.append(files.next());
    return found;
}

// A login with rights on the tables alone, and one without any: a step that
// makes or replaces tables says in words, before any question, that the
// login may not and what the office must grant it, and changes nothing.
TEST(ClerkLoginTest, ALoginOutsideTheOwnersRoleIsToldBeforeAnyQuestion)
{
    ArchivedPayroll payroll;
    PayrollFixture &fixture = payroll.fixture;
    if (!fixture.server.address())
        GTEST_SKIP() << NoServer;
    payroll.archiveThenChange();
    const QString archiveName = QFileInfo(payroll.archive).fileName();
    const struct {
        const char *step;
        std::function<void(Session &)> run;
    } steps[] = {
        {"restore a backup",
         [&](Session &session) { restoreAndReplace(session, {archiveName}, runAtOnce); }},
        {"restore a backup",
         [&](Session &session) { restoreArchives(session, {archiveName}, fixture.programFolder); }},
        {"create a payroll",
         [](Session &session) {
             runCreatePayroll(
                 session, [] {}, nullptr);
         }},
        {"open a payroll",
         [](Session &session) {
             DataModule data(session);
             AcceptedOpening windows;
             openPayroll(session, data, PayrollFixture::PayrollName, windows);
         }},
    };
    const QString owner =
        TestDatabases::asClerk() ? TestDatabases::OfficeRole : TestDatabases::privateServer()->user;
    // The server's own user, which owns the database outside the clerks' runs, is a superuser.
    const QString grant =
        TestDatabases::asClerk()
            ? QStringLiteral("The office grants it as a superuser, in psql: GRANT %1 TO %2;")
            : QStringLiteral("%1 is a superuser, whose powers a member would have: the office "
                             "makes a role of its own the owner of the database and its tables, "
                             "and grants that role to %2.");
    const QStringList before = installationState(fixture);
    for (const bool tableGrants : {true, false}) {
        const OutsideLogin clerk(*fixture.server.address(), tableGrants);
        Databases theirs(fixture.programFolder, tableCatalogue(), clerk.address());
        for (const auto &step : steps) {
            SCOPED_TRACE(std::string(tableGrants ? "table grants, " : "no grant, ") + step.step);
            ScriptedPrompt prompt;
            Session session(prompt, theirs);
            session.dataRoot = fixture.dataRoot;
            session.programFolder = fixture.programFolder;

            try {
                step.run(session);
            } catch (const Error &error) {
                prompt.error(error.message());
            }

            const QString user = clerk.address().user;
            ASSERT_EQ(prompt.shown().size(), 1u) << prompt.texts().join(u'\n').toStdString();
            EXPECT_EQ(prompt.shown()[0].kind, ShownKind::Error);
            EXPECT_EQ(prompt.shown()[0].text.toStdString(),
                      QStringLiteral("The user %1 may not %2 on the database server %3: the "
                                     "program makes and replaces the payrolls' tables there as "
                                     "the role %4, which owns the database, and %1 is not a "
                                     "member of it. %5")
                          .arg(user, QString::fromLatin1(step.step), clerk.address().name(), owner,
                               grant.arg(owner, user))
                          .toStdString());
        }
    }
    EXPECT_EQ(installationState(fixture), before);
    EXPECT_EQ(localDatabases(fixture.root.path()), QStringList());
}

class ClerksInTheOfficeRole : public PayrollArchiveTest {
protected:
    void SetUp() override
    {
        if (!fixture.server.address())
            GTEST_SKIP() << NoServer;
        if (!TestDatabases::asClerk())
            GTEST_SKIP() << NoClerk;
    }
};

// A restore drops the payroll's tables and makes them anew: the second
// clerk's drops those the first one's made.
TEST_F(ClerksInTheOfficeRole, EachRestoresOverWhatTheOtherRestored)
{
    archiveThenChange();
    restorePayrollArchive(*fixture.databases, place, archive);
    ServerAddress second = *fixture.server.address();
    second.user = TestDatabases::ClerkLogins[1];
    Databases theirs(fixture.programFolder, tableCatalogue(), second);
    fixture.openTable(QStringLiteral("AANSTEL"))->deleteRecord();

    EXPECT_NO_THROW(restorePayrollArchive(theirs, place, archive));

    EXPECT_EQ(fixture.openTable(QStringLiteral("AANSTEL"))->recordCount(), 3);
}

TEST_F(ClerksInTheOfficeRole, ASessionTheServerEndedIsMadeAnewForTheOfficeToo)
{
    {
        Statement own(fixture.databases->connection(), QStringLiteral("SELECT pg_backend_pid()"));
        ASSERT_TRUE(own.step());
        ServerConnection(*TestDatabases::privateServer())
            .execute(QStringLiteral("SELECT pg_terminate_backend(%1, 10000)")
                         .arg(own.column(0).toLongLong()));
    }
    const QString newPayroll = QDir(fixture.dataRoot).filePath(QStringLiteral("Nuwe"));
    ASSERT_TRUE(QDir().mkpath(newPayroll));

    fixture.databases->createRegisteredTables(newPayroll, DatabaseKind::Payroll);

    const QStringList owned = TestDatabases::ownedByClerks(fixture.server.address()->database);
    EXPECT_TRUE(owned.isEmpty()) << owned.first().toStdString() << " and " << owned.size() - 1
                                 << " more";
}

} // namespace
} // namespace velder
