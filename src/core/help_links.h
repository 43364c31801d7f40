// Where the help lives: the backup wizard's two tutorial videos, the setup
// hub's five and the pay sheet's help index, whose addresses are settings of
// "Velder.ini" [Help], and the backup procedure document in the data root.
#pragma once

#include <QString>

namespace velder {

QString backupTutorialAddress(const QString &programFolder);
QString autoBackupTutorialAddress(const QString &programFolder);
// The setup hub's tutorial video 1..5 ([Help] SetupTutorial1 to SetupTutorial5).
QString setupTutorialAddress(const QString &programFolder, int video);
// The pay sheet's online help index ([Help] PaySheetIndex).
QString paySheetHelpIndexAddress(const QString &programFolder);
// "BackupRestoreProcedure.pdf" of the data root.
QString backupHelpDocument(const QString &dataRoot);

} // namespace velder
