// The month map's rows as values.
#include "returns/journal/month_map.h"

#include "payrolls/month_map_rows.h"
#include "platform/db/table/table.h"

namespace velder {

namespace {

std::optional<int> periodOf(const Field &field)
{
    // An empty cell is returned as nothing before asInteger is reached, which would give 0 and
    // make an unmapped month look mapped to period 0.
    if (field.isNull())
        return std::nullopt;
    return int(field.asInteger());
}

} // namespace

QList<MonthRange> readMonthMap(Databases &databases, const QString &payrollFolder)
{
    QList<MonthRange> months;
    auto map = openTableIn(databases, payrollFolder, MonthMapTable);
    // Empty months get an entry too, so a list position matches its row.
    for (map->first(); !map->eof(); map->next())
        months.append({map->field("Month").asString(), periodOf(map->field("StartPer")),
                       periodOf(map->field("EndPer"))});
    return months;
}

} // namespace velder
