// A database of the private server for each test.
#include "support/test_databases.h"

#include "platform/db/connection/server_connection.h"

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

ServerTestDatabase::ServerTestDatabase() : ServerTestDatabase(QString()) {}

ServerTestDatabase::ServerTestDatabase(const QString &templateDatabase)
    : address_(TestDatabases::privateServer())
{
    if (!address_)
        return;
    static int made = 0;
    ServerConnection admin(*address_);
    address_->database =
        QStringLiteral("t%1_%2").arg(QCoreApplication::applicationPid()).arg(++made);
    QString create = QStringLiteral("CREATE DATABASE %1").arg(address_->database);
    // A copy of the files: for a database this small, twice as fast as the
    // default's copy through the write-ahead log.
    if (!templateDatabase.isEmpty())
        create += QStringLiteral(" TEMPLATE %1 STRATEGY FILE_COPY").arg(templateDatabase);
    admin.execute(create);
}

ServerTestDatabase::~ServerTestDatabase()
{
    if (!address_)
        return;
    try {
        ServerConnection admin(*TestDatabases::privateServer());
        admin.execute(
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
