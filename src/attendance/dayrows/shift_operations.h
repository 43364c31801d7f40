// The shifts of the attendance register's day rows, per work group (the pay
// sheet `paySheet` as filtered, its register rows through `attendanceRegister`),
// and the normal hours each day row takes from the period day table by its
// shift.  Each operation asks first, runs in one transaction (a failure
// leaves every row as it was), ends on the pay sheet's first row and says
// "Done!".
#pragma once

#include <QDate>

namespace velder {

class Table;
class DataModule;

// The day row in edit takes the `Nhrs`, `Shift2` or `Shift3` of the period
// day of its date, by its `Shift`; without such a day `NHrs` stays.
void normalHoursByShift(Table &dayRow, Table &days);

// "Set Shift for Period": every day row gets the shift.
void setShiftForPeriod(DataModule &data, int shift);
// "Set Shift for Selected Date": the first day row of that date, per employee.
void setShiftForDate(DataModule &data, int shift, const QDate &date);
// "Update Manual Shift Entries": every day row keeps its typed shift.
void updateManualShifts(DataModule &data);

} // namespace velder
