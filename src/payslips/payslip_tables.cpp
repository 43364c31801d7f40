// Tables of payslips, reports and the cash breakdown.
#include "payslips/payslip_tables.h"

#include "platform/db/schema_registry.h"

namespace velder {

void declarePayslipTables(SchemaRegistry &registry)
{
    (void)registry;
}

} // namespace velder
