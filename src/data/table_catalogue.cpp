// Gathers each subsystem's table declarations into one registry.
#include "data/table_catalogue.h"

#include "attendance/attendance_tables.h"
#include "capture/capture_tables.h"
#include "data/paysheet/pay_sheet_tables.h"
#include "employees/employee_tables.h"
#include "incentives/incentive_tables.h"
#include "payrolls/payroll_tables.h"
#include "payrun/payrun_tables.h"
#include "payslips/payslip_tables.h"
#include "platform/db/schema/schema_registry.h"
#include "returns/returns_tables.h"
#include "setup/setup_tables.h"

namespace velder {

const SchemaRegistry &tableCatalogue()
{
    static const SchemaRegistry catalogue = [] {
        SchemaRegistry registry;
        declarePayrollTables(registry);
        declareSetupTables(registry);
        declareEmployeeTables(registry);
        declarePaySheetTables(registry);
        declarePayrunTables(registry);
        declareCaptureTables(registry);
        declarePayslipTables(registry);
        declareReturnsTables(registry);
        declareIncentiveTables(registry);
        declareAttendanceTables(registry);
        return registry;
    }();
    return catalogue;
}

} // namespace velder
