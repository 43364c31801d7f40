// What an employee's register days hold of the clock: whether the clock is
// his at all, and the times left without their pair (an IN with no OUT, an
// OUT with no IN).  The summaries count a pair only with both its times, so
// a shift left open would reach the pay sheet as nothing; they name such
// days first and write nothing.  A night shift read from the clock file
// leaves its evening IN on one day's row and its morning OUT on the next.
#pragma once

#include <QDate>
#include <QStringList>

namespace velder {

class Table;
struct SystemFormats;

// The clock is the current employee's when his pay-sheet row has a clock
// number or his day rows (`dayRows`, walked) hold a time: the summaries
// leave the hours typed for anyone else as they are.
bool clockedEmployee(Table &paySheet, Table &dayRows);

// The current employee's day rows (`dayRows`, walked) with an open pair,
// one line each: "1 Adams J 2024/03/09: IN 22:00:00 without its OUT".
QStringList openPairsOf(Table &paySheet, Table &dayRows, const SystemFormats &formats);

// The rest of such a line for a time left without its pair, `in` or `out`
// as shown (the other empty): "IN 22:00:00 without its OUT".
QString unpairedTimeText(const QString &in, const QString &out);
// The head of such a line: "1 Adams J 2024/03/09: ", the current employee's.
QString employeeDayText(Table &paySheet, const QDate &date, const SystemFormats &formats);

// The refusal naming `openPairs` (the first twenty of a longer list) and how
// to close them in the register's window: by default the clock window's way.
QString openPairsText(const QStringList &openPairs);
QString openPairsText(const QStringList &openPairs, const QString &howToClose);

} // namespace velder
