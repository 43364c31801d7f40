// Finding an employee by part of his name as a person types it into a
// search box: the employee master's search window and the UIF name list
// call it on every change of the text.
#pragma once

#include <QString>

namespace velder {

class Table;

// The first employee in the table's order whose "Van & voorletters" holds the
// text, without regard to case, becomes current (true).  When none does, or
// the text is empty, the record that was current stays current.
bool searchByName(Table &employees, const QString &text);

} // namespace velder
