// Lookups in a table's shape and the field declaration helpers.
#include "platform/db/schema/table_def.h"

namespace velder {

std::optional<int> TableDef::fieldIndex(const QString &fieldName) const
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return std::nullopt;
}

const IndexDef *TableDef::index(const QString &indexName) const
{
    for (const IndexDef &candidate : indexes)
        if (candidate.name.compare(indexName, Qt::CaseInsensitive) == 0)
            return &candidate;
    return nullptr;
}

namespace {
FieldDef field(const QString &name, FieldType type, int size = 0)
{
    return FieldDef{name, type, size, QVariant()};
}
} // namespace

FieldDef alpha(const QString &name, int size)
{
    return field(name, FieldType::Alpha, size);
}
FieldDef number(const QString &name)
{
    return field(name, FieldType::Number);
}
FieldDef money(const QString &name)
{
    return field(name, FieldType::Money);
}
FieldDef shortInt(const QString &name)
{
    return field(name, FieldType::Short);
}
FieldDef longInt(const QString &name)
{
    return field(name, FieldType::LongInt);
}
FieldDef autoInc(const QString &name)
{
    return field(name, FieldType::AutoInc);
}
FieldDef date(const QString &name)
{
    return field(name, FieldType::Date);
}
FieldDef time(const QString &name)
{
    return field(name, FieldType::Time);
}
FieldDef timestamp(const QString &name)
{
    return field(name, FieldType::Timestamp);
}
FieldDef logical(const QString &name)
{
    return field(name, FieldType::Logical);
}
FieldDef memo(const QString &name)
{
    return field(name, FieldType::Memo);
}
FieldDef blob(const QString &name)
{
    return field(name, FieldType::Blob);
}

} // namespace velder
