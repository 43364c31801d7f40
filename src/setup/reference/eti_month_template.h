// The twelve rows the ETI month summary "ETIMaand" comes with: `Nommer` 1 to
// 12 and the month's English name in `Maand`, whose first three letters are
// the month texts of the EMP201 rows ("Jan" .. "Dec").  Nothing adds or
// deletes rows of the table afterwards.
#pragma once

#include "platform/db/schema/table_def.h"

#include <QString>

namespace velder {

class Databases;

// Fills the folder's "ETIMaand" (made when missing) while it holds no rows:
// the data root's template, or a payroll whose table is still empty.
void seedEtiMonths(Databases &databases, const QString &folder, DatabaseKind database);

} // namespace velder
