// The day an employee's leave hours turn into days of, the same on every
// road that turns them ("Calc Leave", the processing's leave from hours,
// "Import Days from History", the speed entries' sick-leave link in hours):
// a man paid by the day is counted in the day his wage pays for (his own
// day, else the payroll's `DEELTAL`), whatever hours of a day the road was
// given; everyone else in the average day of his ordinary week
// (OrdinaryWeeks), as the leave payout prices a day of his balance, the
// road's hours of a day serving whoever has no day or week of his own.
#pragma once

#include "setup/payrules/ordinary_weeks.h"

namespace velder {

// The hours of a day of his leave in his ordinary week `week`: one paid by
// the day (`pay`) the day his wage pays for, anyone else the average day of
// his week.
double dayOfLeave(const OrdinaryWeek &week, LineOnePay pay);

class LeaveDays {
public:
    LeaveDays() = default; // read nothing yet: a run before its leave inputs
    // `lineOneDay`: the payroll's day of a line 1 paid by the day; `roadsDay`:
    // the hours of a day the road was given.
    LeaveDays(const LineOnePays &pays, double lineOneDay, double roadsDay);
    // The same as the payroll's settings stand: `DEELTAL` is read only where
    // the payroll pays line 1 by the day (readLineOneHoursPerDay(), which may
    // raise); a payroll that never chose counts each line 1 as by the hour.
    LeaveDays(DataModule &data, double roadsDay);

    // The hours of one day of his leave.
    double dayOf(qint64 employee) const;

private:
    OrdinaryWeeks lineOne_, road_;
};

} // namespace velder
