// Where the help lives: the backup wizard's two tutorial videos and the setup
// hub's five, whose addresses are settings of "Velder.ini" [Help], and the
// backup procedure document in the data root.
#pragma once

#include <QString>

namespace velder {

QString backupTutorialAddress(const QString &programFolder);
QString autoBackupTutorialAddress(const QString &programFolder);
// The setup hub's tutorial video 1..5 ([Help] SetupTutorial1 to SetupTutorial5).
QString setupTutorialAddress(const QString &programFolder, int video);
// "BackupRestoreProcedure.pdf" of the data root.
QString backupHelpDocument(const QString &dataRoot);

} // namespace velder
