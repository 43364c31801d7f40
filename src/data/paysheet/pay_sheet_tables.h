// The pay sheet and its posted copies.
#pragma once

namespace velder {

class SchemaRegistry;

void declarePaySheetTables(SchemaRegistry &registry);

} // namespace velder
