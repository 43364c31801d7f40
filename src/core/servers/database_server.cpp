// Reading and writing the database server's settings.
#include "core/servers/database_server.h"

#include "core/program_settings.h"
#include "platform/error.h"
#include "platform/ini/ini_file.h"
#include "platform/secrets/secret_store.h"

#include <QDir>

namespace velder {

namespace {

const QString ServerSection = QStringLiteral("Server");
constexpr int DefaultPort = 5432;

IniFile settingsFile(const QString &programFolder)
{
    return IniFile(QDir(programFolder).filePath(ProgramSettings::FileName));
}

int serverPort(const QString &port)
{
    if (port.trimmed().isEmpty())
        return DefaultPort;
    bool ok = false;
    const uint number = port.trimmed().toUInt(&ok);
    if (!ok || number == 0 || number > 65535)
        throw Error(QStringLiteral("The database server's port \"%1\" in %2 [Server] is not a "
                                   "number from 1 to 65535.")
                        .arg(port, ProgramSettings::FileName));
    return int(number);
}

} // namespace

std::optional<ServerAddress> databaseServer(const QString &programFolder, SecretStore &secrets)
{
    const IniFile ini = settingsFile(programFolder);
    ServerAddress server;
    server.host = ini.readString(ServerSection, QStringLiteral("Host")).trimmed();
    if (server.host.isEmpty())
        return std::nullopt;
    server.port = serverPort(ini.readString(ServerSection, QStringLiteral("Port")));
    server.database = ini.readString(ServerSection, QStringLiteral("Database")).trimmed();
    server.user = ini.readString(ServerSection, QStringLiteral("User")).trimmed();
    server.password = keptSecret(secrets, DatabaseServerPasswordKey);
    return server;
}

void writeDatabaseServer(const QString &programFolder, const ServerAddress &server)
{
    IniFile ini = settingsFile(programFolder);
    ini.writeString(ServerSection, QStringLiteral("Host"), server.host.trimmed());
    ini.writeString(ServerSection, QStringLiteral("Port"),
                    server.port == DefaultPort ? QString() : QString::number(server.port));
    ini.writeString(ServerSection, QStringLiteral("Database"), server.database.trimmed());
    ini.writeString(ServerSection, QStringLiteral("User"), server.user.trimmed());
}

bool keepDatabaseServerPassword(SecretStore &secrets, const QString &password)
{
    return keepSecret(secrets, DatabaseServerPasswordKey, password);
}

} // namespace velder
