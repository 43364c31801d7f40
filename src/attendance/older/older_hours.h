// The older window's hours: each day row's clocked hours split into working
// hours, overtime, double time and holiday hours and summed into the pay
// sheet, the full-hours pass, and the weekly print table.  Each command is one
// transaction; a No or a cancel changes nothing.
#pragma once

#include <functional>

namespace velder {

class Progress;
struct OlderClock;

// "Determine working and overtime hours and deduct lunch hours": asks for the
// day's clock allowance in minutes (again after a text that is no whole
// number), splits every day row of the employees the pay sheet shows with the
// lunch minutes ETETEE and threshold MINURE, and writes the days into the day
// cells and the totals into `Hoev1` (working and holiday hours), `Hoev2`,
// `Hoev3` and `UreGewerk`.  A worked Sunday or public holiday is paid at
// least the Act's minimum over the employee's ordinary day (ordinary_day.h,
// shift 1's), and a shift across midnight is paid on the day the Act deems
// it worked (deemed_shifts.h).  A setting that is no number stops it, named.
void calculateOlderWorkingHours(OlderClock &clock, Progress *progress);

// "Determine overtime after working the full time": with overtime and fewer
// normal hours than VOLURE, overtime tops the normal hours up to VOLURE.
void calculateOlderFullHours(OlderClock &clock);

// The picture button beside "Weeknr to print": after the printer dialog
// (`choosePrinter`, false when cancelled; the printer is not used) the weekly
// print table "Name" holds week `week` from the period's first day.
void fillOlderWeeklyPrint(OlderClock &clock, int week, const std::function<bool()> &choosePrinter);

} // namespace velder
