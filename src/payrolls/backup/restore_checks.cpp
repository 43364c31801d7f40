// The restore's checks of an archive before and after it is unpacked.
#include "payrolls/backup/restore_checks.h"

#include "payrolls/backup/restore_work.h"
#include "payrolls/declaration_rows.h"
#include "payrolls/payroll_folders.h"
#include "platform/db/connection/sqlite.h"
#include "platform/db/copies/database_check.h"
#include "platform/db/copies/database_copy.h"
#include "platform/db/databases.h"
#include "platform/error.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace velder {

namespace {

constexpr qint64 Headroom = 20;
constexpr qint64 MinimumBytes = qint64(1) << 30;
constexpr qint64 MinimumEntries = 10000;

struct FolderSize {
    qint64 bytes = 0;
    qint64 files = 0;
};

FolderSize folderSize(const QString &folder)
{
    FolderSize size;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        size.bytes += files.nextFileInfo().size();
        size.files += 1;
    }
    return size;
}

// Why the folder's database is not a sound one holding the tables ("is
// damaged: ..."); empty when it is.  It is first opened for writing, so that
// a journal unpacked with it is rolled back before the check, as the program
// would at its first read.
QString databaseProblem(const QString &folder, const QStringList &tables)
{
    const QString path = Databases::databasePath(folder);
    if (!QFileInfo(path).isFile())
        return QStringLiteral("is missing");
    try {
        Connection connection(path);
        const QStringList faults = databaseFaults(connection, CheckDepth::Full);
        if (!faults.isEmpty())
            return QStringLiteral("is damaged: ") + faults.join(QStringLiteral("; "));
    } catch (const Error &error) {
        return QStringLiteral("is damaged: ") + error.message();
    }
    if (!Databases::folderHoldsTables(folder, tables))
        return QStringLiteral("is empty or lacks the tables ") + tables.join(QStringLiteral(", "));
    return QString();
}

// "<archive> was not restored: its database <file> <problem>."
Error notRestored(const QString &archivePath, const RestoreWork &work, const QString &folder,
                  const QString &problem)
{
    return Error(QStringLiteral("%1 was not restored: its database %2 %3.")
                     .arg(archivePath,
                          QDir(work.folder).relativeFilePath(Databases::databasePath(folder)),
                          problem));
}

void refuseUnsound(const QString &archivePath, const RestoreWork &work, const QString &folder,
                   const QStringList &tables)
{
    const QString problem = databaseProblem(folder, tables);
    if (!problem.isEmpty())
        throw notRestored(archivePath, work, folder, problem);
}

} // namespace

ZipLimits restoreLimits(const QString &dataRoot, const QString &programFolder)
{
    FolderSize largest;
    for (const QString &name : payrollFolders(dataRoot)) {
        const FolderSize size = folderSize(QDir(dataRoot).filePath(name));
        largest.bytes = qMax(largest.bytes, size.bytes);
        largest.files = qMax(largest.files, size.files);
    }
    const qint64 shared = QFileInfo(Databases::databasePath(programFolder)).size();
    return {qMax(MinimumEntries, Headroom * (largest.files + 1)),
            qMax(MinimumBytes, Headroom * (largest.bytes + shared))};
}

void checkUnpackedDatabases(const QString &archivePath, const RestoreWork &work)
{
    refuseUnsound(archivePath, work, work.extracted, PayrollTablesPresent);
    if (QFileInfo::exists(Databases::databasePath(work.shared)))
        refuseUnsound(archivePath, work, work.shared, declarationTables());
}

void keepTablesOnly(const QString &archivePath, const RestoreWork &work,
                    const SchemaRegistry &registry)
{
    for (const QString &folder : {work.extracted, work.shared}) {
        const QString path = Databases::databasePath(folder);
        if (!QFileInfo::exists(path))
            continue;
        try {
            copyTablesOnly(path, registry);
        } catch (const Error &error) {
            throw notRestored(archivePath, work, folder,
                              QStringLiteral("could not be read: ") + error.message());
        }
    }
}

} // namespace velder
