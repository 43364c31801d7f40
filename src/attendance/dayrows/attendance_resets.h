// Emptying attendance data before punches are processed: one employee's
// register rebuilt for the period, everybody's, the punch, register and
// clock-detail tables emptied, the pay sheet's register cells cleared, and
// the time pairs cleared between two dates.
//
// Each walks the pay sheet `paySheet` in its current order and filter, with
// the register and clock detail as its detail views, in one transaction: a
// failure part-way leaves every table as it was.  Pay-sheet cells are
// emptied (null, not 0) through `paySheet`, so its record rules run.
#pragma once

#include <QDate>
#include <QList>
#include <QStringList>

namespace velder {

class Progress;
class Table;
class DataModule;

// The 55 pay-sheet fields the register resets empty: the day cells "1M" ..
// "5Su" and the week figures `W1tot`..`W5tot`, `W1N`.., `W1O1`.., `W1O2`...
const QStringList &registerResetFields();

// Empties the 55 fields of the pay sheet's current row and posts it.
void emptyRegisterCells(Table &paySheet);
// Deletes every row the view shows.
void deleteShownRows(Table &rows);

// A period date's day label, normal hours and holiday flag in the period day
// table "BSure".
struct PeriodDay {
    QDate date;
    QString label;
    double hours = 0;
    bool holiday = false;
};
// One for every date from `begin` to `end` (at least one).  A date the table
// does not carry takes the previous date's values and is added to `missing`.
// Without both dates (no current period) it raises.
QList<PeriodDay> periodDaysFrom(Table &days, const QDate &begin, const QDate &end,
                                QList<QDate> &missing);

// "Reset current worker without warning": the current pay-sheet row's 55
// fields are emptied, his clock detail and day rows deleted, and a day row
// made for every date from `begin` to `end` (at least one).  Returns the dates
// the period day table does not carry; such a date took the previous date's
// day, hours and holiday flag.  The caller holds the transaction.
QList<QDate> rebuildRegister(DataModule &data, const QDate &begin, const QDate &end);

// "Reset all" without its question: every row of the pay sheet as it is
// filtered, in a transaction of its own (a savepoint inside the caller's).
// Returns the dates the period day table does not carry.
QList<QDate> rebuildAllRegisters(DataModule &data, const QDate &begin, const QDate &end,
                                 Progress *progress);
// The warning naming those dates; nothing when there are none.
void warnMissingDates(DataModule &data, const QList<QDate> &dates);

extern const QString ResetRegisterQuestion; // "Reset the attendance register?"

// The commands.  Each that rebuilds the register ends with a warning naming
// the dates the period day table does not carry.  `progress` may be null.
void resetCurrentWorker(DataModule &data, const QDate &begin, const QDate &end);
void resetAll(DataModule &data, const QDate &begin, const QDate &end, Progress *progress);
// "Reset all data": empties "Data" (the punches of every payroll), "register"
// and "Klokdetail"; their row numbers start again at 1.
void resetAllData(DataModule &data, Table &punches, Progress *progress);
// "Reset Spoed ure": the 55 fields of every row; the register stays.
void resetRegisterCells(DataModule &data, Progress *progress);
// The same without the question.
void emptyEveryonesRegisterCells(DataModule &data, Progress *progress);
// "Clear" of "Clear Attendance": In0..In9 and Out0..Out9 of the day rows
// dated from `from` to `to`, whole days, both included.
void clearAttendance(DataModule &data, const QDate &from, const QDate &to);

} // namespace velder
