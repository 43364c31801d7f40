// Tables of the employee file.
#pragma once

namespace velder {

class SchemaRegistry;

void declareEmployeeTables(SchemaRegistry &registry);

} // namespace velder
