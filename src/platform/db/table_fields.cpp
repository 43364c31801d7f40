// The fields of a view by name.
#include "platform/db/table_fields.h"

#include <bit>

namespace velder {

TableFields::TableFields(const QList<FieldDef> &stored)
    : fields(stored), stored_(int(stored.size()))
{
    indexNames();
}

void TableFields::add(const FieldDef &field)
{
    fields.append(field);
    const int position = int(fields.size()) - 1;
    if (2 * fields.size() > qsizetype(byName_.size()))
        indexNames();
    else
        indexName(position);
    if (byUpperName_)
        byUpperName_->insert_or_assign(field.name.toUpper(), position);
    recent_ = {};
}

void TableFields::indexNames()
{
    byName_.assign(std::bit_ceil(size_t(2 * fields.size() + 1)), -1);
    for (int i = 0; i < fields.size(); ++i)
        indexName(i);
}

// A stored field keeps a name an earlier one took; a calculated one takes it over.
void TableFields::indexName(int position)
{
    int &slot = byName_[slotFor(fields[position].name)];
    if (slot < 0 || position >= stored_)
        slot = position;
}

size_t TableFields::slotFor(const QString &fieldName) const
{
    const size_t mask = byName_.size() - 1;
    size_t slot = TextHash()(fieldName) & mask;
    while (byName_[slot] >= 0 && fields[byName_[slot]].name != fieldName)
        slot = (slot + 1) & mask;
    return slot;
}

std::optional<int> TableFields::position(const QString &fieldName) const
{
    Found &slot = recent_[slotOf(fieldName)];
    if (slot.position >= 0 && slot.name == fieldName)
        return slot.position;
    const auto found = lookUp(fieldName);
    if (found)
        slot = {fieldName, *found};
    return found;
}

// The text's address spread over the slots (literals lie aligned).
size_t TableFields::slotOf(const QString &fieldName)
{
    const quint64 address = quintptr(fieldName.constData());
    return size_t((address * 0x9E3779B97F4A7C15ULL) >> 60) % std::tuple_size_v<decltype(recent_)>;
}

std::optional<int> TableFields::lookUp(const QString &fieldName) const
{
    const int declared = byName_[slotFor(fieldName)];
    if (declared >= 0)
        return declared;
    const Names &upper = upperNames();
    const auto found = upper.find(fieldName.toUpper());
    if (found == upper.end())
        return std::nullopt;
    return found->second;
}

const TableFields::Names &TableFields::upperNames() const
{
    if (!byUpperName_) {
        Names &names = byUpperName_.emplace();
        names.reserve(size_t(fields.size()));
        for (int i = 0; i < fields.size(); ++i) {
            if (i < stored_)
                names.try_emplace(fields[i].name.toUpper(), i);
            else
                names.insert_or_assign(fields[i].name.toUpper(), i);
        }
    }
    return *byUpperName_;
}

} // namespace velder
