// The restore's work folder, its intent marker and the settling after a crash.
#include "payrolls/backup/restore_work.h"

#include "payrolls/backup/restore_onto_server.h"
#include "payrolls/declaration_rows.h"
#include "platform/db/connection/query.h"
#include "platform/db/databases.h"
#include "platform/db/transactions/held_database.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/files/folder_exchange.h"
#include "platform/files/whole_file.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace velder {

namespace {

const QString UnpackedKey = QStringLiteral("unpacked");
const QString RestoredKey = QStringLiteral("restored");
const QString HadPayrollKey = QStringLiteral("hadPayroll");

// The table whose presence in the database of kept rows proves that the
// archive's declaration rows were committed.
const QString TakenOverNote = QStringLiteral("RowsTakenOver");

// What the marker says.
struct Intent {
    QString unpacked; // the unpacked payroll folder (in the work folder until it is swapped in)
    QString restored; // its identity
    bool hadPayroll;  // whether an old payroll stood under the name
};

// Raises when the marker cannot be read, since nothing can then be decided.
Intent recordedIntent(const RestoreWork &work)
{
    QFile file(work.marker);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("%1: %2").arg(work.marker, file.errorString()));
    const QJsonObject marker = QJsonDocument::fromJson(file.readAll()).object();
    const QString unpacked = marker.value(UnpackedKey).toString();
    const Intent intent{unpacked.isEmpty() ? QString() : QDir(work.folder).filePath(unpacked),
                        marker.value(RestoredKey).toString(), marker.value(HadPayrollKey).toBool()};
    if (intent.unpacked.isEmpty() || intent.restored.isEmpty())
        throw Error(QStringLiteral("%1 cannot be read.").arg(work.marker));
    return intent;
}

// Whether the unpacked folder stands under the payroll's name: it has the
// identity, or it has left the work folder for the name (a swap by renames,
// which also serves file systems whose identities may change on remounting).
bool restoredInPlace(const RestoreWork &work, const Intent &intent)
{
    const QString target = work.payroll.folder();
    return QFileInfo::exists(target) &&
           (fileIdentity(target) == intent.restored || !QFileInfo::exists(intent.unpacked));
}

// Puts the old payroll back under its name when a swap by renames was cut off
// between its two renames (the unpacked folder still waits in the work folder).
void putBackOldFolder(const RestoreWork &work, const Intent &intent)
{
    const QString target = work.payroll.folder();
    if (QFileInfo::exists(target) || !intent.hadPayroll)
        return;
    if (!QFileInfo::exists(work.aside) || !QFileInfo::exists(intent.unpacked) ||
        !QDir().rename(work.aside, target))
        throw Error(QStringLiteral("The payroll %1 could not be put back from %2.")
                        .arg(target, work.aside));
}

void executeIn(Databases &databases, const QString &folder, const QString &sql)
{
    Query statement(databases);
    statement.setDatabaseFolder(folder);
    statement.setSql(sql);
    statement.execute();
}

// Whether the archive's declaration rows were committed; raises when the
// kept rows are gone, since nothing can then be decided.
bool rowsTakenOver(Databases &databases, const RestoreWork &work)
{
    if (!QFileInfo::exists(Databases::databasePath(work.savedRows)))
        throw Error(QStringLiteral("%1 cannot be read.").arg(work.savedRows));
    return databases.tableExists(work.savedRows, TakenOverNote);
}

// The kept rows back and the note gone, in one transaction, so that a second
// settling finds nothing to put back.
void putBackDeclarationRows(Databases &databases, const RestoreWork &work)
{
    const HeldDatabase saved(databases, work.savedRows);
    Transaction transaction(databases);
    replaceDeclarationRows(databases, saved, work.payroll.name, RowIds::Kept);
    executeIn(databases, work.savedRows, QStringLiteral("DROP TABLE {db}.%1").arg(TakenOverNote));
    transaction.commit();
}

// On a server the commit decides (restore_onto_server.h); true when the
// restored payroll stands.
bool settleOnServer(Databases &databases, const RestoreWork &work, const Intent &intent)
{
    bool restored = restoredInPlace(work, intent);
    if (!restored && restoreCommitted(databases, work)) {
        finishCommittedRestore(work);
        restored = true;
    } else if (!restored) {
        putBackOldFolder(work, intent);
    }
    clearRestoreNote(databases, work);
    return restored;
}

} // namespace

const QString RestoreWork::FolderPrefix = QStringLiteral(".restore-");
const QString RestoreWork::AsidePrefix = QStringLiteral(".replaced-");

RestoreWork::RestoreWork(const PayrollPlace &payroll, const QString &archivedName)
    : payroll(payroll), folder(QDir(payroll.dataRoot).filePath(FolderPrefix + payroll.name)),
      extracted(QDir(folder).filePath(archivedName)),
      shared(QDir(folder).filePath(ArchivedSharedFolder)),
      savedRows(QDir(folder).filePath(QStringLiteral(".rows-before"))), // no payroll's name
      loaded(QDir(folder).filePath(QStringLiteral(".payroll.db"))),
      marker(QDir(folder).filePath(QStringLiteral(".intent"))),
      aside(QDir(payroll.dataRoot).filePath(AsidePrefix + payroll.name))
{}

void recordRestoreIntent(const RestoreWork &work)
{
    const QString identity = fileIdentity(work.extracted);
    if (identity.isEmpty())
        throw Error(QStringLiteral("%1 does not exist.").arg(work.extracted));
    QSaveFile file(work.marker);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(QStringLiteral("%1: %2").arg(work.marker, file.errorString()));
    file.write(QJsonDocument(QJsonObject{{UnpackedKey, QFileInfo(work.extracted).fileName()},
                                         {RestoredKey, identity},
                                         {HadPayrollKey, QFileInfo::exists(work.payroll.folder())}})
                   .toJson());
    if (!commitWhole(file))
        throw Error(QStringLiteral("%1: %2").arg(work.marker, file.errorString()));
}

void takeOverDeclarationRows(Databases &databases, const RestoreWork &work,
                             const std::function<void()> &beforeCommit)
{
    const HeldDatabase snapshot(databases, work.shared);
    const HeldDatabase saved(databases, work.savedRows);
    Transaction transaction(databases);
    replaceDeclarationRows(databases, snapshot, work.payroll.name, RowIds::New);
    executeIn(databases, work.savedRows,
              QStringLiteral("CREATE TABLE {db}.%1 (Payroll TEXT)").arg(TakenOverNote));
    beforeCommit();
    transaction.commit();
}

bool settleRestore(Databases &databases, const RestoreWork &work)
{
    if (!QFileInfo::exists(work.marker))
        return false;
    const Intent intent = recordedIntent(work);
    bool restored = false;
    if (databases.connection().server()) {
        restored = settleOnServer(databases, work, intent);
    } else if (restoredInPlace(work, intent)) {
        restored = true;
    } else {
        putBackOldFolder(work, intent);
        if (rowsTakenOver(databases, work))
            putBackDeclarationRows(databases, work);
    }
    if (!QFile::remove(work.marker))
        throw Error(QStringLiteral("%1 could not be removed.").arg(work.marker));
    return restored;
}

void removeRestoreWork(Databases &databases, const RestoreWork &work)
{
    databases.forget(work.shared);
    databases.forget(work.savedRows);
    QDir(work.folder).removeRecursively();
    QDir(work.aside).removeRecursively();
}

} // namespace velder
