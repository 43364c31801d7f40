// Building a detail page's filter from its boxes.
#include "returns/declarations/declaration_filter.h"

#include "platform/db/table/filter.h"
#include "platform/db/table/table.h"

namespace velder {

void applyDeclarationFilter(Table &rows, const QList<FilterBox> &boxes)
{
    Filter filter;
    for (const FilterBox &box : boxes)
        if (box.ticked)
            filter.andWhere(box.field, Filter::Equal, box.value);
    rows.setFilter(filter);
    rows.setFiltered(!filter.isEmpty());
}

} // namespace velder
