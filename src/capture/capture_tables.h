// Tables of bulk capture, piecework and costing.
#pragma once

namespace velder {

class SchemaRegistry;

void declareCaptureTables(SchemaRegistry &registry);

} // namespace velder
