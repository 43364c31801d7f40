// Where a PostgreSQL server keeps the payrolls: "Velder.ini" [Server], the
// password from the desktop's secret store.
#pragma once

#include <QString>

namespace velder {

struct ServerAddress {
    QString host; // a name, an address, or the folder of a Unix socket
    int port = 5432;
    QString database;
    QString user;
    QString password;

    // The server as messages name it: "host:port/database".
    QString name() const { return QStringLiteral("%1:%2/%3").arg(host).arg(port).arg(database); }
};

} // namespace velder
