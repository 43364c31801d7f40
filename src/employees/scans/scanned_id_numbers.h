// The payroll numbers of the scanned-ID list: giving free numbers to the rows
// without one, and marking each row's number "Available" or "Not Available"
// in its WorkGrp field (shown as "Payroll NrAvailable").
//
// A number is not available when it lies outside 1..32767, when an employee
// carries it or it still holds a removed employee's records, or when two rows
// of the list carry it.  The steps work on the open view idScans.
#pragma once

namespace velder {

class DataModule;

inline constexpr const char *NotAvailable = "Not Available";

// "Check if Payrollnrs assigned are available": asks first; false when the
// person answered No and nothing was checked.
bool checkPayrollNumbers(DataModule &data);

// "Auto Assign Payroll Numbers": each row without a number takes the lowest
// free one above the last given, passing over the numbers typed into other
// rows; then the check runs.
void autoAssignPayrollNumbers(DataModule &data);

} // namespace velder
