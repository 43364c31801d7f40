// The twelve month rows of the month map and their filling.
#include "payrolls/month_map_rows.h"

#include "platform/db/databases.h"
#include "platform/db/schema/schema_registry.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/held_database.h"
#include "platform/db/transactions/transaction.h"

namespace velder {

const QStringList &monthMapMonths()
{
    static const QStringList months = {"Mar / Mrt", "Apr", "May / Mei", "Jun", "Jul", "Aug", "Sep",
                                       "Oct / Okt", "Nov", "Dec / Des", "Jan", "Feb"};
    return months;
}

void fillEmptyMonthMap(Databases &databases, const QString &folder)
{
    if (!databases.tableExists(folder, MonthMapTable))
        databases.createTable(folder, *databases.registry().find(MonthMapTable));
    auto map = openTableIn(databases, folder, MonthMapTable);
    if (!map->isEmpty())
        return;
    for (const QString &month : monthMapMonths()) {
        map->append();
        map->field("Month").setString(month);
        map->post();
    }
}

void seedMonthMapTemplate(Databases &databases, const QString &dataRoot)
{
    const HeldDatabase held(databases, dataRoot);
    Transaction transaction(databases);
    fillEmptyMonthMap(databases, dataRoot);
    transaction.commit();
}

} // namespace velder
