// Tables of the employee file.
#pragma once

namespace velder {

class SchemaRegistry;

// `Nommer` is a 16-bit number; employees are numbered from 1.
constexpr int LowestEmployeeNumber = 1;
constexpr int HighestEmployeeNumber = 32767;

void declareEmployeeTables(SchemaRegistry &registry);

} // namespace velder
