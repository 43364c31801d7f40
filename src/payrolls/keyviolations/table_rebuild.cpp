// The rebuild of one table: a new table under a temporary name, the readable
// rows, the swap and the indexes, all in one transaction.
//
// The old program copied the table's files and their companion files (.PX,
// .XG0, .MB, ...) aside as "Rebuild" and appended the rows back; the new table
// under its temporary name takes the place of that copy, and there are no
// companion files.  Because the old table stays until the swap commits, there
// is no half-filled table to protect on the next attempt.
#include "payrolls/keyviolations/table_rebuild.h"

#include "payrolls/keyviolations/readable_rows.h"
#include "payrolls/keyviolations/writer_transaction.h"
#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"
#include "platform/db/schema/schema_registry.h"
#include "platform/error.h"

#include <QFileInfo>
#include <algorithm>

namespace velder {

namespace {

const QString MainSchema = QStringLiteral("main");

FieldDef fieldStoredAs(const QString &name, const QString &declared)
{
    for (const FieldDef &field : {longInt(name), number(name), blob(name)})
        if (storageType(field.type).compare(declared, Qt::CaseInsensitive) == 0)
            return field;
    return memo(name);
}

// The table's columns as the file has them; none when the table is missing.
QList<FieldDef> columnsInFile(Connection &connection, const QString &tableName)
{
    Statement columns(connection,
                      QStringLiteral("SELECT name, type FROM pragma_table_info(?, 'main')"));
    columns.bind(1, tableName);
    QList<FieldDef> fields;
    while (columns.step())
        fields.append(fieldStoredAs(columns.column(0).toString(), columns.column(1).toString()));
    return fields;
}

// The registered shape, with any column the file holds beyond it kept.
TableDef rebuiltShape(const SchemaRegistry &registry, const QString &tableName,
                      const QList<FieldDef> &fileColumns)
{
    TableDef shape;
    shape.name = tableName;
    if (const std::optional<TableDef> registered = registry.find(tableName))
        shape = *registered;
    for (const FieldDef &column : fileColumns)
        if (!shape.fieldIndex(column.name))
            shape.fields.append(column);
    return shape;
}

struct StoredIndex {
    QString name;
    QString sql;
};

QList<StoredIndex> indexesInFile(Connection &connection, const QString &tableName)
{
    Statement indexes(
        connection, QStringLiteral("SELECT name, sql FROM main.sqlite_master WHERE type = "
                                   "'index' AND tbl_name = ? COLLATE NOCASE AND sql IS NOT NULL"));
    indexes.bind(1, tableName);
    QList<StoredIndex> found;
    while (indexes.step())
        found.append({indexes.column(0).toString(), indexes.column(1).toString()});
    return found;
}

bool schemaHolds(Connection &connection, const QString &name)
{
    Statement lookup(connection, QStringLiteral("SELECT count(*) FROM main.sqlite_master "
                                                "WHERE name = ? COLLATE NOCASE"));
    lookup.bind(1, name);
    lookup.step();
    return lookup.column(0).toLongLong() > 0;
}

int readableRowCount(Connection &connection, const QString &tableName)
{
    try {
        Statement count(
            connection,
            QStringLiteral("SELECT count(*) FROM main.%1").arg(quoteIdentifier(tableName)));
        count.step();
        return int(count.column(0).toLongLong());
    } catch (const Error &) {
        return 0; // only the progress bar's length depends on it
    }
}

// Which columns are read from the old table and where each value goes.
struct CopyPlan {
    QStringList read;
    QStringList written{QStringLiteral("rowid")};
    QList<int> sources{0}; // per written column: its column in the read row; -1 for a new number
};

CopyPlan copyPlan(const TableDef &shape, const QList<FieldDef> &fileColumns, RebuildMode mode)
{
    CopyPlan plan;
    for (const FieldDef &field : shape.fields) {
        const bool renumbered =
            mode == RebuildMode::RenumberAutoIncrement && field.type == FieldType::AutoInc;
        const bool inFile =
            std::any_of(fileColumns.begin(), fileColumns.end(), [&](const FieldDef &column) {
                return column.name.compare(field.name, Qt::CaseInsensitive) == 0;
            });
        if (!renumbered && !inFile)
            continue;
        plan.written.append(quoteIdentifier(field.name));
        if (renumbered) {
            plan.sources.append(-1);
        } else {
            plan.read.append(field.name);
            plan.sources.append(int(plan.read.size()));
        }
    }
    return plan;
}

int copyReadableRows(Connection &reader, Connection &writer, const TableDef &shape,
                     const QList<FieldDef> &fileColumns, const QString &target, RebuildMode mode,
                     const RebuildProgress &progress)
{
    if (fileColumns.isEmpty())
        return 0;
    const CopyPlan plan = copyPlan(shape, fileColumns, mode);
    Statement insert(
        writer,
        QStringLiteral("INSERT INTO main.%1 (%2) VALUES (%3)")
            .arg(quoteIdentifier(target), plan.written.join(QStringLiteral(", ")),
                 QStringList(plan.written.size(), QStringLiteral("?")).join(QStringLiteral(", "))));
    const int total = readableRowCount(reader, shape.name);
    int copied = 0;
    ReadableRows(reader, shape.name, plan.read).forEach([&](const Statement &row) {
        ++copied;
        insert.reset();
        for (int i = 0; i < plan.sources.size(); ++i)
            insert.bind(i + 1, plan.sources[i] < 0 ? QVariant(qint64(copied))
                                                   : row.column(plan.sources[i]));
        insert.step();
        if (progress)
            progress(copied, total);
    });
    return copied;
}

// DROP TABLE would read every page of the table to free it and stops at the
// damaged one, so the old table and its indexes are only taken out of the
// schema; the VACUUM after the commit frees their pages.
void unlinkTable(Connection &connection, const QString &tableName)
{
    connection.execute(QStringLiteral("PRAGMA writable_schema = ON"));
    Statement remove(connection,
                     QStringLiteral("DELETE FROM main.sqlite_master WHERE type IN ('table', "
                                    "'index') AND tbl_name = ? COLLATE NOCASE"));
    remove.bind(1, tableName);
    remove.step();
    connection.execute(QStringLiteral("PRAGMA writable_schema = RESET"));
}

// The registered indexes, then any other index the old table had.
void createIndexes(Connection &connection, const TableDef &shape,
                   const QList<StoredIndex> &oldIndexes)
{
    for (const QString &sql : createStatements(shape, MainSchema))
        connection.execute(sql);
    for (const StoredIndex &index : oldIndexes)
        if (!schemaHolds(connection, index.name))
            connection.execute(index.sql);
}

void swapIn(Connection &connection, const TableDef &shape, const QString &temporary,
            const QList<StoredIndex> &oldIndexes)
{
    unlinkTable(connection, shape.name);
    connection.execute(QStringLiteral("ALTER TABLE main.%1 RENAME TO %2")
                           .arg(quoteIdentifier(temporary), quoteIdentifier(shape.name)));
    createIndexes(connection, shape, oldIndexes);
}

int rebuildInTransaction(Connection &reader, Connection &writer, const QString &tableName,
                         const SchemaRegistry &registry, RebuildMode mode,
                         const RebuildProgress &progress)
{
    const QList<FieldDef> fileColumns = columnsInFile(writer, tableName);
    const TableDef shape = rebuiltShape(registry, tableName, fileColumns);
    TableDef bare;
    bare.name = shape.name + QStringLiteral("$rebuild");
    bare.fields = shape.fields;
    for (const QString &sql : createStatements(bare, MainSchema))
        writer.execute(sql);
    const int copied =
        copyReadableRows(reader, writer, shape, fileColumns, bare.name, mode, progress);
    swapIn(writer, shape, bare.name, indexesInFile(writer, tableName));
    return copied;
}

} // namespace

// The rows are read on a connection of their own outside any transaction,
// because SQLite refuses every further write of a transaction in which it met
// a damaged page.
int rebuildTable(const QString &folder, const QString &tableName, const SchemaRegistry &registry,
                 RebuildMode mode, const RebuildProgress &progress)
{
    const QString path = Databases::databasePath(folder);
    if (!QFileInfo::exists(path))
        throw Error(QStringLiteral("Cannot open %1: the file does not exist.").arg(path));
    Connection reader(path, true);
    Connection writer(path);
    const int copied = inWriterTransaction(writer, [&] {
        return rebuildInTransaction(reader, writer, tableName, registry, mode, progress);
    });
    writer.execute(QStringLiteral("VACUUM"));
    return copied;
}

} // namespace velder
