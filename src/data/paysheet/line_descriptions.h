// A pay-sheet line's description and the quantity it describes.  A line
// mostly carries its account's name, which the account editors copy in; a
// road that says what its line pays writes its own words instead (the
// register's carry "DagX2", the special post's, core/minimums/act_lines.h),
// and those go with the quantity that road wrote: a line left without one,
// or whose quantity the update's reset or another road writes anew, takes
// its account's name back, so that the pay run never judges one period's
// line by another's words.
#pragma once

#include <QHash>
#include <QString>

namespace velder {

class DataModule;
class Field;

// The accounts' names as set up ("REKENING" `Beskrywing`, trimmed), by number.
QHash<int, QString> accountNames(DataModule &data);

// What line `line` (from 1) of a row says it pays: its own `description`,
// trimmed, else its account's name among `accountNames`.
QString lineDescriptionOf(int line, const QString &description,
                          const QHash<int, QString> &accountNames);

// `description`, a line's description on the pay-sheet row in edit, takes
// `accountName` where it holds a road's word for what its line pays.
void giveBackAccountName(const Field &description, const QString &accountName);

} // namespace velder
