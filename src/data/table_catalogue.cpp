// Gathers each subsystem's table declarations into one registry.
#include "data/table_catalogue.h"

#include "employees/employee_tables.h"
#include "platform/db/schema_registry.h"
#include "setup/setup_tables.h"

namespace velder {

const SchemaRegistry &tableCatalogue()
{
    static const SchemaRegistry catalogue = [] {
        SchemaRegistry registry;
        declareSetupTables(registry);
        declareEmployeeTables(registry);
        return registry;
    }();
    return catalogue;
}

} // namespace velder
