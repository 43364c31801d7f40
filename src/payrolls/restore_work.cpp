// The restore's work folder, its intent marker and the settling after a crash.
#include "payrolls/restore_work.h"

#include "platform/db/databases.h"
#include "platform/error.h"
#include "platform/files/folder_exchange.h"
#include "payrolls/declaration_rows.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace velder {

namespace {

const QString RestoredKey = QStringLiteral("restored");
const QString HadPayrollKey = QStringLiteral("hadPayroll");

// What the marker says; raises when it cannot be read, since nothing can
// then be decided.
struct Intent {
    QString restored; // the identity of the unpacked folder
    bool hadPayroll;  // whether an old payroll stood under the name
};

Intent recordedIntent(const RestoreWork &work)
{
    QFile file(work.marker);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("%1: %2").arg(work.marker, file.errorString()));
    const QJsonObject marker = QJsonDocument::fromJson(file.readAll()).object();
    const Intent intent{marker.value(RestoredKey).toString(), marker.value(HadPayrollKey).toBool()};
    if (intent.restored.isEmpty())
        throw Error(QStringLiteral("%1 cannot be read.").arg(work.marker));
    return intent;
}

// Puts the old payroll back under its name when a swap by renames was cut off
// between its two renames.
void putBackOldFolder(const RestoreWork &work, const Intent &intent)
{
    const QString target = work.payroll.folder();
    if (QFileInfo::exists(target) || !intent.hadPayroll)
        return;
    if (!QFileInfo::exists(work.aside) || fileIdentity(work.aside) == intent.restored ||
        !QDir().rename(work.aside, target))
        throw Error(QStringLiteral("The payroll %1 could not be put back from %2.").arg(target, work.aside));
}

} // namespace

const QString RestoreWork::FolderPrefix = QStringLiteral(".restore-");
const QString RestoreWork::AsidePrefix = QStringLiteral(".replaced-");

RestoreWork::RestoreWork(const PayrollPlace &payroll, const QString &archivedName)
    : payroll(payroll),
      folder(QDir(payroll.dataRoot).filePath(FolderPrefix + payroll.name)),
      extracted(QDir(folder).filePath(archivedName)),
      shared(QDir(folder).filePath(ArchivedSharedFolder)),
      savedRows(QDir(folder).filePath(QStringLiteral(".rows-before"))), // no payroll's name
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
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("payroll"), work.payroll.name},
                                         {RestoredKey, identity},
                                         {HadPayrollKey, QFileInfo::exists(work.payroll.folder())}})
                   .toJson());
    if (!file.commit())
        throw Error(QStringLiteral("%1: %2").arg(work.marker, file.errorString()));
}

void settleRestore(Databases &databases, const RestoreWork &work)
{
    if (!QFileInfo::exists(work.marker))
        return;
    const Intent intent = recordedIntent(work);
    if (fileIdentity(work.payroll.folder()) != intent.restored) {
        putBackOldFolder(work, intent);
        putBackDeclarationRows(databases, work.payroll.name, work.savedRows);
    }
    if (!QFile::remove(work.marker))
        throw Error(QStringLiteral("%1 could not be removed.").arg(work.marker));
}

void removeRestoreWork(Databases &databases, const RestoreWork &work)
{
    databases.forget(work.shared);
    databases.forget(work.savedRows);
    QDir(work.folder).removeRecursively();
    QDir(work.aside).removeRecursively();
}

} // namespace velder
