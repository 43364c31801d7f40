// Copying the rows of a table into the same table of another folder's
// database, as a new payroll is filled from templates or from the payroll it
// follows.
#pragma once

#include <QString>

namespace velder {

class Databases;
struct TableDef;

// Appends the rows of `source` (a table name qualified by its database's
// alias, see HeldDatabase) to the table of `folder`, field by field in the
// table's order; `tail` may order or limit the rows.  A field the source lacks
// is an error.
void copyRows(Databases &databases, const QString &folder, const TableDef &table,
              const QString &source, const QString &tail = {});

} // namespace velder
