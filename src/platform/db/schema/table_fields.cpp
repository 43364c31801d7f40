// The fields of a view by name.
#include "platform/db/schema/table_fields.h"

#include "platform/db/connection/sqlite.h"

namespace velder {

TableFields::TableFields(const QList<FieldDef> &stored)
    : fields(stored), stored_(int(stored.size()))
{
    byName_.reserve(size_t(fields.size()));
    for (int i = 0; i < fields.size(); ++i)
        byName_.try_emplace(QStringView(std::as_const(fields)[i].name), i);
}

void TableFields::add(const FieldDef &field)
{
    fields.append(field);
    const int position = int(fields.size()) - 1;
    byName_.insert_or_assign(QStringView(std::as_const(fields)[position].name), position);
    if (byUpperName_)
        byUpperName_->insert_or_assign(field.name.toUpper(), position);
    recent_ = {};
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

QString TableFields::quotedName(int position) const
{
    if (quoted_.size() < fields.size())
        quoted_.resize(fields.size());
    QString &quoted = quoted_[position];
    if (quoted.isNull())
        quoted = quoteIdentifier(fields[position].name);
    return quoted;
}

// The text's address spread over the slots (literals lie aligned).
size_t TableFields::slotOf(const QString &fieldName)
{
    const quint64 address = quintptr(fieldName.constData());
    return size_t((address * 0x9E3779B97F4A7C15ULL) >> 60) % std::tuple_size_v<decltype(recent_)>;
}

std::optional<int> TableFields::lookUp(const QString &fieldName) const
{
    const auto declared = byName_.find(QStringView(fieldName));
    if (declared != byName_.end())
        return declared->second;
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
