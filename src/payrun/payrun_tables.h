// Tables of the pay run: periods, payment history, debts, leave and the pay run's own tables.
#pragma once

namespace velder {

class SchemaRegistry;

void declarePayrunTables(SchemaRegistry &registry);

} // namespace velder
