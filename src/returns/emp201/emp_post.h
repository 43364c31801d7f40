// "Post" of the EMP Post dialog: periods updated earlier go into the EMP201
// declarations with the month and financial year the person chose.
#pragma once

#include <QList>
#include <QString>

namespace velder {

class Table;
struct Session;

// Appends the "UIF", "SDL" and "PAYE" rows of each period in `highlighted`
// (numbers of `periods`, the pay periods, in the order they were chosen)
// from its posted totals, all in one transaction, and shows "Done".  Says
// what is missing instead when no month is chosen or no period highlighted,
// and returns false.  `periods` is left on the last period.
bool postPeriodsToEmp(Session &session, Table &periods, const QList<int> &highlighted,
                      const QString &month, int finYear);

} // namespace velder
