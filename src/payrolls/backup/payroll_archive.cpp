// Backing up and restoring one payroll.
#include "payrolls/backup/payroll_archive.h"

#include "data/paysheet/pay_sheet_stamp.h"
#include "payrolls/backup/payroll_files.h"
#include "payrolls/backup/restore_checks.h"
#include "payrolls/backup/restore_onto_server.h"
#include "payrolls/backup/restore_work.h"
#include "payrolls/declaration_rows.h"
#include "payrolls/work_folders.h"
#include "platform/db/databases.h"
#include "platform/db/transactions/payroll_file_locks.h"
#include "platform/db/transactions/payroll_hold.h"
#include "platform/error.h"
#include "platform/files/folder_exchange.h"
#include "platform/files/make_folder.h"
#include "platform/zip/zip_archive.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <optional>

namespace velder {

namespace {

bool isDatabaseFile(const QString &relativePath)
{
    return relativePath.startsWith(Databases::FileName, Qt::CaseInsensitive) &&
           !relativePath.contains(u'/');
}

QList<ZipEntry> payrollFiles(const PayrollPlace &payroll)
{
    QList<ZipEntry> entries;
    const QDir folder(payroll.folder());
    QDirIterator files(payroll.folder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = folder.relativeFilePath(path);
        if (!isDatabaseFile(relative)) // the database and its journal go in as a snapshot
            entries.append({path, payroll.name + u'/' + relative});
    }
    return entries;
}

QString asideOf(const QString &target)
{
    return QFileInfo(target).path() + u'/' + RestoreWork::AsidePrefix +
           QFileInfo(target).fileName();
}

bool onServer(Databases &databases)
{
    return databases.connection().server() != nullptr;
}

// The payroll held as a posting holds it, from before the first change
// until the restore is done or abandoned, so that another computer's step
// that needs it to itself (another restore too) is refused meanwhile, and
// its edits too.  Holding needs the folder: a payroll not there is held once
// an earlier restore's settling had its chance to put it back
// (holdMissingFolder), in a folder made for that, which goes again when the
// restore does not stand.  On SQLite files the hold is a file in the folder,
// so the restored folder is held too before it takes the payroll's name
// (holdRestoredFolder): the name stays held across the swap.
class HeldPayroll {
public:
    HeldPayroll(Databases &databases, const QString &folder)
        : databases_(databases), folder_(folder)
    {
        if (QFileInfo::exists(folder))
            hold_.emplace(databases, folder, HeldFor::Posting);
    }
    void holdMissingFolder()
    {
        if (hold_)
            return;
        made_ = !QFileInfo::exists(folder_);
        if (made_)
            makeFolder(folder_);
        try {
            hold_.emplace(databases_, folder_, HeldFor::Posting);
        } catch (...) {
            removeMadeFolder();
            throw;
        }
    }
    ~HeldPayroll()
    {
        restoredHold_.reset();
        hold_.reset();
        removeMadeFolder();
    }
    HeldPayroll(const HeldPayroll &) = delete;
    HeldPayroll &operator=(const HeldPayroll &) = delete;

    void holdRestoredFolder(const QString &restored)
    {
        if (!onServer(databases_))
            restoredHold_.emplace(databases_, restored, HeldFor::Posting);
    }
    void restored() { made_ = false; }

private:
    void removeMadeFolder() noexcept
    {
        if (!made_)
            return;
        QFile::remove(PayrollFileLocks::holdFilePath(folder_));
        if (!QDir().rmdir(folder_))
            return;
        try {
            databases_.forget(folder_);
            databases_.folderRemoved(folder_);
        } catch (const Error &error) {
            qWarning("%s", qPrintable(error.message()));
        }
    }

    Databases &databases_;
    QString folder_;
    bool made_ = false;
    std::optional<PayrollHold> hold_;
    std::optional<PayrollHold> restoredHold_;
};

// Takes over the archive's declaration rows (on a server, its tables too) in a
// transaction that commits, then swaps the unpacked payroll in.
void installRestoredPayroll(Databases &databases, const RestoreWork &work, const FolderSwap &swap,
                            const RestoreStageHook &reached, HeldPayroll &held)
{
    const auto written = [&reached] { reached(RestoreStage::RowsWritten); };
    if (onServer(databases))
        loadRestoredPayroll(databases, work, written);
    else if (QFileInfo::exists(Databases::databasePath(work.shared)))
        takeOverDeclarationRows(databases, work, written);
    reached(RestoreStage::RowsCommitted);
    held.holdRestoredFolder(work.extracted);
    swap(work.extracted, work.payroll.folder());
    reached(RestoreStage::Swapped);
    if (onServer(databases))
        clearRestoreNote(databases, work);
    if (!QFile::remove(work.marker))
        throw Error(QStringLiteral("%1 could not be removed.").arg(work.marker));
    reached(RestoreStage::IntentCleared);
}

// The entries a restore takes: the payroll's own files and the program
// folder's database (the archive holds one payroll, archivedPayrollName).
bool restoreTakes(const QString &entry)
{
    const QString inside = entry.section(u'/', 1);
    if (entry.section(u'/', 0, 0) == ArchivedSharedFolder)
        return inside == Databases::FileName;
    return isPayrollOwnFile(inside);
}

// Unpacks and checks the archive, keeps the payroll's rows and records the
// intent: up to here the payroll is untouched.
void prepareRestore(Databases &databases, const QString &archivePath, const RestoreWork &work,
                    const RestoreStageHook &reached)
{
    extractZipArchive(archivePath, work.folder,
                      restoreLimits(work.payroll.dataRoot, databases.programFolder()),
                      restoreTakes);
    reached(RestoreStage::Unpacked);
    checkUnpackedDatabases(archivePath, work);
    keepTablesOnly(archivePath, work, databases.registry());
    // An edit begun on the payroll it replaces is refused when stored.
    stampRestoredPaySheets(Databases::databasePath(work.extracted));
    reached(RestoreStage::Checked);
    databases.forget(work.payroll.folder());
    if (onServer(databases)) {
        clearRestoreNote(databases, work); // one an earlier restore left would mislead the settling
        setAsideRestoredDatabase(work);    // the server keeps the old rows until the commit
    } else {
        makeFolder(work.savedRows);
        saveDeclarationRows(databases, work.payroll.name, work.savedRows);
    }
    reached(RestoreStage::OldRowsKept);
    recordRestoreIntent(work);
    reached(RestoreStage::IntentRecorded);
}

// After a failure: the payroll as it was and no work left, or, when even that
// fails, the work kept for the next start to settle.  True when the settling
// finished the restore instead (on a server, after its commit).  A fault the
// settling meets again (the connection to the server lost) is said once.
bool abandonRestore(Databases &databases, const RestoreWork &work, const QString &reason)
{
    bool restored = false;
    try {
        restored = settleRestore(databases, work);
    } catch (const Error &error) {
        if (error.message() == reason)
            throw;
        throw Error(reason + QStringLiteral("\nThe payroll could not be put back as it was: ") +
                    error.message());
    }
    removeRestoreWork(databases, work);
    return restored;
}

} // namespace

void swapFolderByRenames(const QString &replacement, const QString &target,
                         const std::function<void()> &between)
{
    const QString aside = asideOf(target);
    const bool hadTarget = QFileInfo::exists(target);
    if (hadTarget && !QDir().rename(target, aside))
        throw Error(QStringLiteral("%1 could not be replaced").arg(target));
    if (between)
        between();
    if (!QDir().rename(replacement, target)) {
        if (hadTarget)
            QDir().rename(aside, target);
        throw Error(QStringLiteral("%1 could not be replaced").arg(target));
    }
}

void swapFolder(const QString &replacement, const QString &target)
{
    const QString aside = asideOf(target);
    QDir(aside).removeRecursively();
    if (QFileInfo::exists(aside)) // a swap by renames would need it
        throw Error(
            QStringLiteral("%1 could not be replaced: %2 is in the way").arg(target, aside));
    if (!QFileInfo::exists(target) || !exchangeFolders(replacement, target))
        swapFolderByRenames(replacement, target);
}

const QString ArchivedSharedFolder = QStringLiteral("ProgramFolder");

QString PayrollPlace::folder() const
{
    return QDir(dataRoot).filePath(name);
}

void writePayrollArchive(Databases &databases, const PayrollPlace &payroll,
                         const QString &archivePath)
{
    QTemporaryDir snapshots;
    if (!snapshots.isValid())
        throw Error(
            QStringLiteral("No room for a temporary folder: %1").arg(snapshots.errorString()));
    const QString payrollSnapshot = snapshots.filePath(QStringLiteral("payroll.db"));
    const QString sharedSnapshot = snapshots.filePath(QStringLiteral("shared.db"));
    databases.snapshot(payroll.folder(), payrollSnapshot);
    databases.snapshot(databases.programFolder(), sharedSnapshot);

    QList<ZipEntry> entries = payrollFiles(payroll);
    entries.append({payrollSnapshot, payroll.name + u'/' + Databases::FileName});
    entries.append({sharedSnapshot, ArchivedSharedFolder + u'/' + Databases::FileName});
    writeZipArchive(archivePath, entries);
}

QString archivedPayrollName(const QString &archivePath)
{
    QString name;
    for (const QString &entry : zipEntryNames(archivePath)) {
        const QString unsafe = unsafeEntryReason(entry);
        if (!unsafe.isEmpty())
            throw Error(QStringLiteral("%1 was not restored: %2.").arg(archivePath, unsafe));
        const QString first = QString(entry).replace(u'\\', u'/').section(u'/', 0, 0);
        if (first == ArchivedSharedFolder)
            continue;
        if (!name.isEmpty() && first.compare(name, Qt::CaseInsensitive) != 0)
            throw Error(QStringLiteral("%1 holds more than one payroll.").arg(archivePath));
        name = first;
    }
    if (name.isEmpty() || name.startsWith(u'.')) // "." would name the data root itself
        throw Error(QStringLiteral("%1 holds no payroll.").arg(archivePath));
    return name;
}

void restorePayrollArchive(Databases &databases, const PayrollPlace &payroll,
                           const QString &archivePath, const FolderSwap &swap,
                           const RestoreStageHook &reached)
{
    const QString archived = archivedPayrollName(archivePath);
    if (archived.compare(payroll.name, Qt::CaseInsensitive) != 0)
        throw Error(QStringLiteral("%1 holds the payroll %2, not %3.")
                        .arg(archivePath, archived, payroll.name));

    const RestoreWork work(payroll, archived);
    HeldPayroll held(databases, payroll.folder());
    const auto claim = claimWorkFolder(work.folder);
    if (!claim)
        throw Error(
            QStringLiteral("The payroll %1 is being restored elsewhere.").arg(payroll.name));
    // an earlier restore of this payroll that a crash cut off comes first
    settleRestore(databases, work);
    removeRestoreWork(databases, work);
    held.holdMissingFolder();
    const RestoreStageHook stage = [&reached](RestoreStage reachedStage) {
        if (reached)
            reached(reachedStage);
    };
    try {
        prepareRestore(databases, archivePath, work, stage);
        installRestoredPayroll(databases, work, swap, stage, held);
    } catch (const Error &error) {
        if (!abandonRestore(databases, work, error.message()))
            throw;
    } catch (...) {
        if (!abandonRestore(databases, work, QString()))
            throw;
    }
    held.restored();
    removeRestoreWork(databases, work);
}

} // namespace velder
