// The rows of the month map "Rekon": one per calendar month of the tax year,
// in tax-year order (March first), named by the texts the UI-19 compares
// exactly.  A new payroll takes them from the data root's template; a payroll
// made before the template had them gets them from a format step.
#pragma once

#include <QString>
#include <QStringList>

namespace velder {

class Databases;

inline const QString MonthMapTable = QStringLiteral("Rekon");

// "Mar / Mrt", "Apr", ... "Feb".
const QStringList &monthMapMonths();

// Gives the folder's month map its twelve rows when it holds none (making the
// table when missing); a map that holds rows is left as it is.
void fillEmptyMonthMap(Databases &databases, const QString &folder);
// The same for the data root's template, in a transaction of its own.
void seedMonthMapTemplate(Databases &databases, const QString &dataRoot);

} // namespace velder
