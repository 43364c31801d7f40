// One INSERT ... SELECT across two folders' databases.
#include "platform/db/copies/rows_between_folders.h"

#include "platform/db/connection/sql_dialect.h"
#include "platform/db/db_errors.h"
#include "platform/db/transactions/held_database.h"

#include <QStringList>

namespace velder {

// Builds one INSERT ... SELECT from the table's declared fields and runs it on the connection both
// folders share, so the rows never pass through the program. The key field is kept out of the
// common column list and put last, where the new key takes its place.
int copyRowsBetweenFolders(Databases &databases, const QString &tableName, const QString &keyField,
                           const QString &fromFolder, const QVariant &fromKey,
                           const QString &toFolder, const QVariant &toKey)
{
    const auto definition = databases.registry().find(tableName, DatabaseKind::Payroll);
    if (!definition)
        throw tableMissing(tableName);
    const SqlDialect &dialect = databases.connection().dialect();
    QStringList columns;
    QString keyType;
    for (const FieldDef &field : definition->fields) {
        if (field.name.compare(keyField, Qt::CaseInsensitive) == 0)
            keyType = dialect.storageType(field.type);
        else
            columns.append(quoteIdentifier(field.name));
    }
    // Still empty when no declared field matched keyField, so this throws before either folder's
    // database is held.
    if (keyType.isEmpty())
        throw fieldNotFound(tableName, keyField);
    const HeldDatabase from(databases, fromFolder);
    const HeldDatabase to(databases, toFolder);
    Statement statement(
        databases.connection(),
        // the new key cast to its column's type: a server takes a bare
        // parameter in a select list as text
        QStringLiteral("INSERT INTO %1 (%2, %3) SELECT %2, CAST(? AS %4) FROM %5 WHERE %3 = ? "
                       "ORDER BY %6")
            .arg(to.qualified(tableName), columns.join(QStringLiteral(", ")),
                 quoteIdentifier(keyField), keyType, from.qualified(tableName), dialect.rowId));
    // The placeholder in the select list comes before the one in WHERE, so the new key is bound
    // first; swapped, the statement would pick toKey's rows and store them under fromKey.
    statement.bind(1, toKey);
    statement.bind(2, fromKey);
    statement.step();
    const int copied = databases.connection().changes();
    statement.reset();
    return copied;
}

} // namespace velder
