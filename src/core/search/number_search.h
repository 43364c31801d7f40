// Finding a row by an employee number as a person types it into a search
// box: the employee master's search window, the pay sheet's
// "Search number :" and the UIF name list call it on every change of the text.
#pragma once

#include <QString>

namespace velder {

class Table;

// When the text reads as a whole number and a row has that `Nommer`, it
// becomes current (true); otherwise the current row stays.
bool searchByNumber(Table &rows, const QString &text);

} // namespace velder
