// Whether a pay sheet's line 1 holds days.  A road that puts line 1's
// quantity in days (the register's carry, Summarize, the hours window, the
// register weeks' posts, "Convert Hrs->Days" itself, "Ure bytel" on days)
// keeps that quantity beside it in `Hoev1Dae`, and one that moves days out
// of it (the speed entries' sick-leave link) keeps the mark; line 1 holds
// days while its quantity still equals it, so that the convert never divides
// days again, while a quantity typed or carried in hours since is hours to
// it.
#pragma once

#include <QString>

namespace velder {

class Table;

inline const QString LineOneDaysField = QStringLiteral("Hoev1Dae");

// Line 1 of the pay-sheet row in edit takes `quantity`, marked as days where
// `inDays`.
void setLineOneQuantity(Table &paySheet, double quantity, bool inDays);
// Whether line 1 of the current row holds the days a road marked.
bool lineOneHoldsDays(Table &paySheet);

} // namespace velder
