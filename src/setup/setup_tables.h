// Tables of the company and account setup: the company record and the pay accounts.
#pragma once

namespace velder {

class SchemaRegistry;

void declareSetupTables(SchemaRegistry &registry);

} // namespace velder
