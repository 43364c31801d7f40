// The record layer's connection to a PostgreSQL server through libpq, behind
// Connection and Statement (sqlite.h), which hand every call on to these
// classes when they were opened on a server.
//
// Statements are written as for SQLite: "?" and ":name" parameters become
// "$n", quoted names are folded to lower case, as the server folds the
// unquoted names of hand-written SQL, and "rowid" names the hidden column
// that numbers a table's rows.  Values travel as text and the server
// gives each the type of the column it meets.  A transaction is REPEATABLE
// READ: what it read stays as read until it ends, and a row another session
// changed meanwhile fails the write instead of overwriting it.
// Inside a transaction a write whose answer nobody waits for (a row
// inserter's, a view's update of its row) is sent without waiting (libpq's
// pipeline mode); the answers are read before the connection's next
// statement, savepoint or commit, and the first failure among them raises
// there, before anything is committed.  An update that must find its row
// says so before it is sent: an answer that changed no row raises the
// failure it named, as a failed write does.  Rows appended to a table there
// (a row inserter's) wait on the connection and go out many to a statement,
// before any statement that is not such a write and before any write that
// names their table, so that what the step reads or writes next sees them.
#pragma once

#include "platform/db/connection/server_address.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

struct pg_conn;
struct pg_result;

namespace velder {

class ConnectionLost;

class ServerConnection {
public:
    // Connects; a server that cannot be reached raises an Error naming it,
    // one that asks for a password and refuses the given one (or none)
    // ServerPasswordRefused, one that takes the password but has no such
    // database a ServerNotEntered saying so.  A login that is a member of the role
    // owning the database acts as that role.  The collation and aggregate the
    // program keeps in the schema public are made where missing; where they
    // are missing and the login may not make them, an Error says so.
    explicit ServerConnection(const ServerAddress &address);
    ~ServerConnection();
    ServerConnection(const ServerConnection &) = delete;
    ServerConnection &operator=(const ServerConnection &) = delete;

    const ServerAddress &address() const { return address_; }
    // Raises, in words, where the login does not act as the role that owns
    // the database (it is no member of it): `step` ("restore a backup") would
    // make or replace tables, which only the owner may, and the message says
    // what the office must grant.
    void requireOwnerRole(const QString &step) const;
    pg_conn *handle() const { return connection_; }

    // Runs one or more statements without parameters.
    void execute(const QString &sql);
    void setBusyTimeout(int milliseconds);
    qint64 lastInsertRowId() const { return lastInsertRowId_; }
    bool inTransaction() const;
    bool lastFailureWasBusy() const;
    int changes() const { return changes_; }
    qint64 totalChanges() const { return totalChanges_; }
    // Changes with every transaction, so that a row read in an earlier one
    // is not taken as read in this one.
    std::optional<quint32> dataVersionInTransaction() const;

    void beginSavepoint(int depth);
    void releaseSavepoint(int depth);
    void rollbackToSavepoint(int depth);

    // Counts the connections made anew after one was lost; a statement
    // prepared on an earlier one is prepared again.
    int generation() const { return generation_; }
    void prepare(const QByteArray &name, const QByteArray &sql);
    // Runs a prepared statement (`sql` its text) and gives its result, after
    // the answers of the writes sent before it without waiting.
    pg_result *runPrepared(const QByteArray &name, const QByteArray &sql,
                           const std::vector<const char *> &values);
    // Sends a prepared write of one row without waiting for its answer inside
    // a transaction (runs it at once outside one).
    void sendPrepared(const QByteArray &name, const QByteArray &sql,
                      const std::vector<const char *> &values);
    // Appends the row of a prepared "INSERT ... VALUES ($1, ...)" (`sql`) with
    // the table's next rows in one statement, inside a transaction; sends it
    // as sendPrepared does when it cannot wait.
    void appendPrepared(const QByteArray &name, const QByteArray &sql,
                        const std::vector<const char *> &values);
    // The next write sent must change a row: sent without waiting, an answer
    // of no row raises `failure` where the answers are read; run at once,
    // its caller reads changes() as after any statement.
    void expectRowChanged(const QString &failure);

    // What ServerStatement tells its connection.
    QByteArray nextStatementName();
    void dropStatementLater(const QByteArray &name);
    void noteResult(pg_result *result, bool returnsRowId);
    // Raises the failure `result` holds, if any.
    void checkedResult(pg_result *result);
    // Reads the answers of the writes sent without waiting (and of the one
    // statement sent after them, `last`, whose result it gives), the waiting
    // rows sent first; raises the first failure, or with `keepFailure` false
    // drops the waiting rows and leaves the failure to the rollback that follows.
    pg_result *collectSent(bool keepFailure = true, bool last = false);
    // A statement dropped: its waiting rows still go out.
    void statementDropped(const QByteArray &name);
    // Raises the failure of `result` (or of the connection), clearing it.
    [[noreturn]] void fail(pg_result *result);
    // Raises the lost connection while the transaction it ended is still
    // open for the program (until its ROLLBACK), or while a payroll hold
    // (PayrollHold) the lost session had is not yet let go.
    void refuseInLostTransaction() const;
    // Before a statement outside a transaction: a session the server ended
    // meanwhile (stopped and started again) is made anew, so that the first
    // step after the server came back runs instead of failing; a server that
    // does not answer yet raises the lost connection.  A statement prepared
    // on the old session is prepared again (generation()).
    void renewEndedSession();
    void holdTaken() { ++holds_; }
    void holdLetGo();

private:
    // The rows of one prepared insert that wait to go out together.
    struct WaitingRows {
        QByteArray statement; // the one-row insert's name
        QByteArray table;     // its name in lower case, for the statements that must follow them
        QByteArray head;      // its SQL up to its VALUES
        int columns = 0;
        QByteArray batchName; // the insert of a full batch, once prepared
        std::vector<QByteArray> values;
        std::vector<bool> nulls;
        bool dropped = false; // its statement is gone; forgotten once its rows went out
    };
    bool sendsWithoutWaiting() const;
    WaitingRows *waitingRowsOf(const QByteArray &name, const QByteArray &sql, int columns);
    void sendWaitingRows(WaitingRows &rows);
    void sendAllWaitingRows();
    // `name` the prepared statement's, whose text is lowered once.
    void sendWaitingRowsNamedIn(const QByteArray &sql, const QByteArray &name = {});
    QByteArray loweredSqlOf(const QByteArray &name, const QByteArray &sql);
    void forgetDroppedStatements();
    void dropWaitingRows();
    void startPipeline();
    pg_result *readSentAnswers(bool keepFailure, bool last);
    pg_result *run(const QByteArray &sql);
    void actAsOwner();
    void makeProgramObjects();
    void noteTransactionStatus();
    ConnectionLost connectionLost() const;
    bool sessionGone();
    bool sessionEnded();
    void renewSession();
    QByteArray lockTimeoutSql() const;
    void dropStatements();

    ServerAddress address_;
    pg_conn *connection_ = nullptr;
    QString ownerRole_; // the database's
    bool ownerIsSuperuser_ = false;
    bool actsAsOwner_ = false;
    QByteArray lastState_; // SQLSTATE of the last failure
    qint64 lastInsertRowId_ = 0;
    int changes_ = 0;
    qint64 totalChanges_ = 0;
    quint32 transactions_ = 0;
    quint64 statements_ = 0;
    int generation_ = 0;
    int lockTimeout_ = 0;
    bool transactionOpen_ = false;
    bool transactionLost_ = false;
    int holds_ = 0;
    bool holdLost_ = false;
    int sent_ = 0; // writes sent without waiting whose answers are not read yet
    // Among those, the answers that must have changed a row, by their place
    // (from 1), with the failure each raises otherwise; and the next write's.
    std::vector<std::pair<int, QString>> rowChecks_;
    std::optional<QString> nextRowCheck_;
    std::vector<WaitingRows> waitingRows_; // by the order their first row came
    int savepoints_ = 0;                   // open, the transaction's own counted
    std::vector<QByteArray> unusedStatements_;
    // Prepared statements' texts in lower case, by name, made when rows wait:
    // a walk sends the same few statements again and again.
    QHash<QByteArray, QByteArray> loweredSql_;
};

class ServerStatement {
public:
    ServerStatement(ServerConnection &connection, const QString &sql);
    ~ServerStatement();
    ServerStatement(const ServerStatement &) = delete;
    ServerStatement &operator=(const ServerStatement &) = delete;

    void bind(int position, const QVariant &value);
    void bindNamed(const QHash<QString, QVariant> &values);
    bool step();
    // Runs a write of one row whose result nobody reads; inside a
    // transaction it is sent without waiting for the server's answer.
    void send();
    // The same for an insert of one row, which inside a transaction may wait
    // to go out with the table's next rows.
    void append();
    void reset();
    int columnCount();
    QString columnName(int column);
    QVariant column(int column) const;
    void readColumn(int column, QVariant &value) const;

private:
    void clearResult();
    pg_result *columns();
    std::vector<const char *> boundValues();

    ServerConnection &connection_;
    QByteArray name_;
    QByteArray sql_;
    int generation_ = 0;
    QStringList parameterNames_; // by position, for ":name" parameters
    std::vector<QByteArray> values_;
    std::vector<bool> nulls_;
    pg_result *result_ = nullptr;
    pg_result *description_ = nullptr;
    int row_ = -1;
    bool returnsRowId_ = false;
};

} // namespace velder
