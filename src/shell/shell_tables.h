// Tables of the shell: users and their access levels.
#pragma once

namespace velder {

class SchemaRegistry;

void declareShellTables(SchemaRegistry &registry);

} // namespace velder
