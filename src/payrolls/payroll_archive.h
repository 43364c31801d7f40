// A payroll's backup archive and its restore.
//
// The archive holds every file of the payroll folder under "<payroll>/", with
// the payroll's database as a consistent snapshot, and a snapshot of the
// program folder's database under "ProgramFolder/velder.db" for the payroll's
// rows of the shared declaration tables.  Restoring extracts into a hidden
// folder beside the payroll, swaps it in only when every entry came out whole,
// and replaces only that payroll's rows of the shared declaration tables.
#pragma once

#include <QString>
#include <functional>

namespace velder {

class Databases;

struct PayrollPlace {
    QString dataRoot;
    QString name; // the payroll's folder under the data root
    QString folder() const;
};

// Writes the archive of a payroll (replacing an archive of the same name).
void writePayrollArchive(Databases &databases, const PayrollPlace &payroll,
                         const QString &archivePath);

// The payroll an archive holds (the folder of its entries); raises velder::Error
// when the archive holds no payroll or more than one.
QString archivedPayrollName(const QString &archivePath);

// Moves `replacement` into the place of `target`, keeping the old folder
// until the new one stands; raises velder::Error, with `target` as it was,
// when it cannot.
void swapFolder(const QString &replacement, const QString &target);
using FolderSwap = std::function<void(const QString &replacement, const QString &target)>;

// Replaces the payroll's folder and its declaration rows by the archive's.
// Nothing changes when the archive is unsafe, is another payroll's or cannot be
// extracted whole, nor when its declaration rows cannot be taken over or the
// folder cannot be swapped in (`swap`, which must leave the target as it was
// when it fails).
void restorePayrollArchive(Databases &databases, const PayrollPlace &payroll,
                           const QString &archivePath, const FolderSwap &swap = swapFolder);

} // namespace velder
