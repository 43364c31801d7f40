// Copying one employee's rows of a table from one folder's database into the
// same table of another's with one statement, however many rows he has.
#pragma once

#include <QString>
#include <QVariant>

namespace velder {

class Databases;

// Copies the rows of the payroll table `tableName` whose `keyField` holds
// `fromKey` in `fromFolder` into `toFolder`, in the order they were added,
// each with `keyField` set to `toKey`; every other stored field as stored.
// Written as plain SQL: open views of the table read their rows again.
// Returns the rows copied.
int copyRowsBetweenFolders(Databases &databases, const QString &tableName, const QString &keyField,
                           const QString &fromFolder, const QVariant &fromKey,
                           const QString &toFolder, const QVariant &toKey);

} // namespace velder
