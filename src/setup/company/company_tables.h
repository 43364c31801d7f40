// Tables of the company record: the payroll's "FIRMA", its namesakes in the
// program folder and the data root, and the SARS file's creator "Skepper".
#pragma once

namespace velder {

class SchemaRegistry;

void declareCompanyTables(SchemaRegistry &registry);

} // namespace velder
