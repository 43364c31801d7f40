// The database server that keeps the office's payrolls: "Velder.ini"
// [Server] Host (a name, an address or a socket folder), Port (5432 when
// empty), Database and User; the password in the secret store only, as the
// mail and file-server passwords are.  Without a host every payroll is an
// SQLite file in its folder.
#pragma once

#include "platform/db/connection/server_address.h"

#include <QString>
#include <optional>

namespace velder {

class SecretStore;

inline const QString DatabaseServerPasswordKey = QStringLiteral("Server/Password");

// The server named in the program folder's "Velder.ini"; nothing when no
// host is set.  Raises Error for a port that is no number.
std::optional<ServerAddress> databaseServer(const QString &programFolder, SecretStore &secrets);
void writeDatabaseServer(const QString &programFolder, const ServerAddress &server);
// False when the computer runs no store; an empty password removes the kept one.
bool keepDatabaseServerPassword(SecretStore &secrets, const QString &password);

} // namespace velder
