// Which employee a punch belongs to, and "Fill names", which names the punches
// after the pay-sheet rows they belong to.
#pragma once

#include <QSet>
#include <QString>

namespace velder {

class Databases;
class Table;

// The punch's clock number is, as exact text, the row's clock number
// (`Magneetnr`) or second clock number (`Alfanommer`).  An empty clock number
// belongs to nobody, whatever the row holds.
bool punchBelongsTo(const QString &punchClockNumber, const QString &clockNumber,
                    const QString &secondClockNumber);

// The clock numbers of every row of the pay sheet in `paySheetFolder`,
// filtered or not (`Magneetnr` and `Alfanommer`, the empty one left out):
// the punches of the shared punch table that are this payroll's.
QSet<QString> payrollClockNumbers(Databases &databases, const QString &paySheetFolder);

// Each punch takes the `Naam` of the first pay-sheet row (in the sheet's order,
// its filter as set) it belongs to; punches of nobody keep theirs.  One
// transaction; both tables stay on their rows.
void fillPunchNames(Databases &databases, Table &punches, Table &paySheet);

} // namespace velder
