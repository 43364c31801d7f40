// Tables of the ETI, UIF and equity returns.
#include "incentives/incentive_tables.h"

#include "platform/db/schema_registry.h"

namespace velder {

void declareIncentiveTables(SchemaRegistry &registry)
{
    (void)registry;
}

} // namespace velder
