// Tables of the shell: users and their access levels.
#include "shell/shell_tables.h"

#include "platform/db/schema_registry.h"

namespace velder {

void declareShellTables(SchemaRegistry &registry)
{
    (void)registry;
}

} // namespace velder
