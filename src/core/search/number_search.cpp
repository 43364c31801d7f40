// The number look-up shared by the search boxes.
#include "core/search/number_search.h"

#include "platform/db/table/table.h"

namespace velder {

bool searchByNumber(Table &rows, const QString &text)
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    return isNumber && rows.locate({QStringLiteral("Nommer")}, {number});
}

} // namespace velder
