// The databases a test runs on: the SQLite files of its folders, or, where
// VELDER_TEST_SERVER names the socket folder of a private server
// (scripts/test-server.sh), a database of that server made for the test alone
// and dropped after it.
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

    // The private server named by VELDER_TEST_SERVER, at its first database.
    static std::optional<ServerAddress> privateServer();

private:
    ServerTestDatabase database_;
    std::unique_ptr<Databases> databases_;
};

} // namespace velder
