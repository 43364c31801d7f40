// The pay sheet's hidden "&Berekeninge van 'n enkel persoon" button
// on its current row: the figures of the row, the employee, the accounts and
// the company go into calculateSingleEmployee, and the deduction lines it
// sets are stored in one transaction.  The caller then refreshes the
// employee's debt balances (the debt dialog with `dialogKind` 13).
#pragma once

namespace velder {

class DataModule;
struct Session;

void storeSingleEmployeeCalculation(Session &session, DataModule &data);

} // namespace velder
