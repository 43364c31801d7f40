// Deleting leave detail: one employee's rows or the whole leave file, each
// after its question.  The master's totals are left as they are.
#pragma once

namespace velder {

class DataModule;

// "Delete all leave detail for current person ?"; whether anything was deleted.
bool deleteEmployeeLeave(DataModule &data, int employee);
// "Delete all leave detail for all employees ?"; whether anything was deleted.
bool deleteAllLeave(DataModule &data);

} // namespace velder
