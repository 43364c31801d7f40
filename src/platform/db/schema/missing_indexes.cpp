// Making the declared key and indexes a stored table lacks.
#include "platform/db/schema/missing_indexes.h"

#include "platform/db/connection/sql_dialect.h"
#include "platform/db/connection/sqlite.h"

namespace velder {

namespace {

const int RepeatedShown = 10;

QStringList firstColumnOf(Statement &statement)
{
    QStringList values;
    while (statement.step())
        values.append(statement.column(0).toString());
    return values;
}

bool holdsAll(const QStringList &stored, const QStringList &names)
{
    for (const QString &name : names)
        if (!stored.contains(name, Qt::CaseInsensitive))
            return false;
    return true;
}

// The values of the index's fields that more than one row holds, compared
// as the index compares them; rows with an empty field never clash.
QList<QVariantList> repeatedValues(Connection &connection, const QString &schema,
                                   const TableDef &table, const DeclaredIndex &index)
{
    QStringList filled;
    for (const QString &field : index.fields)
        filled.append(quoteIdentifier(field) + QStringLiteral(" IS NOT NULL"));
    Statement query(connection,
                    QStringLiteral("SELECT %1 FROM %2.%3 WHERE %4 GROUP BY %1 HAVING count(*) > 1 "
                                   "ORDER BY %1 LIMIT %5")
                        .arg(index.comparedColumns, quoteIdentifier(schema),
                             quoteIdentifier(table.name), filled.join(QStringLiteral(" AND ")),
                             QString::number(RepeatedShown)));
    QList<QVariantList> repeated;
    while (query.step()) {
        QVariantList values;
        for (int i = 0; i < index.fields.size(); ++i)
            values.append(query.column(i));
        repeated.append(values);
    }
    return repeated;
}

} // namespace

QStringList storedIndexNames(Connection &connection, const QString &schema)
{
    Statement list(connection, connection.dialect().listSchemaIndexes.arg(quoteIdentifier(schema)));
    return firstColumnOf(list);
}

QList<DeclaredIndex> missingIndexes(Connection &connection, const QString &schema,
                                    const TableDef &table, const QStringList &storedIndexes)
{
    const SqlDialect &dialect = connection.dialect();
    QList<DeclaredIndex> missing = declaredIndexes(table, schema, dialect);
    missing.removeIf([&](const DeclaredIndex &index) {
        return storedIndexes.contains(index.storedName, Qt::CaseInsensitive);
    });
    if (missing.isEmpty())
        return {};
    Statement listColumns(connection, dialect.listColumns);
    listColumns.bindAll({table.name, schema});
    const QStringList storedColumns = firstColumnOf(listColumns);
    missing.removeIf(
        [&](const DeclaredIndex &index) { return !holdsAll(storedColumns, index.fields); });
    return missing;
}

QList<BrokenUniqueIndex> makeIndexes(Connection &connection, const QString &schema,
                                     const TableDef &table, const QList<DeclaredIndex> &indexes)
{
    QList<BrokenUniqueIndex> broken;
    for (const DeclaredIndex &index : indexes) {
        if (index.unique) {
            const QList<QVariantList> repeated = repeatedValues(connection, schema, table, index);
            if (!repeated.isEmpty()) {
                broken.append({index.fields, repeated});
                continue;
            }
        }
        connection.execute(index.sql);
    }
    return broken;
}

QList<BrokenUniqueIndex> makeMissingIndexes(Connection &connection, const QString &schema,
                                            const TableDef &table)
{
    Statement list(connection, connection.dialect().listIndexes.arg(quoteIdentifier(schema)));
    list.bind(1, table.name);
    return makeIndexes(connection, schema, table,
                       missingIndexes(connection, schema, table, firstColumnOf(list)));
}

} // namespace velder
