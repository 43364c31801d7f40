// Tables of the shell: users, their access levels and the payroll's table format.
#pragma once

namespace velder {

class SchemaRegistry;

void declareShellTables(SchemaRegistry &registry);

} // namespace velder
