// Thin RAII wrappers over the SQLite C API: one connection, one prepared
// statement.  Every failure raises velder::Error with SQLite's own text (a
// DamagedDatabase, db_errors.h, where the file is damaged); values
// move in and out as QVariant (null, qint64, double, QString, QByteArray).
// Opened on a database server, both hand every call on to the server's
// (server_connection.h); dialect() gives the SQL the two do not share.
#pragma once

#include "platform/db/connection/sql_dialect.h"

#include "platform/db/text_hash.h"

#include <QHash>
#include <QString>
#include <QVarLengthArray>
#include <QVariant>
#include <memory>
#include <optional>
#include <unordered_map>

struct sqlite3;
struct sqlite3_value;
struct sqlite3_stmt;

namespace velder {

struct ServerAddress;
class ServerConnection;
class ServerStatement;
class Statement;

// A statement taken from a connection's prepared ones (Connection::prepared),
// given back to them when dropped.
struct GiveBackPrepared {
    void operator()(Statement *statement) const noexcept;
};
using PreparedStatement = std::unique_ptr<Statement, GiveBackPrepared>;

// A connection is used by one thread at a time; SQLite does not lock for it.
class Connection {
public:
    // Opens (creating when allowed) the database file.  readOnly never creates
    // the file nor changes a row, yet it opens for writing where the file allows,
    // so that SQLite can roll back a step that a killed program left half-written
    // (a connection that can only read fails on every read of such a file).
    explicit Connection(const QString &path, bool readOnly = false);
    // Opens another program's database for reading and writing; a missing
    // file is refused rather than created.
    struct ExistingFile {};
    Connection(const QString &path, ExistingFile);
    // Connects to a database server; one that cannot be reached raises an
    // Error naming it.
    explicit Connection(const ServerAddress &server);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // The SQLite handle; none on a server.
    sqlite3 *handle() const { return db_; }
    ServerConnection *server() const { return server_.get(); }
    const SqlDialect &dialect() const { return server_ ? serverDialect() : sqliteDialect(); }
    // How long a statement waits for another program's lock before it fails.
    void setBusyTimeout(int milliseconds);
    // Runs SQL without parameters or results (pragmas, DDL built from our own names).
    void execute(const QString &sql);
    qint64 lastInsertRowId() const;
    // Whether the file of the database `schema` was moved or removed since
    // this connection opened it (another computer's restore replaced it);
    // false on a server.
    bool fileMoved(const QByteArray &schema) const;
    // Whether a transaction is open (SQLite ends one by itself after some errors).
    bool inTransaction() const;
    // Whether the last failure was another connection's lock outlasting the busy timeout.
    bool lastFailureWasBusy() const;
    int changes() const;
    // Rows changed by this connection's statements since it opened.
    qint64 totalChanges() const;
    // The data version of the database `schema` while this connection is inside
    // a transaction on it (another connection's commit seen since changes it);
    // nothing outside a transaction, where another connection may write at any time.
    // Inside one it stays as first found (no other connection commits to a
    // database this transaction read), so it is looked up once a transaction.
    std::optional<quint32> dataVersionInTransaction(const QByteArray &schema) const;
    [[noreturn]] void fail() const;

    // The savepoints of Transaction, numbered by depth from 1; the first
    // starts the transaction and its release commits it.
    void beginSavepoint(int depth);
    void releaseSavepoint(int depth);
    void rollbackToSavepoint(int depth);

    // A statement of the SQL prepared before and given back since, or a new
    // one: views opened one after another prepare their SQL once.  The
    // statements given back are dropped by execute() (which runs what may
    // change the tables: DDL, ATTACH, DETACH) and by a rollback, so that no
    // statement outlives the shape it was prepared for.
    PreparedStatement prepared(const QString &sql);
    // Counts the times the statements given back were dropped: what was
    // known of the tables before may have changed since.
    quint64 schemaChanges() const { return schemaChanges_; }
    // Also for a table's change run through a statement of its own
    // (Query::execute of CREATE, DROP or ALTER).
    void dropPrepared();

private:
    friend struct GiveBackPrepared;

    void open(const QString &path, int flags, bool queryOnly);
    void run(const QString &sql);
    void giveBack(std::unique_ptr<Statement> statement);

    // The data versions found in the transaction still open, forgotten by
    // every transaction statement the connection runs (run()).
    struct FoundVersion {
        QByteArray schema;
        quint32 version;
    };
    void forgetVersions() { foundVersions_.clear(); }

    sqlite3 *db_ = nullptr;
    std::unique_ptr<ServerConnection> server_;
    mutable QVarLengthArray<FoundVersion, 4> foundVersions_;
    std::unordered_multimap<QString, std::unique_ptr<Statement>, TextHash> idle_;
    quint64 schemaChanges_ = 0;
};

class Statement {
public:
    Statement(Connection &connection, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Parameters are numbered from 1, as SQLite numbers them.
    void bind(int position, const QVariant &value);
    void bindAll(const QVariantList &values);
    // Binds every named parameter (":name") of the statement; one without a
    // value is an error rather than a silent null.
    void bindNamed(const QHash<QString, QVariant> &values);
    // Moves to the next result row; false when there is none.
    bool step();
    // Runs a write of one row whose result and count nobody reads.  On a
    // server inside a transaction it is sent without waiting for the answer:
    // its failure raises at the connection's next statement, savepoint or
    // commit, which the step's Transaction then rolls back.
    void send();
    // The same for an insert of one row, which on a server may wait to go
    // out with the table's next rows (server_connection.h).
    void append();
    void reset();
    int columnCount();
    QString columnName(int column);
    QVariant column(int column) const;
    // The column's value put into `value`; a NULL costs nothing where `value`
    // is null already (most fields of a wide row are), and a number goes in
    // place of one of its type (a walk reads each row into the last one's).
    void readColumn(int column, QVariant &value) const;
    // A column that holds a whole number (a row id) without a QVariant.
    qint64 integerColumn(int column) const;

private:
    friend class Connection;
    friend struct GiveBackPrepared;

    // The column's value, of the type SQLite gave it.
    static QVariant valueOf(sqlite3_value *value);

    Connection &connection_;
    QString sql_;
    sqlite3_stmt *stmt_ = nullptr;
    std::unique_ptr<ServerStatement> server_;
};

// Quotes an identifier of our own schema (table, field, index or alias name).
QString quoteIdentifier(const QString &name);

} // namespace velder
