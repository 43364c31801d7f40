// The attendance register's row fields.
#include "attendance/register/register_row_fields.h"

#include "platform/db/table/table.h"

namespace velder {

// Builds the numbered field names of a time block and reads its times from the table's current
// row, so block 1 comes from Begin1 and Eind1.
QString registerBeginName(int block)
{
    return QStringLiteral("Begin%1").arg(block);
}

QString registerEndName(int block)
{
    return QStringLiteral("Eind%1").arg(block);
}

QTime registerTimeOf(Table &table, const QString &field)
{
    const Field value = table.field(field);
    // Blank must stay distinct from midnight, which is a valid QTime.
    return value.isNull() ? QTime() : value.asTime();
}

TimeBlock registerBlockOf(Table &table, int block)
{
    return {registerTimeOf(table, registerBeginName(block)),
            registerTimeOf(table, registerEndName(block))};
}

} // namespace velder
