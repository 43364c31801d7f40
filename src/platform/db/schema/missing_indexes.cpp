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

StoredIndexes storedIndexes(Connection &connection, const QString &schema)
{
    Statement list(connection, connection.dialect().listSchemaIndexes.arg(quoteIdentifier(schema)));
    StoredIndexes stored;
    while (list.step()) {
        stored.names.append(list.column(0).toString());
        if (list.column(1).toBool())
            stored.unique.append(stored.names.last());
    }
    return stored;
}

QList<DeclaredIndex> missingIndexes(Connection &connection, const QString &schema,
                                    const TableDef &table, const StoredIndexes &stored)
{
    const SqlDialect &dialect = connection.dialect();
    QList<DeclaredIndex> missing = declaredIndexes(table, schema, dialect);
    // one of the name that is not unique where the declaration is (an
    // archive's) is made again
    missing.removeIf([&](const DeclaredIndex &index) {
        return stored.names.contains(index.storedName, Qt::CaseInsensitive) &&
               (!index.unique || stored.unique.contains(index.storedName, Qt::CaseInsensitive));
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
            // a plain index of its name gives way
            connection.execute(
                QStringLiteral("DROP INDEX IF EXISTS %1.%2")
                    .arg(quoteIdentifier(schema), quoteIdentifier(index.storedName)));
        }
        connection.execute(index.sql);
    }
    return broken;
}

QList<BrokenUniqueIndex> makeMissingIndexes(Connection &connection, const QString &schema,
                                            const TableDef &table)
{
    return makeIndexes(
        connection, schema, table,
        missingIndexes(connection, schema, table, storedIndexes(connection, schema)));
}

} // namespace velder
