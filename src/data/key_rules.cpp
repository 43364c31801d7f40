// Rules shared by several views of the data module.
#include "data/key_rules.h"

#include "platform/db/table/table.h"

namespace velder {

void cancelRowWithoutKey(Table &table, const QString &keyField)
{
    if (table.field(keyField).isNull()) {
        table.cancel();
        throw Abort();
    }
}

} // namespace velder
