// High-water marks of auto-increment fields.
#include "platform/db/auto_numbers.h"

#include "platform/db/sqlite.h"

namespace velder {

namespace {

const QString MarksTable = QStringLiteral("AutoIncMark");

QString marks(Connection &connection, const QString &schema)
{
    const QString qualified = quoteIdentifier(schema) + u'.' + quoteIdentifier(MarksTable);
    connection.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (TableName TEXT COLLATE "
                                      "NOCASE, FieldName TEXT COLLATE NOCASE, Mark INTEGER, "
                                      "PRIMARY KEY (TableName, FieldName))")
                           .arg(qualified));
    return qualified;
}

} // namespace

qint64 nextAutoNumber(Connection &connection, const QString &schema, const QString &table,
                      const QString &field)
{
    Statement statement(
        connection,
        QStringLiteral("SELECT max(COALESCE((SELECT MAX(%1) FROM %2.%3), 0), "
                       "COALESCE((SELECT Mark FROM %4 WHERE TableName = ? AND FieldName = ?), 0)) "
                       "+ 1")
            .arg(quoteIdentifier(field), quoteIdentifier(schema), quoteIdentifier(table),
                 marks(connection, schema)));
    statement.bindAll({table, field});
    statement.step();
    return statement.column(0).toLongLong();
}

void recordAutoNumber(Connection &connection, const QString &schema, const QString &table,
                      const QString &field, qint64 number)
{
    Statement statement(connection,
                        QStringLiteral("INSERT INTO %1 (TableName, FieldName, Mark) VALUES (?, ?, "
                                       "?) ON CONFLICT (TableName, FieldName) DO UPDATE SET "
                                       "Mark = max(Mark, excluded.Mark)")
                            .arg(marks(connection, schema)));
    statement.bindAll({table, field, number});
    statement.step();
}

} // namespace velder
