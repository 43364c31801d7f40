// The pay sheet's "Search name :", which moves the pay sheet (or the posted
// pay sheets of a period) to an employee while the person types; the
// number search is `searchByNumber` (core/search/number_search.h).  The rows are in
// number order.
#pragma once

#include <QString>

namespace velder {

class Table;

// The first row whose `Naam` contains the text, both in capitals; no match
// (an empty text matches none) goes to the first row.
void findEmployeeByName(Table &paySheet, const QString &typed);

} // namespace velder
