// How one register day's clocked hours split into normal hours, overtime,
// double time and holiday hours, after the unpaid lunch of the day's shift,
// the lunch threshold and the clock allowance.  Nothing is rounded.
//
// Both clock forms classify their days with it, each passing its own
// settings: the lunch minutes L (0 where employees clock out for lunch), the
// threshold T in hours (lunch comes off only a day longer than T) and the
// allowance A in minutes (overtime up to A is dropped, not paid).
#pragma once

namespace velder {

class Table;

struct DayClasses {
    double WHrs = 0; // normal
    double OT1 = 0;  // overtime
    double OT2 = 0;  // double time
    double HHrs = 0; // holiday hours not worked

    bool operator==(const DayClasses &) const = default;
};

struct LunchBreak {
    double minutes = 0;   // L
    double threshold = 0; // T, hours
};

DayClasses ClassifyAttendanceDay(double NHrs, double Ure, bool holiday, const LunchBreak &lunch,
                                 double allowanceMinutes);

// The register's day row under the cursor: its `NHrs`, `Ure` and `Holiday`
// classified, the four hours stored and the row posted.
void classifyDayRow(Table &dayRow, const LunchBreak &lunch, double allowanceMinutes);

} // namespace velder
