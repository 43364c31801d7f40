// A field's value as the ETI files write it.
#include "incentives/eti_file_text.h"

#include "platform/db/table/field.h"
#include "platform/text/file_dates.h"

namespace velder {

QString etiFileText(const Field &field)
{
    if (field.isNull())
        return {};
    switch (field.type()) {
    case FieldType::Money:
        return field.asMoney().toShortestString();
    case FieldType::Date:
        return fileDateText(field.asDate());
    default:
        return field.asString();
    }
}

} // namespace velder
