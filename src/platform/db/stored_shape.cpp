// What a folder's database holds as stored, asked of either backend's
// catalogue through its dialect.
#include "platform/db/databases.h"
#include "platform/db/transactions/held_database.h"

namespace velder {

namespace {

QStringList firstColumn(Statement &statement)
{
    QStringList values;
    while (statement.step())
        values.append(statement.column(0).toString());
    return values;
}

} // namespace

QStringList Databases::tableNames(const QString &folder)
{
    const HeldDatabase hold(*this, folder);
    Statement list(*connection_,
                   connection_->dialect().listTables.arg(quoteIdentifier(hold.schema())));
    return firstColumn(list);
}

QStringList Databases::columnNames(const QString &folder, const QString &tableName)
{
    const HeldDatabase hold(*this, folder);
    Statement list(*connection_, connection_->dialect().listColumns);
    list.bindAll({tableName, hold.schema()});
    return firstColumn(list);
}

QStringList Databases::indexNames(const QString &folder, const QString &tableName)
{
    const HeldDatabase hold(*this, folder);
    Statement list(*connection_,
                   connection_->dialect().listIndexes.arg(quoteIdentifier(hold.schema())));
    list.bind(1, tableName);
    return firstColumn(list);
}

void Databases::addColumn(const QString &folder, const QString &tableName, const FieldDef &field)
{
    const HeldDatabase hold(*this, folder);
    connection_->execute(QStringLiteral("ALTER TABLE %1.%2 ADD COLUMN %3 %4")
                             .arg(quoteIdentifier(hold.schema()), quoteIdentifier(tableName),
                                  quoteIdentifier(field.name),
                                  connection_->dialect().storageType(field.type)));
}

} // namespace velder
