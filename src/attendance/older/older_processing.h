// "Reset and Process" and "Process sel. Data" of the older window: the punches
// of "Data" placed on the day rows of "register2" (full dates and times), a
// clock-detail row per placed punch, and each day's `Ure` written into the pay
// sheet's day cells with the piecework counts.
#pragma once

#include <QDate>

namespace velder {

class Progress;
struct OlderClock;

// Asks "Process clock data?", "Reset all weeks of register?" and "Reset the
// attendance register?"; then empties the weeks (on Yes), removes the double
// clockings and lifts the pay sheet's filter, and with a No to the register's
// reset ends there.  Otherwise every register is rebuilt and the period's
// punches placed by the full rule.  The writes after the questions are one
// transaction.  For each ticked "Use" box (STUKW1..STUKW4) the employee's
// clock-detail rows of status "BO5", "BI6", "OI7", "OO8" are counted into
// `Hoev5`..`Hoev8`.
void resetAndProcessOlder(OlderClock &clock, Progress *progress);

// Removes the double clockings, asks "Process clock data?" and adds the
// punches from `from` to the period's end by the from-date rule onto the rows
// of the employees the pay sheet shows, nothing reset; one transaction.
void processSelectedOlder(OlderClock &clock, const QDate &from, Progress *progress);

} // namespace velder
