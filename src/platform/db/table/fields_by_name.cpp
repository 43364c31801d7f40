// Field handles found by name once.
#include "platform/db/table/fields_by_name.h"

#include "platform/db/table/table.h"

namespace velder {

Field FieldsByName::operator[](const char *name)
{
    const auto found = fields_.find(name);
    if (found != fields_.end())
        return found->second;
    return fields_.emplace(name, table_.field(QString::fromUtf8(name))).first->second;
}

} // namespace velder
