// A database of the private server for each test.
#include "support/test_databases.h"

#include "platform/db/server_connection.h"

#include <QCoreApplication>

namespace velder {

std::optional<ServerAddress> TestDatabases::privateServer()
{
    const QString socketFolder = qEnvironmentVariable("VELDER_TEST_SERVER");
    if (socketFolder.isEmpty())
        return std::nullopt;
    return ServerAddress{socketFolder, 5432, QStringLiteral("postgres"), QStringLiteral("velder"),
                         QString()};
}

TestDatabases::TestDatabases(const QString &programFolder, const SchemaRegistry &registry,
                             Durability durability)
    : server_(privateServer())
{
    if (!server_) {
        databases_ = std::make_unique<Databases>(programFolder, registry, durability);
        return;
    }
    static int made = 0;
    ServerConnection admin(*server_);
    server_->database = QStringLiteral("t%1_%2").arg(QCoreApplication::applicationPid()).arg(++made);
    admin.execute(QStringLiteral("CREATE DATABASE %1").arg(server_->database));
    databases_ = std::make_unique<Databases>(programFolder, registry, *server_);
}

TestDatabases::~TestDatabases()
{
    databases_.reset();
    if (!server_)
        return;
    try {
        ServerConnection admin(*privateServer());
        admin.execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(server_->database));
    } catch (const std::exception &) {
        // the server goes with its folder at the end of the run
    }
}

} // namespace velder
