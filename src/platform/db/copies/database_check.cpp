// Running SQLite's quick or integrity check.
#include "platform/db/copies/database_check.h"

#include "platform/db/connection/sqlite.h"

namespace velder {

namespace {

constexpr int FaultsShown = 3;

} // namespace

QStringList databaseFaults(Connection &connection, CheckDepth depth, const QString &schema)
{
    const QString pragma = depth == CheckDepth::Quick ? QStringLiteral("quick_check")
                                                      : QStringLiteral("integrity_check");
    Statement check(
        connection,
        QStringLiteral("PRAGMA %1.%2(%3)").arg(quoteIdentifier(schema), pragma).arg(FaultsShown));
    QStringList faults;
    while (check.step())
        faults.append(check.column(0).toString());
    // A sound file gives one row, "ok", which must become an empty list or callers would count it
    // as a fault.
    if (faults == QStringList{QStringLiteral("ok")})
        return {};
    return faults;
}

} // namespace velder
