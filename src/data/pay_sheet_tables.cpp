// The pay sheet and its posted copies.
#include "data/pay_sheet_tables.h"

#include "platform/db/schema_registry.h"

namespace velder {

void declarePaySheetTables(SchemaRegistry &registry)
{
    (void)registry;
}

} // namespace velder
