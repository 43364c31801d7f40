// A database of the private server for each test.
#include "support/test_databases.h"

#include "platform/db/connection/server_connection.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace velder {

const QString TestDatabases::OfficeRole = QStringLiteral("velder_office");
const QStringList TestDatabases::ClerkLogins = {QStringLiteral("velder_clerk"),
                                                QStringLiteral("velder_clerk2")};
const QString TestDatabases::ClerkPassword = QStringLiteral("klerk-wagwoord");

namespace {

// The server's own user on its first database, one session for the whole
// process: each case's database is made, checked and dropped through it
// rather than through sessions of its own.  A session the server ended
// meanwhile is made anew at its next statement.  A forked child makes its
// own, leaving the parent's session alone (neither used nor ended).
Connection &administrator()
{
    static std::unique_ptr<Connection> admin;
    static pid_t madeBy = 0;
    if (madeBy != getpid()) {
        (void)admin.release();
        admin = std::make_unique<Connection>(*TestDatabases::privateServer());
        madeBy = getpid();
    }
    return *admin;
}

// The office's role and the clerks' logins, made once on the server as the
// README has an office make them, by the process's first database; a process
// that makes them beside another takes the other's.
void makeOfficeRoles(Connection &admin)
{
    static bool made = false;
    if (made)
        return;
    made = true;
    QString roles = QStringLiteral("CREATE ROLE %1 NOLOGIN; ").arg(TestDatabases::OfficeRole);
    for (const QString &clerk : TestDatabases::ClerkLogins)
        roles += QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'; GRANT %3 TO %1; ")
                     .arg(clerk, TestDatabases::ClerkPassword, TestDatabases::OfficeRole);
    admin.execute(QStringLiteral("DO $$ BEGIN %1 EXCEPTION WHEN duplicate_object OR "
                                 "unique_violation THEN NULL; END $$")
                      .arg(roles));
}

} // namespace

QStringList TestDatabases::ownedByClerks(const QString &database)
{
    // The shared catalogue says whether there is any; only then are they
    // named, from inside the database.
    Statement any(administrator(),
                  QStringLiteral("SELECT count(*) FROM pg_shdepend s JOIN pg_roles r ON r.oid = "
                                 "s.refobjid WHERE s.dbid = (SELECT oid FROM pg_database WHERE "
                                 "datname = ?) AND s.deptype = 'o' AND r.rolname = ANY "
                                 "(string_to_array(?, ','))"));
    any.bindAll({database, ClerkLogins.join(u',')});
    if (any.step() && any.column(0).toLongLong() == 0)
        return {};
    ServerAddress address = *privateServer();
    address.database = database;
    Connection admin(address);
    Statement owned(
        admin, QStringLiteral("SELECT pg_describe_object(s.classid, s.objid, s.objsubid) FROM "
                              "pg_shdepend s JOIN pg_roles r ON r.oid = s.refobjid WHERE s.dbid = "
                              "(SELECT oid FROM pg_database WHERE datname = current_database()) "
                              "AND s.deptype = 'o' AND r.rolname = ANY (string_to_array(?, ',')) "
                              "ORDER BY 1"));
    owned.bind(1, ClerkLogins.join(u','));
    QStringList objects;
    while (owned.step())
        objects.append(owned.column(0).toString());
    return objects;
}

std::optional<ServerAddress> TestDatabases::privateServer()
{
    const QString socketFolder = qEnvironmentVariable("VELDER_TEST_SERVER");
    if (socketFolder.isEmpty())
        return std::nullopt;
    return ServerAddress{socketFolder, 5432, QStringLiteral("postgres"), QStringLiteral("velder"),
                         QString()};
}

ServerTestDatabase::ServerTestDatabase() : ServerTestDatabase(QString()) {}

ServerAddress TestDatabases::makeProgramDatabase(const QString &name,
                                                 const QString &templateDatabase)
{
    ServerAddress address = *privateServer();
    Connection &admin = administrator();
    QString create = QStringLiteral("CREATE DATABASE %1").arg(name);
    // A copy of the files: for a database this small, twice as fast as the
    // default's copy through the write-ahead log.
    if (!templateDatabase.isEmpty())
        create += QStringLiteral(" TEMPLATE %1 STRATEGY FILE_COPY").arg(templateDatabase);
    if (asClerk()) {
        makeOfficeRoles(admin);
        create += QStringLiteral(" OWNER %1").arg(OfficeRole);
        address.user = ClerkLogins.first();
        address.password = ClerkPassword;
    }
    admin.execute(create);
    address.database = name;
    return address;
}

ServerTestDatabase::ServerTestDatabase(const QString &templateDatabase)
{
    if (!TestDatabases::privateServer())
        return;
    static int made = 0;
    address_ = TestDatabases::makeProgramDatabase(
        QStringLiteral("t%1_%2").arg(QCoreApplication::applicationPid()).arg(++made),
        templateDatabase);
}

ServerTestDatabase::~ServerTestDatabase()
{
    if (!address_)
        return;
    try {
        // An object a clerk made stays his: another clerk could not alter or drop it.
        if (TestDatabases::asClerk()) {
            const QStringList owned = TestDatabases::ownedByClerks(address_->database);
            EXPECT_TRUE(owned.isEmpty()) << "a clerk's login owns " << owned.first().toStdString()
                                         << " and " << owned.size() - 1 << " more";
        }
        administrator().execute(
            QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(address_->database));
    } catch (const std::exception &) {
        // the server goes with its folder at the end of the run
    }
}

std::unique_ptr<Databases> ServerTestDatabase::open(const QString &programFolder,
                                                    const SchemaRegistry &registry,
                                                    Durability durability) const
{
    if (address_)
        return std::make_unique<Databases>(programFolder, registry, *address_);
    return std::make_unique<Databases>(programFolder, registry, durability);
}

TestDatabases::TestDatabases(const QString &programFolder, const SchemaRegistry &registry,
                             Durability durability)
    : databases_(database_.open(programFolder, registry, durability))
{}

TestDatabases::~TestDatabases() = default;

} // namespace velder
