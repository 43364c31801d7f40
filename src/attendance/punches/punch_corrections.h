// Corrections of the raw punches in the punch table: their IN/OUT status,
// early clock-ins and the punches outside the pay period.
#pragma once

#include <QDate>
#include <QSet>
#include <QString>
#include <QTime>
#include <functional>

namespace velder {

class Databases;
class Progress;
class Prompt;
class Table;

// "Enter status chronologically": each pay-sheet employee's punches, picked by
// his name, get "IN", "OUT", "IN", .. in the punch table's order.
void enterStatusChronologically(Databases &databases, Table &punches, Table &paySheet);
// "Change current status": the current punch's IN becomes OUT and OUT IN.
void changeCurrentStatus(Table &punches);
// "Change all following statuses": the same for the current punch and every
// later one of the same name; the current punch stays current.
void changeFollowingStatuses(Databases &databases, Table &punches);
// "Set CLOCK IN time to starting time": an IN before the starting time takes it.
void setClockInToStartingTime(Prompt &prompt, Databases &databases, Table &punches,
                              const QTime &starting);
// "Trim": deletes this payroll's punches (those of `clockNumbers`,
// punch_matching.h) dated before `begin` or after `end`.  The punch table is
// shared by the payrolls of the data root: the others' punches stay.
void trimToPeriod(Prompt &prompt, Databases &databases, Table &punches,
                  const QSet<QString> &clockNumbers, const QDate &begin, const QDate &end,
                  Progress *progress);
// Deletes, in one transaction, the punches of `clockNumbers` whose date
// `goes`; the others stay.  The table is left on its first punch.
void deletePayrollPunches(Databases &databases, Table &punches, const QSet<QString> &clockNumbers,
                          const std::function<bool(const QDate &)> &goes, Progress *progress);

} // namespace velder
