// The filters of the EMP201 history's two detail pages: each page has four
// boxes, each naming a field and the value typed or chosen beside it.  A row
// shows when every ticked field holds exactly its value (case and all); the
// values are bound, so a payroll named "O'Brien" selects its own rows.
#pragma once

#include <QList>
#include <QString>

namespace velder {

class Table;

struct FilterBox {
    QString field;
    bool ticked = false;
    QString value;
};

// Filters `rows` by the ticked boxes, or switches its filter off when none is ticked.
void applyDeclarationFilter(Table &rows, const QList<FilterBox> &boxes);

} // namespace velder
