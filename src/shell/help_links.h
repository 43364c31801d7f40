// Where the backup wizard's help lives: two tutorial videos, whose addresses
// are settings of "Velder.ini" [Help], and the procedure document in the data
// root.
#pragma once

#include <QString>

namespace velder {

QString backupTutorialAddress(const QString &programFolder);
QString autoBackupTutorialAddress(const QString &programFolder);
// "BackupRestoreProcedure.pdf" of the data root.
QString backupHelpDocument(const QString &dataRoot);

} // namespace velder
