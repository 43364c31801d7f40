// Tables of bulk capture, piecework and costing.
#include "capture/capture_tables.h"

#include "platform/db/schema_registry.h"

namespace velder {

void declareCaptureTables(SchemaRegistry &registry)
{
    (void)registry;
}

} // namespace velder
