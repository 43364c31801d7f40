// Lists in report style (rows and columns, no tree) and their check boxes, as
// the forms that offer payrolls and archives use them.
#pragma once

#include <QStringList>

class QTreeWidget;

namespace velder {

QTreeWidget *reportList(const QStringList &columns);
// Adds a row with an empty check box in its first column, which widens to
// its longest text.
void addChecked(QTreeWidget *list, const QStringList &texts);
// The first column of the ticked rows, in list order.
QStringList ticked(const QTreeWidget *list);

} // namespace velder
