// Appending rows through one prepared statement.
#include "platform/db/connection/row_inserter.h"

#include "platform/db/auto_numbers.h"
#include "platform/db/connection/server_connection.h"
#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"
#include "platform/db/db_errors.h"
#include "platform/db/schema/schema_registry.h"
#include "platform/db/table/field.h"
#include "platform/error.h"

namespace velder {

// Builds the single INSERT that every later row reuses. Its columns run: copied, named, defaulted,
// auto-increment. The copied ones are read from the source row, the rest are bound in that order,
// and the source row's id comes last. With two named fields, one default and a number, parameters
// 1 and 2 are the named values, 3 the default, 4 the number and, when copying, 5 the id.
RowInserter::RowInserter(Databases &databases, const QString &folder, const QString &tableName,
                         const QStringList &fields, DatabaseKind database,
                         const std::optional<CopiedFrom> &copied)
    : databases_(databases), tableName_(tableName), copying_(copied.has_value())
{
    const auto shape = databases.registry().find(tableName, database);
    if (!shape)
        throw tableMissing(tableName);
    // Finds a field without regard to case and yields the table's own spelling for the SQL. An
    // unknown name throws here, before the folder's database is acquired.
    const auto defOf = [&](const QString &name) {
        for (const FieldDef &field : shape->fields)
            if (field.name.compare(name, Qt::CaseInsensitive) == 0)
                return field;
        throw fieldNotFound(tableName, name);
    };
    for (const QString &name : fields)
        fields_.append(defOf(name));
    const QStringList copiedColumns = copied ? copied->columns : QStringList();
    QStringList columns;
    for (const QString &name : copiedColumns)
        columns.append(quoteIdentifier(defOf(name).name));
    // Fields left out take their defaults, as a new record of a Table does.
    for (const FieldDef &field : shape->fields) {
        // An auto-increment field the caller names is skipped here too, so its value comes from
        // the caller and no number is drawn.
        if (fields.contains(field.name, Qt::CaseInsensitive) ||
            copiedColumns.contains(field.name, Qt::CaseInsensitive))
            continue;
        if (field.type == FieldType::AutoInc)
            autoField_ = field.name;
        else if (!field.defaultValue.isNull()) {
            // Both lists grow together: fields_.size() minus defaults_.size() must stay the count
            // of named fields, which requireValues and writeRow rely on.
            fields_.append(field);
            defaults_.append(toStoredValue(field, field.defaultValue));
        }
    }
    // Copied columns stand in the SELECT list under their own names, where the bound fields have a
    // "?". Without copying this starts empty.
    QStringList values = columns;
    // The source row's id is not counted: its "?" is in the WHERE clause.
    const int bound = int(fields_.size()) + (autoField_ ? 1 : 0);
    for (const FieldDef &field : fields_)
        columns.append(quoteIdentifier(field.name));
    if (autoField_)
        columns.append(quoteIdentifier(*autoField_));
    values += QStringList(bound, QStringLiteral("?"));
    schema_ = databases.acquire(folder);
    writes_ = &databases.writeCounter(schema_, tableName);
    const QString into = QStringLiteral("INSERT INTO %1.%2 (%3) ")
                             .arg(quoteIdentifier(schema_), quoteIdentifier(tableName),
                                  columns.join(QStringLiteral(", ")));
    const QString rows =
        copied ? QStringLiteral("SELECT %1 FROM %2.%3 WHERE %4 = ?")
                     .arg(values.join(QStringLiteral(", ")), quoteIdentifier(schema_),
                          quoteIdentifier(copied->table), databases.connection().dialect().rowId)
               : QStringLiteral("VALUES (%1)").arg(values.join(QStringLiteral(", ")));
    try {
        statement_ = std::make_unique<Statement>(databases.connection(), into + rows);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the alias is released here.
        databases.release(schema_);
        throw;
    }
}

RowInserter::~RowInserter()
{
    // Members are destroyed only after this body, so the statement is dropped by hand while the
    // alias is still held.
    statement_.reset();
    databases_.release(schema_);
}

void RowInserter::insert(const QVariantList &values)
{
    const int named = requireValues(values);
    // Each value is bound as it is converted: a walk that inserts many rows
    // builds no list of stored values for each.
    for (int i = 0; i < named; ++i) {
        const FieldDef &field = fields_[i];
        // Text longer than the field is cut, not refused: with size 10, a text of 12 characters
        // keeps its first 10. Null and other types go through toStoredValue.
        if (field.type == FieldType::Alpha && field.size > 0 &&
            values[i].typeId() == QMetaType::QString)
            statement_->bind(i + 1, values[i].toString().left(field.size));
        else
            statement_->bind(i + 1, toStoredValue(field, values[i]));
    }
    writeRow(values);
}

void RowInserter::insertStored(const QVariantList &values)
{
    const int named = requireValues(values);
    // Nothing is converted or cut here, so the values must already fit the field.
    for (int i = 0; i < named; ++i)
        statement_->bind(i + 1, values[i]);
    writeRow(values);
}

int RowInserter::requireValues(const QVariantList &values) const
{
    // With 4 fields of which 1 has a default, 3 values are expected, or 4 when copying.
    const int named = int(fields_.size() - defaults_.size());
    const int given = named + (copying_ ? 1 : 0);
    if (values.size() != given)
        throw Error(QStringLiteral("%1: %2 values for %3 fields")
                        .arg(tableName_)
                        .arg(values.size())
                        .arg(given));
    return named;
}

void RowInserter::writeRow(const QVariantList &values)
{
    const int named = int(fields_.size() - defaults_.size());
    // Parameters count from 1: after 2 named values the first default is number 3.
    for (int i = 0; i < defaults_.size(); ++i)
        statement_->bind(named + i + 1, defaults_[i]);
    int position = int(fields_.size());
    qint64 number = 0;
    if (autoField_) {
        // The number is drawn before the write but recorded only at the end, once the row was
        // accepted.
        number = databases_.autoNumbers().next(schema_, tableName_, *autoField_);
        statement_->bind(++position, number);
    }
    if (copying_)
        statement_->bind(++position, values.back());
    // A copy's count of rows tells whether its source row was there; inside
    // a step a server tells it later, still before the step commits.
    const auto copyGone = [this] {
        return QStringLiteral("%1: the row to copy is gone").arg(tableName_);
    };
    if (copying_) {
        if (ServerConnection *server = databases_.connection().server())
            server->expectRowChanged(copyGone());
        statement_->send();
    } else {
        statement_->append();
    }
    statement_->reset();
    // An id that matches no row makes the SELECT empty, and the INSERT then succeeds with 0 rows.
    // Throwing here also keeps such a row out of the write counter and the number record.
    if (copying_ && databases_.connection().changes() != 1)
        throw Error(copyGone());
    databases_.rowWritten(*writes_, schema_, tableName_);
    if (autoField_)
        databases_.autoNumbers().record(schema_, tableName_, *autoField_, number);
}

} // namespace velder
