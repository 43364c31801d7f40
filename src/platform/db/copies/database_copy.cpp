// Copying a database table by table between the backends.
#include "platform/db/copies/database_copy.h"

#include "platform/db/auto_numbers.h"
#include "platform/db/connection/sqlite.h"
#include "platform/db/schema/missing_indexes.h"
#include "platform/db/schema/schema_registry.h"
#include "platform/error.h"

#include <QFile>
#include <cstdio>

namespace velder {

namespace {

const QString MainSchema = QStringLiteral("main");

struct Column {
    QString name;
    FieldType kind;
};

// A column's stored type, as either backend names it, as the field kind
// that stores it the same way.
FieldType kindOfType(const QString &type)
{
    const QString lower = type.toLower();
    if (lower.contains(QLatin1String("int")))
        return FieldType::LongInt;
    if (lower.contains(QLatin1String("real")) || lower.contains(QLatin1String("double")) ||
        lower.contains(QLatin1String("numeric")))
        return FieldType::Number;
    if (lower.contains(QLatin1String("blob")) || lower.contains(QLatin1String("bytea")))
        return FieldType::Blob;
    return FieldType::Alpha;
}

QStringList tablesOf(Connection &connection, const QString &schema)
{
    Statement list(connection, connection.dialect().listTables.arg(quoteIdentifier(schema)));
    QStringList tables;
    while (list.step())
        tables.append(list.column(0).toString());
    return tables;
}

QList<Column> columnsOf(Connection &connection, const QString &schema, const QString &table)
{
    Statement list(connection, connection.dialect().listColumns);
    list.bindAll({table, schema});
    QList<Column> columns;
    while (list.step())
        columns.append({list.column(0).toString(), kindOfType(list.column(1).toString())});
    return columns;
}

std::optional<TableDef> declared(const SchemaRegistry &registry, const QString &table)
{
    for (DatabaseKind kind :
         {DatabaseKind::Payroll, DatabaseKind::ProgramFolder, DatabaseKind::DataRoot})
        if (auto def = registry.find(table, kind))
            return def;
    return std::nullopt;
}

// The declaration when the stored table has exactly its fields, each stored
// as the declaration stores it (an earlier build's number column the
// declaration now keeps as text stays a number for the upgrade to turn).
std::optional<TableDef> declaredAsStored(const SchemaRegistry &registry, const QString &table,
                                         const QList<Column> &columns, const SqlDialect &dialect)
{
    const auto def = declared(registry, table);
    if (!def || def->fields.size() != columns.size())
        return std::nullopt;
    for (int i = 0; i < columns.size(); ++i)
        if (def->fields[i].name.compare(columns[i].name, Qt::CaseInsensitive) != 0 ||
            dialect.storageType(def->fields[i].type) != dialect.storageType(columns[i].kind))
            return std::nullopt;
    return def;
}

// Makes the table in the target, without its indexes; returns its name there.
QString createTable(Connection &to, const QString &schema, const QString &table,
                    const QList<Column> &columns, const SchemaRegistry &registry)
{
    const SqlDialect &dialect = to.dialect();
    if (table.compare(AutoNumbers::MarksTable, Qt::CaseInsensitive) == 0) {
        const QString qualified =
            quoteIdentifier(schema) + u'.' + quoteIdentifier(AutoNumbers::MarksTable);
        to.execute(AutoNumbers::createMarksTable(dialect, qualified));
        return AutoNumbers::MarksTable;
    }
    if (auto def = declaredAsStored(registry, table, columns, dialect)) {
        def->primaryKey.clear();
        def->indexes.clear();
        for (const QString &sql : createStatements(*def, schema, dialect))
            to.execute(sql);
        return def->name;
    }
    QStringList parts;
    for (const Column &column : columns)
        parts.append(quoteIdentifier(column.name) + u' ' + dialect.storageType(column.kind));
    if (!dialect.rowIdColumn.isEmpty())
        parts.append(dialect.rowIdColumn);
    to.execute(QStringLiteral("CREATE TABLE %1.%2 (%3)")
                   .arg(quoteIdentifier(schema), quoteIdentifier(table), parts.join(u',')));
    return table;
}

void copyRows(Connection &from, const QString &fromTable, Connection &to, const QString &toTable,
              const QList<Column> &columns)
{
    QStringList names;
    for (const Column &column : columns)
        names.append(quoteIdentifier(column.name));
    Statement read(from, QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %1")
                             .arg(from.dialect().rowId, names.join(u','), fromTable));
    Statement write(to, QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (%4)")
                            .arg(toTable, to.dialect().rowId, names.join(u','),
                                 QStringList(columns.size() + 1, QStringLiteral("?")).join(u',')));
    while (read.step()) {
        for (int i = 0; i <= columns.size(); ++i)
            write.bind(i + 1, read.column(i));
        write.step();
        write.reset();
    }
}

// The server numbers rows added later past the copied ones.
void continueRowIds(Connection &to, const QString &schema, const QString &table)
{
    if (!to.dialect().server)
        return;
    Statement next(to, QStringLiteral("SELECT setval(pg_get_serial_sequence(?, 'velder_row'), "
                                      "max(velder_row)) FROM %1.%2 HAVING count(*) > 0")
                           .arg(quoteIdentifier(schema), quoteIdentifier(table)));
    next.bind(1, quoteIdentifier(schema).toLower() + u'.' + quoteIdentifier(table).toLower());
    next.step();
}

// The declaration's key and indexes, made once the rows are in: a table of
// an earlier shape takes those whose fields it holds, as the upgrade then
// finds them.  A unique one that copied rows break is left out for the
// payroll's opening, which tells the clerk; the copy loses no row.
void makeDeclaredIndexes(Connection &to, const QString &schema, const QString &table,
                         const SchemaRegistry &registry)
{
    if (const auto def = declared(registry, table))
        makeMissingIndexes(to, schema, *def);
}

void dropTable(Connection &connection, const QString &schema, const QString &table)
{
    connection.execute(QStringLiteral("DROP TABLE IF EXISTS %1.%2")
                           .arg(quoteIdentifier(schema), quoteIdentifier(table)));
}

} // namespace

void dropTables(Connection &connection, const QString &schema)
{
    for (const QString &table : tablesOf(connection, schema))
        dropTable(connection, schema, table);
}

void copyDatabase(Connection &from, const QString &fromSchema, Connection &to,
                  const QString &toSchema, const SchemaRegistry &registry)
{
    for (const QString &table : tablesOf(from, fromSchema)) {
        const QList<Column> columns = columnsOf(from, fromSchema, table);
        dropTable(to, toSchema, table);
        const QString name = createTable(to, toSchema, table, columns, registry);
        copyRows(from, quoteIdentifier(fromSchema) + u'.' + quoteIdentifier(table), to,
                 quoteIdentifier(toSchema) + u'.' + quoteIdentifier(name), columns);
        continueRowIds(to, toSchema, name);
        makeDeclaredIndexes(to, toSchema, name, registry);
    }
}

void copyTablesOnly(const QString &databaseFile, const SchemaRegistry &registry)
{
    const QString copy = databaseFile + QStringLiteral(".tables");
    QFile::remove(copy);
    try {
        Connection source(databaseFile, true);
        Connection target(copy);
        target.execute(QStringLiteral("BEGIN"));
        copyDatabase(source, MainSchema, target, MainSchema, registry);
        target.execute(QStringLiteral("COMMIT"));
    } catch (...) {
        QFile::remove(copy);
        throw;
    }
    if (std::rename(QFile::encodeName(copy).constData(),
                    QFile::encodeName(databaseFile).constData()) != 0) {
        QFile::remove(copy);
        throw Error(QStringLiteral("%1 could not be replaced by %2.").arg(databaseFile, copy));
    }
}

} // namespace velder
