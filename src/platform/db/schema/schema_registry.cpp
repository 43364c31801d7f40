// Table catalogue and the DDL made from a table's shape.
#include "platform/db/schema/schema_registry.h"

#include "platform/db/connection/sql_dialect.h"
#include "platform/db/connection/sqlite.h"

namespace velder {

void SchemaRegistry::declare(const TableDef &table)
{
    for (int i = 0; i < tables_.size(); ++i) {
        if (tables_[i].database == table.database &&
            tables_[i].name.compare(table.name, Qt::CaseInsensitive) == 0) {
            tables_[i] = table;
            fields_[size_t(i)].reset();
            return;
        }
    }
    tables_.append(table);
    fields_.emplace_back();
}

int SchemaRegistry::positionOf(const QString &tableName, DatabaseKind database) const
{
    for (int i = 0; i < tables_.size(); ++i)
        if (tables_[i].database == database &&
            tables_[i].name.compare(tableName, Qt::CaseInsensitive) == 0)
            return i;
    if (database == DatabaseKind::DataRoot)
        return positionOf(tableName, DatabaseKind::Payroll);
    return -1;
}

std::optional<TableDef> SchemaRegistry::find(const QString &tableName, DatabaseKind database) const
{
    const int position = positionOf(tableName, database);
    if (position < 0)
        return std::nullopt;
    return tables_[position];
}

std::shared_ptr<const TableFields> SchemaRegistry::fieldsOf(const QString &tableName,
                                                            DatabaseKind database) const
{
    const int position = positionOf(tableName, database);
    if (position < 0)
        return nullptr;
    std::shared_ptr<const TableFields> &fields = fields_[size_t(position)];
    if (!fields)
        fields = std::make_shared<TableFields>(tables_[position].fields);
    return fields;
}

QList<TableDef> SchemaRegistry::tables(DatabaseKind database) const
{
    QList<TableDef> result;
    for (const TableDef &table : tables_)
        if (table.database == database)
            result.append(table);
    return result;
}

QString storageType(FieldType type)
{
    switch (type) {
    case FieldType::Number:
        return QStringLiteral("REAL");
    case FieldType::Money:
    case FieldType::Short:
    case FieldType::LongInt:
    case FieldType::AutoInc:
    case FieldType::Logical:
        return QStringLiteral("INTEGER");
    case FieldType::Blob:
        return QStringLiteral("BLOB");
    default:
        return QStringLiteral("TEXT");
    }
}

namespace {

QString indexColumns(const TableDef &table, const QStringList &fields, bool caseInsensitive,
                     const QList<bool> &descending, const SqlDialect &dialect)
{
    QStringList columns;
    for (int i = 0; i < fields.size(); ++i) {
        QString column = quoteIdentifier(fields[i]);
        const auto field = table.fieldIndex(fields[i]);
        if (caseInsensitive)
            column += field ? dialect.noCaseFor(table.fields[*field].type) : dialect.noCase;
        if (i < descending.size() && descending[i])
            column += QStringLiteral(" DESC");
        columns.append(column);
    }
    return columns.join(QStringLiteral(", "));
}

} // namespace

QStringList createStatements(const TableDef &table, const QString &schema)
{
    return createStatements(table, schema, sqliteDialect());
}

QList<DeclaredIndex> declaredIndexes(const TableDef &table, const QString &schema,
                                     const SqlDialect &dialect)
{
    const QString qualified = quoteIdentifier(schema) + u'.' + quoteIdentifier(table.name);
    QList<DeclaredIndex> indexes;
    const auto add = [&](const QString &name, const QStringList &fields, bool unique,
                         bool caseInsensitive, const QList<bool> &descending) {
        const QString index = quoteIdentifier(table.name + u'$' + name);
        const QString columns = indexColumns(table, fields, caseInsensitive, descending, dialect);
        const QString sql =
            dialect.indexInSchema
                ? QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2.%3 ON %4 (%5)")
                      .arg(unique ? QStringLiteral("UNIQUE ") : QString(), quoteIdentifier(schema),
                           index, quoteIdentifier(table.name), columns)
                : QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
                      .arg(unique ? QStringLiteral("UNIQUE ") : QString(), index, qualified,
                           columns);
        indexes.append({table.name + u'$' + name, fields, unique,
                        indexColumns(table, fields, caseInsensitive, {}, dialect), sql});
    };
    if (!table.primaryKey.isEmpty())
        add(QStringLiteral("primary"), table.primaryKey, true, false, {});
    for (const IndexDef &index : table.indexes)
        add(index.name, index.fields, index.unique, index.caseInsensitive, index.descending);
    return indexes;
}

QStringList createStatements(const TableDef &table, const QString &schema,
                             const SqlDialect &dialect)
{
    const QString qualified = quoteIdentifier(schema) + u'.' + quoteIdentifier(table.name);
    QStringList columns;
    for (const FieldDef &field : table.fields)
        columns.append(quoteIdentifier(field.name) + u' ' + dialect.storageType(field.type));
    if (!dialect.rowIdColumn.isEmpty())
        columns.append(dialect.rowIdColumn);
    QStringList statements;
    statements.append(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
                          .arg(qualified, columns.join(QStringLiteral(", "))));
    for (const DeclaredIndex &index : declaredIndexes(table, schema, dialect))
        statements.append(index.sql);
    return statements;
}

} // namespace velder
