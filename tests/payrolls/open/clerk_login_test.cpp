// Clerks' own logins on the database server.  A login that may not create in
// the schema public finds there what the program keeps once the database is
// set up, and is told what to do where it is not.  Clerks in the office's
// role (the README's statements) each work on what another made, also after
// a session the server ended.
#include "data/table_catalogue.h"
#include "payrolls/backup/payroll_archive_fixture.h"
#include "platform/db/connection/server_connection.h"
#include "platform/db/table/table.h"
#include "platform/error.h"
#include "support/test_databases.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace velder {
namespace {

const char *const NoServer = "no private database server (VELDER_TEST_SERVER)";
const char *const NoClerk = "the program logs in as the server's user (VELDER_TEST_CLERK_LOGIN)";

ServerAddress adminOf(const QString &database)
{
    ServerAddress admin = *TestDatabases::privateServer();
    admin.database = database;
    return admin;
}

// A clerk's login that is a member of no role, on one database of the
// private server; with `granted`, granted every right on the schemas and
// tables the program made there.
class GrantedLogin {
public:
    GrantedLogin(const ServerAddress &database, bool granted)
        : address_(database), granted_(granted)
    {
        static int made = 0;
        address_.user =
            QStringLiteral("klerk_%1_%2").arg(QCoreApplication::applicationPid()).arg(++made);
        address_.password = TestDatabases::ClerkPassword;
        ServerConnection(*TestDatabases::privateServer())
            .execute(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'")
                         .arg(address_.user, address_.password));
        if (granted_)
            ServerConnection(adminOf(address_.database))
                .execute(QStringLiteral(
                             "DO $$ DECLARE s text; BEGIN FOR s IN SELECT nspname FROM "
                             "pg_namespace WHERE nspname = 'velder' OR nspname LIKE 'f\\_%' LOOP "
                             "EXECUTE format('GRANT ALL ON SCHEMA %I TO %1', s); "
                             "EXECUTE format('GRANT ALL ON ALL TABLES IN SCHEMA %I TO %1', s); "
                             "EXECUTE format('GRANT ALL ON ALL SEQUENCES IN SCHEMA %I TO %1', s); "
                             "END LOOP; END $$")
                             .arg(address_.user));
    }
    ~GrantedLogin()
    {
        try {
            if (granted_)
                ServerConnection(adminOf(address_.database))
                    .execute(QStringLiteral("RESET ROLE; DROP OWNED BY %1").arg(address_.user));
            ServerConnection(*TestDatabases::privateServer())
                .execute(QStringLiteral("DROP ROLE %1").arg(address_.user));
        } catch (const std::exception &) {
            // the server goes with its folder at the end of the run
        }
    }
    GrantedLogin(const GrantedLogin &) = delete;
    GrantedLogin &operator=(const GrantedLogin &) = delete;

    const ServerAddress &address() const { return address_; }

private:
    ServerAddress address_;
    bool granted_;
};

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
    const GrantedLogin clerk(*fixture.server.address(), true);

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
    const GrantedLogin clerk(*database.address(), false);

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
