// Name look-ups in the employee master.
#include "core/search/name_search.h"

#include "platform/db/table/table.h"

namespace velder {

bool searchByName(Table &employees, const QString &text)
{
    if (text.isEmpty())
        return false;
    const int remembered = employees.recNo();
    for (employees.first(); !employees.eof(); employees.next())
        if (employees.field("Van & voorletters").asString().contains(text, Qt::CaseInsensitive))
            return true;
    employees.setRecNo(remembered);
    return false;
}

} // namespace velder
