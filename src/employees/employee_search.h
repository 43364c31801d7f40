// Finding an employee in the employee master by number or by part of his name;
// the search window calls these on every change of its boxes.
#pragma once

#include "core/number_search.h"

#include <QString>

namespace velder {

class Table;

// The first employee in the table's order whose "Van & voorletters" holds the
// text, without regard to case, becomes current (true).  When none does, or
// the text is empty, the record that was current stays current.
bool searchByName(Table &employees, const QString &text);

} // namespace velder
