// Replacing the column: the values are read first, the numeric column dropped,
// a text one added and each row's value written back by its row id.
#include "payrolls/upgrade/column_as_text.h"

#include "platform/db/connection/query.h"
#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"
#include "platform/db/schema/schema_registry.h"
#include "platform/db/schema/table_def.h"

#include <QList>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace velder {

namespace {

struct StoredValue {
    QVariant row;
    QVariant value;
};

bool isNumber(const QVariant &value)
{
    return !value.isNull() && value.typeId() != QMetaType::QString &&
           value.typeId() != QMetaType::QByteArray;
}

QList<StoredValue> storedValues(Databases &databases, const QString &folder, const QString &table,
                                const QString &field)
{
    Query rows(databases);
    rows.setDatabaseFolder(folder);
    rows.setSql(QStringLiteral("SELECT rowid AS row, %1 AS value FROM {db}.%2")
                    .arg(quoteIdentifier(field), quoteIdentifier(table)));
    rows.open();
    QList<StoredValue> values;
    for (rows.first(); !rows.eof(); rows.next())
        values.append({rows.value(QStringLiteral("row")), rows.value(QStringLiteral("value"))});
    return values;
}

// A whole number as its digits, whatever its size; text stays as it is.
QVariant digitsText(const QVariant &value)
{
    if (!isNumber(value))
        return value;
    const double number = value.toDouble();
    return std::floor(number) == number ? QString::number(number, 'f', 0)
                                        : QString::number(number, 'g', 15);
}

void replaceColumn(Databases &databases, const QString &folder, const QString &table,
                   const QString &field, const QList<StoredValue> &values)
{
    Query drop(databases);
    drop.setDatabaseFolder(folder);
    drop.setSql(QStringLiteral("ALTER TABLE {db}.%1 DROP COLUMN %2")
                    .arg(quoteIdentifier(table), quoteIdentifier(field)));
    drop.execute();
    const std::optional<TableDef> shape = databases.registry().find(table);
    databases.addColumn(folder, table, shape->fields[*shape->fieldIndex(field)]);
    for (const StoredValue &stored : values) {
        if (stored.value.isNull())
            continue;
        Query write(databases);
        write.setDatabaseFolder(folder);
        write.setSql(QStringLiteral("UPDATE {db}.%1 SET %2 = :text WHERE rowid = :row")
                         .arg(quoteIdentifier(table), quoteIdentifier(field)));
        write.bind(QStringLiteral("text"), digitsText(stored.value));
        write.bind(QStringLiteral("row"), stored.row);
        write.execute();
    }
}

} // namespace

void storeColumnAsText(Databases &databases, const QString &folder, const QString &table,
                       const QString &field)
{
    if (!databases.tableExists(folder, table))
        return;
    replaceColumn(databases, folder, table, field, storedValues(databases, folder, table, field));
}

void storeNumericColumnAsText(Databases &databases, const QString &folder, const QString &table,
                              const QString &field)
{
    if (!databases.tableExists(folder, table))
        return;
    const QList<StoredValue> values = storedValues(databases, folder, table, field);
    if (std::any_of(values.begin(), values.end(),
                    [](const StoredValue &stored) { return isNumber(stored.value); }))
        replaceColumn(databases, folder, table, field, values);
}

} // namespace velder
