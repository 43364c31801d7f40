// Field-by-name copies between two tables.
#include "platform/db/copies/field_copy.h"

#include "platform/db/table/table.h"

namespace velder {

// Walks the target's declared fields, not the source's, so a field only the source has is passed
// over without error and one only the target has keeps its value.
void copyFieldsByName(Table &from, Table &to, const QStringList &except)
{
    for (const FieldDef &field : to.definition().fields) {
        if (field.type == FieldType::AutoInc || except.contains(field.name) ||
            !from.hasField(field.name) || from.field(field.name).isCalculated())
            continue;
        to.field(field.name).setStoredValue(from.field(field.name).storedValue());
    }
}

} // namespace velder
