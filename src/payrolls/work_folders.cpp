// Claiming, settling and removing the data root's work folders.
#include "payrolls/work_folders.h"

#include "platform/error.h"
#include "payrolls/payroll_folders.h"
#include "payrolls/restore_work.h"

#include <QDir>

namespace velder {

namespace {

const QString LockSuffix = QStringLiteral(".lock");

// The work folders whose names start with the prefix, also those of which
// only the lock file is left.
QStringList workFolders(const QDir &root, const QString &prefix)
{
    QStringList names;
    for (QString name : root.entryList({prefix + u'*'}, QDir::Dirs | QDir::Files | QDir::Hidden |
                                                            QDir::NoDotAndDotDot)) {
        if (name.endsWith(LockSuffix))
            name.chop(LockSuffix.size());
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

class Clearing {
public:
    Clearing(Databases &databases, const QString &dataRoot) : databases_(databases), root_(dataRoot)
    {}

    // A restore is settled before its folders go; one that cannot be keeps them.
    void settleRestore(const QString &folder)
    {
        const QString payroll = folder.mid(RestoreWork::FolderPrefix.size());
        const auto claim = claimWorkFolder(root_.filePath(folder));
        if (!claim)
            return;
        const RestoreWork work({root_.path(), payroll}, payroll);
        try {
            velder::settleRestore(databases_, work);
            removeRestoreWork(databases_, work);
        } catch (const Error &error) {
            failures_.append(error.message());
            kept_.append(RestoreWork::AsidePrefix + payroll);
        }
    }

    // A folder aside belongs to its payroll's restore.
    void removeAside(const QString &folder)
    {
        const QString restore =
            RestoreWork::FolderPrefix + folder.mid(RestoreWork::AsidePrefix.size());
        if (!kept_.contains(folder))
            remove(folder, restore);
    }

    void remove(const QString &folder, const QString &owner)
    {
        const auto claim = claimWorkFolder(root_.filePath(owner));
        if (claim && !QDir(root_.filePath(folder)).removeRecursively())
            failures_.append(
                QStringLiteral("%1 could not be removed.").arg(root_.filePath(folder)));
    }

    const QStringList &failures() const { return failures_; }

private:
    Databases &databases_;
    QDir root_;
    QStringList failures_;
    QStringList kept_;
};

} // namespace

std::unique_ptr<QLockFile> claimWorkFolder(const QString &folder)
{
    auto lock = std::make_unique<QLockFile>(folder + LockSuffix);
    lock->setStaleLockTime(0); // only a holder known to be dead gives way, however long a step runs
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

void clearWorkFolders(Databases &databases, const QString &dataRoot)
{
    const QDir root(dataRoot);
    Clearing clearing(databases, dataRoot);
    for (const QString &folder : workFolders(root, RestoreWork::FolderPrefix))
        clearing.settleRestore(folder);
    for (const QString &folder : workFolders(root, RestoreWork::AsidePrefix))
        clearing.removeAside(folder);
    for (const QString &folder : workFolders(root, OutOfSightPrefix))
        clearing.remove(folder, folder);
    if (!clearing.failures().isEmpty())
        throw Error(clearing.failures().join(u'\n'));
}

} // namespace velder
