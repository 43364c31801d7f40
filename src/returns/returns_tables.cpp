// Tables of the payment history returns: SARS codes, certificates, declarations.
#include "returns/returns_tables.h"

#include "platform/db/schema_registry.h"

namespace velder {

void declareReturnsTables(SchemaRegistry &registry)
{
    (void)registry;
}

} // namespace velder
