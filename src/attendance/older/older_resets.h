// The older window's resets on its register "register2" and on the punches.
// Each is one transaction; a question answered No changes nothing.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace velder {

class Progress;
struct OlderClock;

// "Reset current worker without warning": the current pay-sheet row's 55
// register fields emptied, his clock detail and day rows deleted, and a day
// row made for every period date (`Dagno`, `NHrs`, `Holiday` from the period
// day table).  Returns the dates that table does not carry.  The caller holds
// the transaction.
QList<QDate> rebuildOlderRegister(OlderClock &clock);
// The same for every pay-sheet row (its order and filter), whose 55 fields are
// emptied first.  The caller holds the transaction.
QList<QDate> rebuildEveryOlderRegister(OlderClock &clock, Progress *progress);

// The commands.  The rebuilding ones end with a warning naming the dates the
// period day table does not carry.  `progress` may be null.
void resetOlderWorker(OlderClock &clock);
void resetOlderRegister(OlderClock &clock, Progress *progress);
// "Reset all data": empties "Data" (the punches of every payroll),
// "register2" and "Klokdetail"; the clock form's "register" stays.
void resetOlderClockData(OlderClock &clock);
// "Reset to date": deletes this payroll's punches (those of its pay sheet's
// clock numbers) dated before the picker's day, whatever time of day the
// picker holds; the other payrolls' punches in the shared table stay.
extern const QString ResetToDateQuestion;
void resetPunchesToDate(OlderClock &clock, const QDateTime &picker);

} // namespace velder
