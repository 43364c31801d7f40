// Filling a folder's table with the rows the program ships: the table is
// made when missing, and rows a person or an earlier start put there are
// kept.
#pragma once

#include "platform/db/schema/table_def.h"

#include <QString>
#include <functional>

namespace velder {

class Databases;
class Table;

// Fills the table only while it holds no rows.  `fill` appends the rows; all
// of them land or none.
void seedEmptyTable(Databases &databases, const QString &folder, const QString &tableName,
                    DatabaseKind database, const std::function<void(Table &)> &fill);

// `fill` is given the open table with the rows it holds and appends the
// shipped rows it lacks; all of them land or none.
void seedMissingRows(Databases &databases, const QString &folder, const QString &tableName,
                     DatabaseKind database, const std::function<void(Table &)> &fill);

} // namespace velder
