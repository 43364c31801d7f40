// The payroll list and the per-table check of the table checker.
#include "payrolls/keyviolations/table_checker.h"

#include "payrolls/payroll_folders.h"
#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"
#include "platform/db/schema/schema_registry.h"
#include "platform/error.h"

#include <QDir>
#include <QFileInfo>

namespace velder {

namespace {

QString companyNameIn(const QString &folder)
{
    try {
        Connection connection(Databases::databasePath(folder), true);
        Statement first(connection,
                        QStringLiteral("SELECT FirmaNaam FROM main.FIRMA ORDER BY rowid LIMIT 1"));
        return first.step() ? first.column(0).toString() : QString();
    } catch (const Error &) {
        return {}; // a damaged company table must not hide the payroll from its repair
    }
}

QStringList tablesInFile(Connection &connection)
{
    Statement tables(connection,
                     QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' "
                                    "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"));
    QStringList names;
    while (tables.step())
        names.append(tables.column(0).toString());
    return names;
}

// The registered payroll tables under their registered names, then whatever
// else the file holds.
QStringList tablesToCheck(Connection &connection, const SchemaRegistry &registry)
{
    QStringList names;
    for (const TableDef &table : registry.tables(DatabaseKind::Payroll))
        names.append(table.name);
    try {
        for (const QString &name : tablesInFile(connection))
            if (!names.contains(name, Qt::CaseInsensitive))
                names.append(name);
    } catch (const Error &) {
        // An unreadable schema lists only the registered tables, and each of
        // them then fails its own check.
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

// A table of the database the connection reaches as `schema`.
TableHealth healthOf(Connection &connection, const QString &table,
                     const QString &schema = QStringLiteral("main"))
{
    try {
        Statement check(connection, QStringLiteral("PRAGMA %1.integrity_check(%2)")
                                        .arg(quoteIdentifier(schema), quoteIdentifier(table)));
        if (!check.step() || check.column(0).toString() != QLatin1String("ok"))
            return TableHealth::Damaged;
        Statement rows(connection, QStringLiteral("SELECT * FROM %1.%2 NOT INDEXED")
                                       .arg(quoteIdentifier(schema), quoteIdentifier(table)));
        while (rows.step()) {
        }
        return TableHealth::Sound;
    } catch (const Error &) {
        if (connection.lastFailureWasBusy())
            return TableHealth::InUse;
        return TableHealth::Damaged; // a missing table, or a damaged page that stopped the check or
                                     // the read
    }
}

} // namespace

QList<CheckablePayroll> checkablePayrolls(const QString &dataRoot)
{
    QList<CheckablePayroll> payrolls;
    for (const QString &name : payrollFolders(dataRoot))
        payrolls.append({name, companyNameIn(QDir(dataRoot).filePath(name))});
    return payrolls;
}

TableHealth checkPayrollTable(Databases &databases, const QString &folder, const QString &table)
{
    if (!QFileInfo::exists(Databases::databasePath(folder)))
        return TableHealth::Damaged;
    Connection &connection = databases.connection();
    // The pages the connection holds are let go: the check reads the file as it is now.
    Statement(connection, QStringLiteral("PRAGMA shrink_memory")).step();
    const QString schema = databases.acquire(folder);
    const TableHealth health = healthOf(connection, table, schema);
    databases.release(schema);
    return health;
}

QList<TableCheck> checkPayrollTables(const QString &folder, const SchemaRegistry &registry)
{
    const QString path = Databases::databasePath(folder);
    if (!QFileInfo::exists(path))
        return {};
    Connection connection(path, true);
    QList<TableCheck> checks;
    for (const QString &table : tablesToCheck(connection, registry))
        checks.append({table, healthOf(connection, table) == TableHealth::Sound});
    return checks;
}

} // namespace velder
