// A payroll's backup archive and its restore.
//
// The archive holds every file of the payroll folder under "<payroll>/", with
// the payroll's database as a consistent snapshot, and a snapshot of the
// program folder's database under "ProgramFolder/velder.db" for the payroll's
// rows of the shared declaration tables.  A restore is all or nothing, also
// when the program is killed halfway: it refuses an archive that declares
// more than a payroll's size or unpacks databases that are damaged or no
// payroll's, before anything changes; it records its intent, takes over only
// that payroll's declaration rows in a transaction that commits before the
// folders are swapped, and swaps them so that the payroll's name always holds
// one whole payroll.  What a crash interrupts is settled from the intent at
// the next start (restore_work.h).  On a database server the payroll's tables
// go in the same transaction as its declaration rows (restore_onto_server.h).
// On SQLite files as on a server the payroll is held as for a posting
// (PayrollHold) from before the first change until the restore is done, so
// another computer's posting, update or restore and its edits are refused.
#pragma once

#include <QString>
#include <functional>

namespace velder {

class Databases;

// The archive's folder that holds the program folder's database.
extern const QString ArchivedSharedFolder;

struct PayrollPlace {
    QString dataRoot;
    QString name; // the payroll's folder under the data root
    QString folder() const;
};

// Writes the archive of a payroll (replacing an archive of the same name).
void writePayrollArchive(Databases &databases, const PayrollPlace &payroll,
                         const QString &archivePath);

// The payroll an archive holds (the folder of its entries); raises velder::Error
// when an entry's name is unsafe (absolute, or leading out of its folder) or
// the archive holds no payroll or more than one.
QString archivedPayrollName(const QString &archivePath);

// Puts `replacement` in the place of `target` by exchanging the two names in
// one step, leaving the old folder under the name `replacement` had for the
// caller to remove.  Where the file system cannot exchange (a network share)
// it swaps by renames (swapFolderByRenames).  Raises velder::Error, with
// `target` as it was, when it cannot; the folder ".replaced-<name>" beside
// `target`, which a swap by renames needs, must be free.
void swapFolder(const QString &replacement, const QString &target);
// The swap in two renames: `target` moves aside to ".replaced-<name>", where
// it is left, then `replacement` takes its name; `between` runs between the
// two (for tests).
// Between them the name holds no payroll: a restore's intent marker puts the
// old one back if the program dies there.
void swapFolderByRenames(const QString &replacement, const QString &target,
                         const std::function<void()> &between = {});
using FolderSwap = std::function<void(const QString &replacement, const QString &target)>;

// The points a restore passes, in order, for tests that stop it there.
enum class RestoreStage {
    Unpacked,       // the archive unpacked into the work folder
    Checked,        // its databases found sound
    OldRowsKept,    // the payroll's declaration rows kept in the work folder
    IntentRecorded, // the marker written: from here a crash is settled at the next start
    RowsWritten,    // the archive's declaration rows written, not yet committed
    RowsCommitted,
    Swapped,       // the restored folder under the payroll's name
    IntentCleared, // the marker gone: the restore is done
};
using RestoreStageHook = std::function<void(RestoreStage)>;

// Replaces the payroll's folder and its declaration rows by the archive's,
// taking only the payroll's own files (payroll_files.h) from it.
// Nothing changes when the archive is unsafe, too large, is another payroll's,
// holds an unsound database or cannot be extracted whole, nor when its
// declaration rows cannot be taken over or the folder cannot be swapped in
// (`swap`, which must leave the target as it was when it fails).
void restorePayrollArchive(Databases &databases, const PayrollPlace &payroll,
                           const QString &archivePath, const FolderSwap &swap = swapFolder,
                           const RestoreStageHook &reached = {});

} // namespace velder
