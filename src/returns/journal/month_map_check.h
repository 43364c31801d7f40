// Repairing the month map "Rekon" before it is used (`CheckMonthPeriods`):
// the UI-19 and work-schedule prints and the monthly reconciliation take each
// month's period range from it, so every value must name a period of
// "PERIODES", each month must be either mapped (both ends set) or empty, and
// the mapped months must form one unbroken, strictly rising run.  What does
// not fit is cleared, silently.
#pragma once

#include <QList>
#include <QString>

namespace velder {

class Databases;
class Table;

// The period numbers of the payroll's "PERIODES", in its order (by number).
QList<int> periodNumbers(Databases &databases, const QString &payrollFolder);

// Three passes over `monthMap` (open, in its stored order): existence,
// pairing, sequence.  Empty months before the first mapped month are kept
// and do not break the run; an empty month after a mapped one does.  All
// changes are one transaction.
void checkMonthPeriods(Databases &databases, const QString &payrollFolder, Table &monthMap);

} // namespace velder
