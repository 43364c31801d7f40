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

// Replaces the payroll's folder and its declaration rows by the archive's.
// Nothing changes when the archive is unsafe, is another payroll's or cannot be
// extracted whole.
void restorePayrollArchive(Databases &databases, const PayrollPlace &payroll,
                           const QString &archivePath);

} // namespace velder
