// Loading a restored payroll onto the database server.
#include "payrolls/backup/restore_onto_server.h"

#include "payrolls/backup/restore_work.h"
#include "payrolls/declaration_rows.h"
#include "platform/db/databases.h"
#include "platform/db/transactions/held_database.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velder {

namespace {

// The program folder's table that notes the restores whose rows committed,
// by the payroll's place (the same on every computer of the office).
const QString CommittedNote = QStringLiteral("RestoresCommitted");

QString notedPlace(Databases &databases, const RestoreWork &work)
{
    return QDir(databases.programFolder()).relativeFilePath(folderKey(work.payroll.folder()));
}

void runForPlace(Databases &databases, const RestoreWork &work, const QString &sql)
{
    const HeldDatabase shared(databases, databases.programFolder());
    Statement statement(databases.connection(), sql.arg(shared.qualified(CommittedNote)));
    statement.bind(1, notedPlace(databases, work));
    statement.step();
}

void noteCommit(Databases &databases, const RestoreWork &work)
{
    const HeldDatabase shared(databases, databases.programFolder());
    Connection &connection = databases.connection();
    // with the server's row ids, which a backup of the program folder copies
    connection.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Place TEXT, %2)")
                           .arg(shared.qualified(CommittedNote), connection.dialect().rowIdColumn));
    runForPlace(databases, work, QStringLiteral("INSERT INTO %1 (Place) VALUES (?)"));
}

} // namespace

void setAsideRestoredDatabase(const RestoreWork &work)
{
    if (!QFile::rename(Databases::databasePath(work.extracted), work.loaded))
        throw Error(QStringLiteral("%1 could not be moved to %2.")
                        .arg(Databases::databasePath(work.extracted), work.loaded));
}

void loadRestoredPayroll(Databases &databases, const RestoreWork &work,
                         const std::function<void()> &beforeCommit)
{
    const HeldDatabase payroll(databases, work.payroll.folder());
    const QString shared = Databases::databasePath(work.shared);
    Transaction transaction(databases);
    databases.load(work.payroll.folder(), work.loaded);
    if (QFileInfo::exists(shared)) {
        Connection source(shared, true);
        replaceDeclarationRows(databases, source, QStringLiteral("main"), work.payroll.name);
    }
    noteCommit(databases, work);
    beforeCommit();
    transaction.commit();
}

bool restoreCommitted(Databases &databases, const RestoreWork &work)
{
    if (!databases.tableExists(databases.programFolder(), CommittedNote))
        return false;
    const HeldDatabase shared(databases, databases.programFolder());
    Statement noted(databases.connection(),
                    QStringLiteral("SELECT count(*) FROM %1 WHERE Place = ?")
                        .arg(shared.qualified(CommittedNote)));
    noted.bind(1, notedPlace(databases, work));
    return noted.step() && noted.column(0).toLongLong() > 0;
}

void finishCommittedRestore(const RestoreWork &work)
{
    const QString target = work.payroll.folder();
    if (QFileInfo::exists(target))
        swapFolder(work.extracted, target);
    else if (!QDir().rename(work.extracted, target))
        throw Error(QStringLiteral("The restored payroll %1 could not be put in place from %2.")
                        .arg(target, work.extracted));
}

void clearRestoreNote(Databases &databases, const RestoreWork &work)
{
    if (databases.tableExists(databases.programFolder(), CommittedNote))
        runForPlace(databases, work, QStringLiteral("DELETE FROM %1 WHERE Place = ?"));
}

} // namespace velder
