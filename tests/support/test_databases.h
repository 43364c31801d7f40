// The databases a test runs on: the SQLite files of its folders, or, where
// VELDER_TEST_SERVER names the socket folder of a private server
// (scripts/test-server.sh), a database of that server made for the test alone
// and dropped after it.  The program reaches it as the server's own user, or,
// where VELDER_TEST_CLERK_LOGIN is set, as an office sets a clerk up (the
// README's statements): the database belongs to the office's role and the
// program logs in as a clerk who owns nothing and is a member of that role.
#pragma once

#include "platform/db/connection/server_address.h"
#include "platform/db/databases.h"

#include <memory>
#include <optional>

namespace velder {

// The test's own database on the private server; none on SQLite.
class ServerTestDatabase {
public:
    ServerTestDatabase();
    // A copy of the server's database `templateDatabase` (none: an empty one).
    explicit ServerTestDatabase(const QString &templateDatabase);
    ~ServerTestDatabase();
    ServerTestDatabase(const ServerTestDatabase &) = delete;
    ServerTestDatabase &operator=(const ServerTestDatabase &) = delete;

    const std::optional<ServerAddress> &address() const { return address_; }
    // Databases over the folders on this backend.
    std::unique_ptr<Databases> open(const QString &programFolder, const SchemaRegistry &registry,
                                    Durability durability) const;

private:
    std::optional<ServerAddress> address_;
};

class TestDatabases {
public:
    TestDatabases(const QString &programFolder, const SchemaRegistry &registry,
                  Durability durability = Durability::Full);
    ~TestDatabases();
    TestDatabases(const TestDatabases &) = delete;
    TestDatabases &operator=(const TestDatabases &) = delete;

    Databases &operator*() { return *databases_; }
    Databases *operator->() { return databases_.get(); }
    const std::optional<ServerAddress> &server() const { return database_.address(); }

    // The private server named by VELDER_TEST_SERVER, at its first database,
    // as its own user (a superuser).
    static std::optional<ServerAddress> privateServer();
    // Makes a database of the private server (a copy of `templateDatabase`,
    // if given) for the program; gives the program's login to it.
    static ServerAddress makeProgramDatabase(const QString &name,
                                             const QString &templateDatabase = {});
    // The office's role that owns a clerk's databases, and two clerks' logins
    // in it (the program's is the first).
    static const QString OfficeRole;
    static const QStringList ClerkLogins;
    static const QString ClerkPassword;
    static bool asClerk() { return qEnvironmentVariableIsSet("VELDER_TEST_CLERK_LOGIN"); }
    // What the clerks' logins own in a database of the private server.
    static QStringList ownedByClerks(const QString &database);

private:
    ServerTestDatabase database_;
    std::unique_ptr<Databases> databases_;
};

} // namespace velder
