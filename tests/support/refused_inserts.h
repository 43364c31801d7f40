// A database that refuses rows, as a full disk would: a trigger that fails
// every insert into one table of a folder's database (or those `when` names,
// "WHEN NEW.Klok = 2"), so a test sees what a step leaves after a failure.
// refuseRowChanges does the same for "UPDATE" or "DELETE".
#pragma once

#include "platform/db/connection/query.h"

namespace velder {

inline void refuseRowChanges(Databases &databases, const QString &folder, const QString &table,
                             const QString &event, const QString &when = {})
{
    Query trigger(databases);
    trigger.setDatabaseFolder(folder);
    trigger.setSql(QStringLiteral("CREATE TRIGGER {db}.\"refuse_%1_%2\" BEFORE %2 ON \"%1\" %3 "
                                  "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END")
                       .arg(table, event, when));
    trigger.execute();
}

inline void refuseInserts(Databases &databases, const QString &folder, const QString &table,
                          const QString &when = {})
{
    refuseRowChanges(databases, folder, table, QStringLiteral("INSERT"), when);
}

} // namespace velder
