// Tables of the company and account setup: the company record, the pay
// accounts and the reference lists.
#pragma once

namespace velder {

class SchemaRegistry;

void declareSetupTables(SchemaRegistry &registry);

} // namespace velder
