// Backing up and restoring one payroll.
#include "payrolls/payroll_archive.h"

#include "platform/db/databases.h"
#include "platform/db/db_errors.h"
#include "platform/db/held_database.h"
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

// The payroll's rows of the declaration tables as they stand, each with its
// row id, so that they can be put back exactly.
struct DeclarationRows {
    QString table;
    QStringList columns; // the row id first
    QVector<QVariantList> rows;
};

const QString RowIdColumn = QStringLiteral("velder_rowid");

QList<DeclarationRows> declarationRowsOf(Databases &databases, const QString &payrollName)
{
    QList<DeclarationRows> saved;
    for (const QString &table : DeclarationTables) {
        Query rows(databases);
        rows.setDatabaseFolder(databases.programFolder());
        rows.setSql(QStringLiteral("SELECT rowid AS %1, * FROM {db}.%2 WHERE Payroll = :payroll "
                                   "ORDER BY rowid")
                        .arg(RowIdColumn, quoteIdentifier(table)));
        rows.bind(QStringLiteral("payroll"), payrollName);
        rows.open();
        DeclarationRows kept{table, rows.columns(), {}};
        for (; !rows.eof(); rows.next()) {
            QVariantList values;
            for (const QString &column : kept.columns)
                values.append(rows.value(column));
            kept.rows.append(values);
        }
        saved.append(kept);
    }
    return saved;
}

void deletePayrollRows(Databases &databases, const QString &table, const QString &payrollName)
{
    Query remove(databases);
    remove.setDatabaseFolder(databases.programFolder());
    remove.setSql(QStringLiteral("DELETE FROM {db}.%1 WHERE Payroll = :payroll")
                      .arg(quoteIdentifier(table)));
    remove.bind(QStringLiteral("payroll"), payrollName);
    remove.execute();
}

// Within the caller's transaction: the payroll's rows of the declaration
// tables become those of the archived program-folder database.
void replaceDeclarationRows(Databases &databases, const HeldDatabase &snapshot,
                            const QString &payrollName)
{
    for (const QString &table : DeclarationTables) {
        const auto shape = databases.registry().find(table, DatabaseKind::ProgramFolder);
        if (!shape)
            throw tableMissing(table);
        QStringList columns;
        for (const FieldDef &field : shape->fields)
            columns.append(quoteIdentifier(field.name));
        deletePayrollRows(databases, table, payrollName);
        Query copy(databases);
        copy.setDatabaseFolder(databases.programFolder());
        copy.setSql(QStringLiteral("INSERT INTO {db}.%1 (%2) SELECT %2 FROM %3 WHERE Payroll = :payroll")
                        .arg(quoteIdentifier(table), columns.join(QStringLiteral(", ")),
                             snapshot.qualified(table)));
        copy.bind(QStringLiteral("payroll"), payrollName);
        copy.execute();
    }
}

// The payroll's declaration rows as they were before the restore, row ids and all.
void putBackDeclarationRows(Databases &databases, const QList<DeclarationRows> &saved,
                            const QString &payrollName)
{
    Transaction transaction(databases);
    for (const DeclarationRows &table : saved) {
        deletePayrollRows(databases, table.table, payrollName);
        QStringList columns;
        QStringList parameters;
        for (int i = 0; i < table.columns.size(); ++i) {
            columns.append(i == 0 ? QStringLiteral("rowid") : quoteIdentifier(table.columns[i]));
            parameters.append(QStringLiteral(":v%1").arg(i));
        }
        for (const QVariantList &row : table.rows) {
            Query insert(databases);
            insert.setDatabaseFolder(databases.programFolder());
            insert.setSql(QStringLiteral("INSERT INTO {db}.%1 (%2) VALUES (%3)")
                              .arg(quoteIdentifier(table.table), columns.join(QStringLiteral(", ")),
                                   parameters.join(QStringLiteral(", "))));
            for (int i = 0; i < row.size(); ++i)
                insert.bind(QStringLiteral("v%1").arg(i), row[i]);
            insert.execute();
        }
    }
    transaction.commit();
}

// Takes over the archive's declaration rows in a transaction that commits
// first, then swaps the extracted payroll in.  A failure of the rows leaves
// the folder unswapped; a failure of the swap (which leaves the old folder in
// place) puts the payroll's rows back as they were.
void installRestoredPayroll(Databases &databases, const PayrollPlace &payroll,
                            const QString &extractedPayroll, const QString &extractedShared,
                            const FolderSwap &swap)
{
    databases.forget(payroll.folder());
    if (!QFileInfo::exists(QDir(extractedShared).filePath(Databases::FileName))) {
        swap(extractedPayroll, payroll.folder());
        return;
    }
    const QList<DeclarationRows> before = declarationRowsOf(databases, payroll.name);
    {
        const HeldDatabase snapshot(databases, extractedShared);
        Transaction transaction(databases);
        replaceDeclarationRows(databases, snapshot, payroll.name);
        transaction.commit();
    }
    try {
        swap(extractedPayroll, payroll.folder());
    } catch (const Error &swapError) {
        try {
            putBackDeclarationRows(databases, before, payroll.name);
        } catch (const Error &putBackError) {
            throw Error(swapError.message() +
                        QStringLiteral("\nThe payroll's declaration rows could not be put back: ") +
                        putBackError.message());
        }
        throw;
    } catch (...) {
        putBackDeclarationRows(databases, before, payroll.name);
        throw;
    }
}

} // namespace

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

void restorePayrollArchive(Databases &databases, const PayrollPlace &payroll, const QString &archivePath,
                           const FolderSwap &swap)
{
    const QString archived = archivedPayrollName(archivePath);
    if (archived.compare(payroll.name, Qt::CaseInsensitive) != 0)
        throw Error(QStringLiteral("%1 holds the payroll %2, not %3.").arg(archivePath, archived, payroll.name));

    const QString staging = QDir(payroll.dataRoot).filePath(QStringLiteral(".restore-") + payroll.name);
    QDir(staging).removeRecursively();
    const QString extractedShared = QDir(staging).filePath(SharedFolder);
    try {
        extractZipArchive(archivePath, staging);
        installRestoredPayroll(databases, payroll, QDir(staging).filePath(archived), extractedShared,
                               swap);
    } catch (...) {
        databases.forget(extractedShared);
        QDir(staging).removeRecursively();
        throw;
    }
    databases.forget(extractedShared);
    QDir(staging).removeRecursively();
}

} // namespace velder
