// Tables of the payment history returns: SARS codes, certificates, declarations.
#pragma once

namespace velder {

class SchemaRegistry;

void declareReturnsTables(SchemaRegistry &registry);

} // namespace velder
