// Tables of the pay run: periods, payment history, debts, leave and the pay run's own tables.
#include "payrun/payrun_tables.h"

#include "platform/db/schema_registry.h"

namespace velder {

void declarePayrunTables(SchemaRegistry &registry)
{
    (void)registry;
}

} // namespace velder
