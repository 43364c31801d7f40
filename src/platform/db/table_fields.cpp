// The fields of a view by name.
#include "platform/db/table_fields.h"

namespace velder {

TableFields::TableFields(const QList<FieldDef> &stored) : fields(stored.begin(), stored.end())
{
    byName_.reserve(size_t(fields.size()));
    byUpperName_.reserve(size_t(fields.size()));
    for (int i = 0; i < fields.size(); ++i) {
        byName_.try_emplace(fields[i].name, i);
        byUpperName_.try_emplace(fields[i].name.toUpper(), i);
    }
}

void TableFields::add(const FieldDef &field)
{
    fields.append(field);
    const int position = int(fields.size()) - 1;
    byName_.insert_or_assign(field.name, position);
    byUpperName_.insert_or_assign(field.name.toUpper(), position);
}

std::optional<int> TableFields::position(const QString &fieldName) const
{
    const auto declared = byName_.find(fieldName);
    if (declared != byName_.end())
        return declared->second;
    const auto found = byUpperName_.find(fieldName.toUpper());
    if (found == byUpperName_.end())
        return std::nullopt;
    return found->second;
}

} // namespace velder
