// Backing up and restoring one payroll.
#include "payrolls/payroll_archive.h"

#include "platform/db/databases.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/error.h"
#include "platform/zip/zip_archive.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

namespace velder {

namespace {

const QString SharedFolder = QStringLiteral("ProgramFolder");
const QStringList DeclarationTables = {QStringLiteral("EMP_Detail"), QStringLiteral("Recon_Detail")};

bool isDatabaseFile(const QString &relativePath)
{
    return relativePath.startsWith(Databases::FileName, Qt::CaseInsensitive)
           && !relativePath.contains(u'/');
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

// Moves `replacement` into the place of `target`, keeping the old folder until
// the new one stands.
void swapFolder(const QString &replacement, const QString &target)
{
    const QString old = QFileInfo(target).path() + QStringLiteral("/.replaced-")
                        + QFileInfo(target).fileName();
    QDir(old).removeRecursively();
    const bool hadTarget = QFileInfo::exists(target);
    if (hadTarget && !QDir().rename(target, old))
        throw Error(QStringLiteral("%1 could not be replaced").arg(target));
    if (!QDir().rename(replacement, target)) {
        if (hadTarget)
            QDir().rename(old, target);
        throw Error(QStringLiteral("%1 could not be replaced").arg(target));
    }
    QDir(old).removeRecursively();
}

// Within the caller's transaction: the payroll's rows of the declaration
// tables become those of the archived program-folder database.
void replaceDeclarationRows(Databases &databases, const QString &snapshotSchema,
                            const QString &payrollName)
{
    for (const QString &table : DeclarationTables) {
        const auto shape = databases.registry().find(table, DatabaseKind::ProgramFolder);
        QStringList columns;
        for (const FieldDef &field : shape->fields)
            columns.append(quoteIdentifier(field.name));
        Query remove(databases);
        remove.setDatabaseFolder(databases.programFolder());
        remove.setSql(QStringLiteral("DELETE FROM {db}.%1 WHERE Payroll = :payroll").arg(quoteIdentifier(table)));
        remove.bind(QStringLiteral("payroll"), payrollName);
        remove.execute();
        Query copy(databases);
        copy.setDatabaseFolder(databases.programFolder());
        copy.setSql(QStringLiteral("INSERT INTO {db}.%1 (%2) SELECT %2 FROM %3.%1 WHERE Payroll = :payroll")
                        .arg(quoteIdentifier(table), columns.join(QStringLiteral(", ")),
                             quoteIdentifier(snapshotSchema)));
        copy.bind(QStringLiteral("payroll"), payrollName);
        copy.execute();
    }
}

// Swaps the extracted payroll in and takes over its declaration rows, all or nothing.
void installRestoredPayroll(Databases &databases, const PayrollPlace &payroll,
                            const QString &extractedPayroll, const QString &extractedShared)
{
    databases.forget(payroll.folder());
    const bool hasShared = QFileInfo::exists(QDir(extractedShared).filePath(Databases::FileName));
    const QString snapshotSchema = hasShared ? databases.acquire(extractedShared) : QString();
    try {
        Transaction transaction(databases);
        if (hasShared)
            replaceDeclarationRows(databases, snapshotSchema, payroll.name);
        swapFolder(extractedPayroll, payroll.folder());
        transaction.commit();
    } catch (...) {
        if (hasShared)
            databases.release(snapshotSchema);
        throw;
    }
    if (hasShared)
        databases.release(snapshotSchema);
}

} // namespace

QString PayrollPlace::folder() const
{
    return QDir(dataRoot).filePath(name);
}

void writePayrollArchive(Databases &databases, const PayrollPlace &payroll, const QString &archivePath)
{
    QTemporaryDir snapshots;
    if (!snapshots.isValid())
        throw Error(QStringLiteral("No room for a temporary folder: %1").arg(snapshots.errorString()));
    const QString payrollSnapshot = snapshots.filePath(QStringLiteral("payroll.db"));
    const QString sharedSnapshot = snapshots.filePath(QStringLiteral("shared.db"));
    databases.snapshot(payroll.folder(), payrollSnapshot);
    databases.snapshot(databases.programFolder(), sharedSnapshot);

    QList<ZipEntry> entries = payrollFiles(payroll);
    entries.append({payrollSnapshot, payroll.name + u'/' + Databases::FileName});
    entries.append({sharedSnapshot, SharedFolder + u'/' + Databases::FileName});
    writeZipArchive(archivePath, entries);
}

QString archivedPayrollName(const QString &archivePath)
{
    QString name;
    for (const QString &entry : zipEntryNames(archivePath)) {
        const QString first = QString(entry).replace(u'\\', u'/').section(u'/', 0, 0);
        if (first == SharedFolder)
            continue;
        if (!name.isEmpty() && first.compare(name, Qt::CaseInsensitive) != 0)
            throw Error(QStringLiteral("%1 holds more than one payroll.").arg(archivePath));
        name = first;
    }
    if (name.isEmpty() || name.startsWith(u'.')) // "." would name the data root itself
        throw Error(QStringLiteral("%1 holds no payroll.").arg(archivePath));
    return name;
}

void restorePayrollArchive(Databases &databases, const PayrollPlace &payroll, const QString &archivePath)
{
    const QString archived = archivedPayrollName(archivePath);
    if (archived.compare(payroll.name, Qt::CaseInsensitive) != 0)
        throw Error(QStringLiteral("%1 holds the payroll %2, not %3.").arg(archivePath, archived, payroll.name));

    const QString staging = QDir(payroll.dataRoot).filePath(QStringLiteral(".restore-") + payroll.name);
    QDir(staging).removeRecursively();
    const QString extractedShared = QDir(staging).filePath(SharedFolder);
    try {
        extractZipArchive(archivePath, staging);
        installRestoredPayroll(databases, payroll, QDir(staging).filePath(archived), extractedShared);
    } catch (...) {
        databases.forget(extractedShared);
        QDir(staging).removeRecursively();
        throw;
    }
    databases.forget(extractedShared);
    QDir(staging).removeRecursively();
}

} // namespace velder
