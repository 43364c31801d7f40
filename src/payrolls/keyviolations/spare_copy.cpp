// Copying the readable rows of a table into its spare.
#include "payrolls/keyviolations/spare_copy.h"

#include "payrolls/keyviolations/readable_rows.h"
#include "payrolls/keyviolations/writer_transaction.h"
#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"
#include "platform/error.h"

namespace velder {

namespace {

QStringList columnsOf(Connection &connection, const QString &table)
{
    Statement columns(connection, QStringLiteral("SELECT name FROM pragma_table_info(?, 'main')"));
    columns.bind(1, table);
    QStringList names;
    while (columns.step())
        names.append(columns.column(0).toString());
    if (names.isEmpty())
        throw Error(QStringLiteral("Table does not exist: %1").arg(table));
    return names;
}

int copySpareRows(Connection &reader, Connection &writer, const QString &table,
                  const QString &spare)
{
    const QStringList columns = columnsOf(writer, spare);
    QStringList written{QStringLiteral("rowid")};
    for (const QString &column : columns)
        written.append(quoteIdentifier(column));
    writer.execute(QStringLiteral("DELETE FROM main.%1").arg(quoteIdentifier(spare)));
    Statement insert(
        writer,
        QStringLiteral("INSERT INTO main.%1 (%2) VALUES (%3)")
            .arg(quoteIdentifier(spare), written.join(QStringLiteral(", ")),
                 QStringList(written.size(), QStringLiteral("?")).join(QStringLiteral(", "))));
    int kept = 0;
    ReadableRows(reader, table, columns).forEach([&](const Statement &row) {
        insert.reset();
        for (int i = 0; i < written.size(); ++i)
            insert.bind(i + 1, row.column(i));
        insert.step();
        ++kept;
    });
    return kept;
}

} // namespace

// The rows are read on a connection of their own, outside the writer's
// transaction, which SQLite would refuse to go on with after a damaged page.
int keepReadableRows(const QString &folder, const QString &table, const QString &spare)
{
    const QString path = Databases::databasePath(folder);
    Connection reader(path, true);
    Connection writer(path);
    return inWriterTransaction(writer, [&] { return copySpareRows(reader, writer, table, spare); });
}

} // namespace velder
