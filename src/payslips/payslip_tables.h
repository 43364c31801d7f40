// Tables of payslips, reports and the cash breakdown.
#pragma once

namespace velder {

class SchemaRegistry;

void declarePayslipTables(SchemaRegistry &registry);

} // namespace velder
