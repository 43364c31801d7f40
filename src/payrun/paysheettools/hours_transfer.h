// The hours tools of the pay sheet's page "Funksies": the hours worked of
// earlier periods gathered into `UreOpgehoop` and carried over into the
// quantity of an earning line, and hours added to an earning line's quantity
// of the paid employees inside the print ranges.  Each writes every row or
// none, in one transaction.
#pragma once

#include "core/account_roles.h"

#include <QString>
#include <functional>

namespace velder {

class DataModule;
struct Session;

inline const QString CarryOverQuestion =
    QStringLiteral("Dra die opgehoopte ure gewerk oor na die geselekteerde verdienste rekening "
                   "se hoeveelheid kolom?");
inline const QString CarryOverQuestionEnglish =
    QStringLiteral("Carry the accumulated hours worked over to the selected earning account's "
                   "quantity column?");
inline const QString AddHoursQuestion =
    QStringLiteral("Tel die ure by die betaande ure van die geselekteerde reknr - is u seker?");
inline const QString AddHoursQuestionEnglish = QStringLiteral(
    "Add the hours to the existing hours of the selected account no - are you sure?");
inline const QString NoHoursAdded = QStringLiteral("0 hours change no line: nothing was changed.");

// The earning lines each tool offers.
inline constexpr int FirstCarriedLine = 4;
inline constexpr int LastEarningLine = AccountRole::LastEarning;

// "Ure Opgehoop": every row's `UreOpgehoop` is the sum of its employee's
// `UreGewerk` over the posted pay sheets of the company's periods
// `BPeriode`..`EPeriode` (0 when he has none); the pay sheet ends on its
// first row.
void accumulateHoursWorked(Session &session, DataModule &data);

// "Dra oor na hoev": after the question, `Hoev<line>` (4..10) of every row
// takes its `UreOpgehoop`; 0 for no line chosen changes nothing.  The pay
// sheet ends on its first row.
void carryAccumulatedHours(Session &session, DataModule &data, int line);

// "Ure bytel": after the question, the typed hours are read (no number stops
// here, 0 says it changes nothing), `chooseRanges` lets the person set the
// print ranges, and `hours` (below 0 to take hours off) are added to
// `Hoev<line>` (1..10) of every paid row inside the company's work-team and
// number ranges and the pay-group range of "VERWERK.INI"; then it says which
// employees' lines changed.  Where line 1 of an employee paid by the day
// holds days a road marked (data/paysheet/line_one_days.h), the hours are
// days of his own day as "Convert Hrs->Days" turns them and line 1 stays
// marked, and the message names those employees.  Hours taken off that would
// leave a line fewer than none, in its own unit, are refused by its
// employee, and no row changes.
void addHoursToLine(Session &session, DataModule &data, const QString &hours, int line,
                    const std::function<void()> &chooseRanges);

} // namespace velder
