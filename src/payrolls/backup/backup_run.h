// Backing up and restoring the payrolls chosen in the backup wizard.
//
// Each payroll (or archive) is handled on its own: a failed archive is shown
// as "Exception: " and its reason, and the next one goes on.  Only a failure
// to move the generations stops a backup run, since going on could overwrite
// the newest archive.
#pragma once

#include <QStringList>

namespace velder {

struct ArchivePlace;
struct Session;
class Prompt;

// Backs up each payroll of the data root into its archive in the place; in
// the program folder the older generations move up first.  "SendData.inf"
// names the archive being made.  Returns the full paths of the archives
// written.  Raises velder::Error when a generation cannot be moved.
QStringList backUpPayrolls(Session &session, const QStringList &payrolls,
                           const ArchivePlace &place);

// Says "Backup complete" with the archives' full paths and asks whether to
// send the backup to support; No is the default button.
bool forwardBackupToSupport(Prompt &prompt, const QStringList &archives);

// Restores each archive of the folder (by file name) over its payroll in the
// data root, each after the person agreed to lose what was entered since the
// backup (asked as a warning, No the default), then says "Restore completed"
// when one was restored and none failed (a failure is said as it happens).
// Restores nothing, without a question, where the login may not restore
// (restore_rights.h).
void restoreArchives(Session &session, const QStringList &fileNames, const QString &folder);

} // namespace velder
