// A lookup list's items from the rows of a table.
#pragma once

#include "platform/forms/editors/field_editors_gui.h"

#include <QList>
#include <functional>

namespace velder {

// Every row of a table as lookup items, the table left on its first row.
QList<FieldEditors::LookupItem>
lookupItems(Table &table, const std::function<FieldEditors::LookupItem(Table &)> &item);

} // namespace velder
