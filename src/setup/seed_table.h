// Filling a folder's table with the rows the program ships, once: the table
// is made when missing and filled only while it holds no rows, so rows a
// person or an earlier start put there are kept.
#pragma once

#include "platform/db/table_def.h"

#include <QString>
#include <functional>

namespace velder {

class Databases;
class Table;

// `fill` appends the rows; all of them land or none.
void seedEmptyTable(Databases &databases, const QString &folder, const QString &tableName,
                    DatabaseKind database, const std::function<void(Table &)> &fill);

} // namespace velder
