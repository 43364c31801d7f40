// The rows of a table as lookup items.
#include "platform/forms/editors/lookup_items_gui.h"

#include "platform/db/table/table.h"

namespace velder {

QList<FieldEditors::LookupItem>
lookupItems(Table &table, const std::function<FieldEditors::LookupItem(Table &)> &item)
{
    QList<FieldEditors::LookupItem> items;
    for (table.first(); !table.eof(); table.next())
        items.append(item(table));
    table.first();
    return items;
}

} // namespace velder
