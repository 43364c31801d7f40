// Making and dropping a login outside the office's role.
#include "support/outside_login.h"

#include "platform/db/connection/server_connection.h"
#include "support/test_databases.h"

#include <QCoreApplication>

namespace velder {

namespace {

ServerAddress adminOf(const QString &database)
{
    ServerAddress admin = *TestDatabases::privateServer();
    admin.database = database;
    return admin;
}

} // namespace

OutsideLogin::OutsideLogin(const ServerAddress &database, bool tableGrants)
    : address_(database), tableGrants_(tableGrants)
{
    static int made = 0;
    address_.user =
        QStringLiteral("klerk_%1_%2").arg(QCoreApplication::applicationPid()).arg(++made);
    address_.password = TestDatabases::ClerkPassword;
    ServerConnection(*TestDatabases::privateServer())
        .execute(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'")
                     .arg(address_.user, address_.password));
    if (tableGrants_)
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

OutsideLogin::~OutsideLogin()
{
    try {
        if (tableGrants_)
            ServerConnection(adminOf(address_.database))
                .execute(QStringLiteral("RESET ROLE; DROP OWNED BY %1").arg(address_.user));
        ServerConnection(*TestDatabases::privateServer())
            .execute(QStringLiteral("DROP ROLE %1").arg(address_.user));
    } catch (const std::exception &) {
        // the server goes with its folder at the end of the run
    }
}

} // namespace velder
