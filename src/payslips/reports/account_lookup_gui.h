// The pay accounts as a lookup list: the number as key, "number  name" shown.
#pragma once

#include "platform/forms/editors/field_editors_gui.h"

namespace velder {

// Every row of "REKENING", the table left on its first row.
QList<FieldEditors::LookupItem> accountLookupItems(Table &accounts);

} // namespace velder
