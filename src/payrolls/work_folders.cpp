// Settling and removing the data root's work folders.
#include "payrolls/work_folders.h"

#include "platform/error.h"
#include "payrolls/payroll_folders.h"
#include "payrolls/restore_work.h"

#include <QDir>

namespace velder {

namespace {

QStringList foldersStartingWith(const QDir &root, const QString &prefix)
{
    return root.entryList({prefix + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

void clearWorkFolders(Databases &databases, const QString &dataRoot)
{
    const QDir root(dataRoot);
    QStringList failures;
    QStringList kept;
    for (const QString &folder : foldersStartingWith(root, RestoreWork::FolderPrefix)) {
        const QString payroll = folder.mid(RestoreWork::FolderPrefix.size());
        const RestoreWork work({dataRoot, payroll}, payroll);
        try {
            settleRestore(databases, work);
            removeRestoreWork(databases, work);
        } catch (const Error &error) {
            failures.append(error.message());
            kept << folder << RestoreWork::AsidePrefix + payroll;
        }
    }
    for (const QString &prefix : {OutOfSightPrefix, RestoreWork::AsidePrefix}) {
        for (const QString &folder : foldersStartingWith(root, prefix)) {
            if (!kept.contains(folder) && !QDir(root.filePath(folder)).removeRecursively())
                failures.append(QStringLiteral("%1 could not be removed.").arg(root.filePath(folder)));
        }
    }
    if (!failures.isEmpty())
        throw Error(failures.join(u'\n'));
}

} // namespace velder
