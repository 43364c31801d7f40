// Tables of every payroll folder: users, their access levels and the payroll's table format.
#pragma once

namespace velder {

class SchemaRegistry;

void declarePayrollTables(SchemaRegistry &registry);

} // namespace velder
