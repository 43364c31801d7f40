// Tables of the ETI, UIF and equity returns.
#pragma once

namespace velder {

class SchemaRegistry;

void declareIncentiveTables(SchemaRegistry &registry);

} // namespace velder
