// Which folders of the data root are payrolls, and making a new one out of
// sight.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace velder {

class Databases;

// The tables whose presence makes a folder's database a payroll's.
extern const QStringList PayrollTablesPresent;

// The names of the data root's sub-folders that are payrolls: not beginning
// with "." and with a database that holds FIRMA and AANSTEL1; sorted by name
// without regard to case.
QStringList payrollFolders(const QString &dataRoot);

// Whether the data root holds an entry of that name, of any kind and in any case.
bool dataRootHas(const QString &dataRoot, const QString &name);
// The data root's folders that never hold a payroll ("OPG", "DLL", ...), in any
// case: the upgrade passes them by, so no payroll may take such a name.
bool isReservedFolderName(const QString &name);

// The start of the hidden folder's name that buildOutOfSight fills (".new-").
extern const QString OutOfSightPrefix;

// Makes the data root's folder `name` by letting `fill` fill a hidden folder
// (its name begins with ".", so no list shows it, and it is claimed so that no
// start-up clears it meanwhile), renamed to `name` only once `fill` has returned.  Any failure
// removes the hidden folder and is raised; a name taken meanwhile is not replaced but raises
// velder::Error(`nameTaken`).
void buildOutOfSight(Databases &databases, const QString &dataRoot, const QString &name,
                     const QString &nameTaken, const std::function<void(const QString &)> &fill);

} // namespace velder
