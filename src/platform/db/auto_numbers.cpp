// High-water marks of auto-increment fields.
#include "platform/db/auto_numbers.h"

namespace velder {

struct AutoNumbers::Statements {
    Statement next;
    Statement record;
};

AutoNumbers::AutoNumbers(Connection &connection, const QString &schema, const QString &table)
    : connection_(connection), schema_(schema), table_(table)
{}

AutoNumbers::~AutoNumbers() = default;

AutoNumbers::Statements &AutoNumbers::statementsOf(const QString &field)
{
    const auto found = fields_.find(field);
    if (found != fields_.end())
        return *found->second;
    if (marks_.isEmpty()) {
        const QString marks =
            quoteIdentifier(schema_) + u'.' + quoteIdentifier(QStringLiteral("AutoIncMark"));
        connection_.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (TableName TEXT COLLATE "
                                           "NOCASE, FieldName TEXT COLLATE NOCASE, Mark INTEGER, "
                                           "PRIMARY KEY (TableName, FieldName))")
                                .arg(marks));
        marks_ = marks;
    }
    std::unique_ptr<Statements> statements(new Statements{
        Statement(connection_,
                  QStringLiteral("SELECT max(COALESCE((SELECT MAX(%1) FROM %2.%3), 0), "
                                 "COALESCE((SELECT Mark FROM %4 WHERE TableName = ? AND "
                                 "FieldName = ?), 0)) + 1")
                      .arg(quoteIdentifier(field), quoteIdentifier(schema_),
                           quoteIdentifier(table_), marks_)),
        Statement(connection_,
                  QStringLiteral("INSERT INTO %1 (TableName, FieldName, Mark) VALUES (?, ?, ?) ON "
                                 "CONFLICT (TableName, FieldName) DO UPDATE SET Mark = "
                                 "max(Mark, excluded.Mark)")
                      .arg(marks_))});
    return *fields_.emplace(field, std::move(statements)).first->second;
}

qint64 AutoNumbers::next(const QString &field)
{
    Statement &statement = statementsOf(field).next;
    statement.bindAll({table_, field});
    statement.step();
    const qint64 number = statement.column(0).toLongLong();
    statement.reset();
    return number;
}

void AutoNumbers::record(const QString &field, qint64 number)
{
    Statement &statement = statementsOf(field).record;
    statement.bindAll({table_, field, number});
    statement.step();
    statement.reset();
}

} // namespace velder
