// Dropping the views and triggers a payroll's file carries.
#include "payrolls/upgrade/foreign_schema.h"

#include "platform/db/databases.h"
#include "platform/db/transactions/held_database.h"
#include "platform/db/transactions/transaction.h"

namespace velder {

void dropViewsAndTriggers(Databases &databases, const QString &folder)
{
    Connection &connection = databases.connection();
    if (connection.server())
        return;
    const HeldDatabase held(databases, folder);
    const QString schema = quoteIdentifier(held.schema());
    QStringList drops;
    {
        Statement list(connection,
                       QStringLiteral("SELECT type, name FROM %1.sqlite_master WHERE type IN "
                                      "('trigger', 'view')")
                           .arg(schema));
        while (list.step())
            drops.append(QStringLiteral("DROP %1 IF EXISTS %2.%3")
                             .arg(list.column(0).toString().toUpper(), schema,
                                  quoteIdentifier(list.column(1).toString())));
    }
    if (drops.isEmpty())
        return;
    Transaction dropping(databases);
    const WriteShare share = databases.refuseWriteWhilePosting(held.schema());
    for (const QString &drop : drops)
        connection.execute(drop);
    dropping.commit();
}

} // namespace velder
