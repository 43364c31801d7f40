// The leave grid's tools of the speed entries and the quantities tab's
// hidden fill, each over the filtered pay-sheet rows after its question:
//  - "Reset page": the leave cells emptied, `Verlofbal` kept;
//  - "Determine absence": `Afwesig` = (the master's `Werksure` - `Hoev1`), in
//    hours as his line 1 is paid, over the hours of his day; `Werksure` 0
//    without a master record;
//  - "Determine leave increment - 1hr for every 17 hrs":
//    `Verlofink` = `UreGewerk` / 17 over the hours of his day;
//  - "Fill column with normal working hrs": `UreGewerk` = `Hoev1` x the
//    program's hours per day.
// His day is his ordinary day (OrdinaryWeeks: his own day, or a salary's own
// week over five days), else the payroll's ordinary day
// (readPayrollsOrdinaryDay()), read when the tool runs: a setting that is no
// hours of a day raises Error before any row changes.
#pragma once

namespace velder {

class Progress;
class DataModule;

void resetLeavePage(DataModule &data);
void determineAbsence(DataModule &data, Progress *progress);
void determineLeaveIncrement(DataModule &data, Progress *progress);
void fillNormalWorkingHours(DataModule &data);

} // namespace velder
