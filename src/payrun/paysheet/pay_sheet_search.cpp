// Finding an employee on the pay sheet by part of his name.
#include "payrun/paysheet/pay_sheet_search.h"

#include "platform/db/table/table.h"

namespace velder {

void findEmployeeByName(Table &paySheet, const QString &typed)
{
    const QString wanted = typed.toUpper();
    if (!wanted.isEmpty())
        for (paySheet.first(); !paySheet.eof(); paySheet.next())
            if (paySheet.field("Naam").asString().toUpper().contains(wanted))
                return;
    paySheet.first();
}

} // namespace velder
