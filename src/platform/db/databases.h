// The program's databases: one SQLite file per folder, all reached through one
// connection.
//
// The program folder's file is the main database; every other folder's file (a
// payroll, the data root) is attached under an alias of its own when a table
// or query first needs it.  Because all of them share one connection, one
// transaction can span a payroll and the program folder's shared tables and
// still commit whole or not at all.
#pragma once

#include "platform/db/connection/sqlite.h"
#include "platform/db/schema/schema_registry.h"
#include "platform/db/text_hash.h"
#include "platform/db/transactions/payroll_file_locks.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <unordered_map>

namespace velder {

class AutoNumbers;
struct ServerAddress;

// How long each commit waits for the disk.  Full, the program's, survives a
// power cut; Off is for throw-away databases, such as a test's, that never need to.
enum class Durability { Full, Off };

class Databases {
public:
    // The file that holds a folder's tables.
    static const QString FileName;

    // Opens the program folder's file, creating it when missing; a file that
    // cannot be read as a database raises DamagedDatabase (db_errors.h).
    Databases(const QString &programFolder, const SchemaRegistry &registry,
              Durability durability = Durability::Full);
    // The same on a database server: each folder's tables are a schema of the
    // server's database, so one transaction still spans them all.  A folder
    // whose schema is not there yet moves its database file onto the server
    // when first reached (the file is kept as "velder.db.on-server").  A
    // server that cannot be reached raises an Error naming it.
    Databases(const QString &programFolder, const SchemaRegistry &registry,
              const ServerAddress &server);
    ~Databases();
    Databases(const Databases &) = delete;
    Databases &operator=(const Databases &) = delete;

    Connection &connection() { return *connection_; }
    // The auto-increment numbers of every table; their marks are written before
    // a savepoint starts and before the transaction commits.
    AutoNumbers &autoNumbers() { return *autoNumbers_; }

    // The rows the record layer wrote to a table (a view, a row inserter),
    // counted at one address for the life of these databases.
    qint64 &writeCounter(const QString &schema, const QString &table);
    // Notes that the connection's last statement wrote one row of the table
    // whose counter this is: the other tables' next numbers stay known, and
    // what views read from other tables stays as read.
    void rowWritten(qint64 &counter, const QString &schema, const QString &table);
    // The changes made through this connection that no counter accounts for
    // (plain SQL): any of them may have touched any row.
    qint64 unaccountedChanges() const;
    const SchemaRegistry &registry() const { return registry_; }
    // On a server, raises in words where the login does not act as the role
    // that owns the database, before `step` ("restore a backup"), which makes
    // or replaces tables, changes anything.
    void requireOwnerRole(const QString &step) const;
    // Refuses a write outside a transaction (a clerk's edit) to the folder of
    // `schema` while another computer's posting holds it (PayrollHold for a
    // posting), at once and before anything is written, with
    // postingRunning().  Kept while the write runs, the result keeps a
    // posting from starting under it.  A write inside a transaction (a step)
    // is refused so with a PostingRunning worded as payrollInUse(), and its
    // transaction keeps a posting from starting until it ends.
    [[nodiscard]] WriteShare refuseWriteWhilePosting(const QString &schema);
    // On SQLite files, the payrolls this program holds (PayrollHold).
    PayrollFileLocks &fileLocks() { return fileLocks_; }
    const QString &programFolder() const { return programFolder_; }

    // The alias under which a folder's database is reached; the folder's file is
    // attached (and created) when this is first asked.  A user holds the alias
    // from acquire() to release() so that it is not detached meanwhile.
    QString acquire(const QString &folder);
    void release(const QString &schema);

    static QString databasePath(const QString &folder);
    // True when the folder's database holds every one of the tables; never
    // creates a file.  While the program keeps its payrolls on a server, the
    // folder's tables there count too.
    static bool folderHoldsTables(const QString &folder, const QStringList &tableNames);

    // Writes a consistent copy of a folder's database to a new file (for
    // backups); on a server too the copy is an SQLite file.  A file another
    // computer's restore replaced while a view held it raises PayrollReplaced.
    void snapshot(const QString &folder, const QString &targetFile);
    // On a server: replaces the folder's tables by those of an SQLite file
    // (a restored backup, a payroll moved onto the server), in one transaction
    // (the caller's, when it holds one): tables the file lacks go.
    void load(const QString &folder, const QString &sourceFile);
    // Lets go of a folder's database (before its folder is replaced or removed);
    // refuses while a table or query of it is in use.
    void forget(const QString &folder);
    // The same for a folder whose views and steps all ended (a payroll
    // closed); one still in use, or reached inside a transaction, stays.
    void letGo(const QString &folder);
    // A forgotten folder renamed or removed: on a server its tables go with
    // it (on SQLite its file did already).  A move onto a name whose tables
    // are there raises.
    void folderMoved(const QString &from, const QString &to);
    void folderRemoved(const QString &folder);
    // Raises PayrollReplaced where another computer's restore replaced the
    // folder's file since this connection attached it: what it reads is then
    // of the file replaced.  Nothing on a server.  A replaced file that
    // nothing holds is attached afresh when next acquired.
    void requireFileInPlace(const QString &folder);

    // A table found once is remembered until the connection runs what may
    // change the tables (Connection::schemaChanges: DDL, ATTACH, DETACH, a
    // rollback), so that views opened one after another ask once.
    bool tableExists(const QString &folder, const QString &tableName);
    // Makes a table with its key and indexes in one transaction.
    void createTable(const QString &folder, const TableDef &table);
    // What a folder's database holds as stored, whatever is registered
    // (stored_shape.cpp): its tables by name, a table's columns in their
    // order, the indexes the program made on it.  A server keeps names in
    // lower case.
    QStringList tableNames(const QString &folder);
    QStringList columnNames(const QString &folder, const QString &tableName);
    QStringList indexNames(const QString &folder, const QString &tableName);
    // Adds a column of the field's kind to a stored table; its rows hold NULL there.
    void addColumn(const QString &folder, const QString &tableName, const FieldDef &field);
    // Creates every registered table of one kind of database in a folder.
    void createRegisteredTables(const QString &folder, DatabaseKind kind);

    // Savepoints behind Transaction; a rollback makes every open view re-read,
    // and raises the failures of those that could not together, after all ran.
    // beginSavepoint() returns the new savepoint's depth.  A release that fails
    // (a commit another program's lock blocks) rolls the whole transaction back.
    int beginSavepoint();
    void releaseSavepoint();
    void rollbackSavepoint();
    // The savepoints open, as SQLite sees them: none once it ended the
    // transaction itself after an error.
    int savepointDepth() const;
    bool inTransaction() const { return savepointDepth() > 0; }

    using Resync = std::function<void()>;
    int addRollbackListener(Resync listener);
    void removeRollbackListener(int id);
    // Told just before the whole transaction commits, still inside it.
    int addCommitListener(Resync listener);
    void removeCommitListener(int id);

    // Told, with a message for the person, when a rollback that cannot raise
    // (a Transaction left without commit(), by an exception or a return) left
    // views that could not read their rows again: what a window shows of them
    // may be out of date.  Without a notice the message is only logged.
    using OutOfDateNotice = std::function<void(const QString &message)>;
    // Returns the notice it replaces.
    OutOfDateNotice setOutOfDateNotice(OutOfDateNotice notice);
    // Passes the failures of such a rollback on; never raises.
    void reportViewsOutOfDate(const QString &failures) noexcept;

private:
    QString attach(const QString &folder);
    void snapshotFromServer(const QString &schema, const QString &targetFile);
    void makeServerSchema(const QString &key, const QString &schema);
    bool serverHoldsTables(const QString &folder, const QStringList &tableNames);
    void detachUnused();
    bool replacedAndUnused(const QString &schema) const;
    void detach(const QString &key, const QString &schema);
    void rollBackWholeTransaction();
    bool postingLockShared(const QString &schema);
    void shareForTransaction(const QString &schema);
    void transactionSharesEnded();
    void rereadOpenViews(QStringList failures);

    const SchemaRegistry &registry_;
    QString programFolder_;
    Durability durability_;
    QString mainSchema_;
    std::unique_ptr<Connection> connection_;
    std::unique_ptr<AutoNumbers> autoNumbers_; // its statements go before the connection
    std::unique_ptr<Statement> postingCheck_;
    PayrollFileLocks fileLocks_;
    // The aliases whose posting lock (on SQLite its file's byte) the
    // transaction shares.
    QSet<QString> sharedInTransaction_;
    QHash<QString, QString> schemaByFolder_;               // folder key -> alias
    QHash<QString, int> users_;                            // alias -> holders
    std::unordered_map<QString, qint64, TextHash> writes_; // "alias.table" -> rows written
    QSet<QString> knownTables_;                            // "alias.table" found, as of knownAt_
    quint64 knownAt_ = 0;
    qint64 accountedChanges_ = 0;
    int nextAlias_ = 1;
    int depth_ = 0;
    QHash<int, Resync> rollbackListeners_;
    QHash<int, Resync> commitListeners_;
    int nextListener_ = 1;
    OutOfDateNotice outOfDateNotice_;
};

// The key under which a folder is known: its absolute, cleaned path.
QString folderKey(const QString &folder);

} // namespace velder
