// The pay periods as a lookup list's items: the period's number as the key,
// shown with its first and last day.
#pragma once

#include "platform/forms/editors/field_editors_gui.h"

#include <QList>

namespace velder {

// Every row of the periods view, which is left on its first row.
QList<FieldEditors::LookupItem> periodLookupItems(Table &periods);

} // namespace velder
