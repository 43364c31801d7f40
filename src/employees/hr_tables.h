// Tables of the HR side records: confidential records, duties, courses,
// promotions, letters, work-force planning, service contracts, evaluation and
// interview questions.
#pragma once

namespace velder {

class SchemaRegistry;

void declareHrTables(SchemaRegistry &registry);

} // namespace velder
