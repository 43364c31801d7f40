// One INSERT ... SELECT between two attached databases.
#include "payrolls/copy_rows.h"

#include "platform/db/connection/query.h"
#include "platform/db/connection/sqlite.h"
#include "platform/db/schema/table_def.h"

#include <QStringList>

namespace velder {

namespace {

QString columnList(const TableDef &table, const QString &qualifier = {})
{
    QStringList columns;
    for (const FieldDef &field : table.fields)
        columns.append(qualifier + quoteIdentifier(field.name));
    return columns.join(QStringLiteral(", "));
}

} // namespace

// The source's columns are qualified, so that one it lacks is an error rather
// than SQLite's reading of a quoted unknown name as a text.
void copyRows(Databases &databases, const QString &folder, const TableDef &table,
              const QString &source, const QString &tail)
{
    Query copy(databases);
    copy.setDatabaseFolder(folder);
    copy.setSql(QStringLiteral("INSERT INTO {db}.%1 (%2) SELECT %3 FROM %4 AS source %5")
                    .arg(quoteIdentifier(table.name), columnList(table),
                         columnList(table, QStringLiteral("source.")), source, tail));
    copy.execute();
}

} // namespace velder
