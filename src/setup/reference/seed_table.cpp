// Making a shipped table and filling it in one transaction.
#include "setup/reference/seed_table.h"

#include "platform/db/databases.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/held_database.h"
#include "platform/db/transactions/transaction.h"

namespace velder {

namespace {

// `fill` runs in one transaction over the table, made when missing.
void seed(Databases &databases, const QString &folder, const QString &tableName,
          DatabaseKind database, bool onlyWhenEmpty, const std::function<void(Table &)> &fill)
{
    const HeldDatabase held(databases, folder);
    const TableDef shape = *databases.registry().find(tableName, database);
    if (!databases.tableExists(folder, tableName))
        databases.createTable(folder, shape);
    Table table(databases, shape);
    table.setDatabaseFolder(folder);
    table.open();
    if (onlyWhenEmpty && !table.isEmpty())
        return;
    Transaction transaction(databases);
    fill(table);
    transaction.commit();
}

} // namespace

void seedEmptyTable(Databases &databases, const QString &folder, const QString &tableName,
                    DatabaseKind database, const std::function<void(Table &)> &fill)
{
    seed(databases, folder, tableName, database, true, fill);
}

void seedMissingRows(Databases &databases, const QString &folder, const QString &tableName,
                     DatabaseKind database, const std::function<void(Table &)> &fill)
{
    seed(databases, folder, tableName, database, false, fill);
}

} // namespace velder
