// The server connection's writes sent without waiting for their answers
// (libpq's pipeline mode) and the rows appended to a table that wait to go
// out many to a statement.
#include "platform/db/connection/server_connection.h"

#include "platform/db/db_errors.h"
#include "platform/error.h"

#include <algorithm>
#include <cstdlib>
#include <libpq-fe.h>
#include <utility>

namespace velder {

namespace {

// A one-row insert of parameters only, "INSERT INTO t (...) VALUES ($1, ...)":
// its table's name in lower case, without schema or quotes, and its text up
// to the values.
struct InsertShape {
    QByteArray table;
    QByteArray head;
};

std::optional<InsertShape> insertShape(const QByteArray &sql, int columns)
{
    static const QByteArray Into = "INSERT INTO ";
    const qsizetype values = sql.lastIndexOf(" VALUES (");
    if (!sql.startsWith(Into) || values < 0)
        return std::nullopt;
    QByteArray parameters = "(";
    for (int i = 1; i <= columns; ++i)
        parameters += (i > 1 ? ", $" : "$") + QByteArray::number(i);
    if (sql.mid(values + 8) != parameters + ')')
        return std::nullopt;
    const qsizetype tableEnd = sql.indexOf(' ', Into.size());
    QByteArray table = sql.mid(Into.size(), tableEnd - Into.size()).toLower();
    table = table.mid(table.lastIndexOf('.') + 1).replace('"', "");
    return InsertShape{table, sql.left(values + 8)};
}

// Rows a statement of many sends: some hundreds, well inside the server's
// limit of parameters.
int rowsPerBatch(int columns)
{
    return std::clamp(20000 / std::max(columns, 1), 1, 500);
}

// The insert of `rows` rows, their parameters numbered on.
QByteArray batchSql(const QByteArray &head, int columns, int rows)
{
    QByteArray sql = head;
    sql.reserve(head.size() + rows * columns * 7);
    int parameter = 0;
    for (int row = 0; row < rows; ++row) {
        sql += row ? ", (" : "(";
        for (int column = 0; column < columns; ++column)
            sql += (column ? ", $" : "$") + QByteArray::number(++parameter);
        sql += ')';
    }
    return sql;
}

} // namespace

pg_result *ServerConnection::runPrepared(const QByteArray &name, const QByteArray &sql,
                                         const std::vector<const char *> &values)
{
    sendWaitingRowsNamedIn(sql, name);
    if (sent_ == 0)
        return PQexecPrepared(connection_, name.constData(), int(values.size()), values.data(),
                              nullptr, nullptr, 0);
    if (PQsendQueryPrepared(connection_, name.constData(), int(values.size()), values.data(),
                            nullptr, nullptr, 0) != 1) {
        collectSent();
        fail(nullptr);
    }
    return collectSent(true, true);
}

void ServerConnection::expectRowChanged(const QString &failure)
{
    nextRowCheck_ = failure;
}

// Outside a transaction (or in a failed one) a write is its own step; inside
// a savepoint its failure is the savepoint's, which a step may roll back
// alone and go on.
bool ServerConnection::sendsWithoutWaiting() const
{
    return sent_ > 0 || (PQtransactionStatus(connection_) == PQTRANS_INTRANS && savepoints_ == 1);
}

void ServerConnection::startPipeline()
{
    if (sent_ == 0 && PQenterPipelineMode(connection_) != 1)
        fail(nullptr);
}

void ServerConnection::sendPrepared(const QByteArray &name, const QByteArray &sql,
                                    const std::vector<const char *> &values)
{
    std::optional<QString> rowCheck = std::exchange(nextRowCheck_, std::nullopt);
    if (!sendsWithoutWaiting()) {
        PGresult *result = runPrepared(name, sql, values);
        checkedResult(result);
        noteResult(result, false);
        PQclear(result);
        return;
    }
    sendWaitingRowsNamedIn(sql, name);
    startPipeline();
    ++sent_;
    if (PQsendQueryPrepared(connection_, name.constData(), int(values.size()), values.data(),
                            nullptr, nullptr, 0) != 1) {
        collectSent();
        fail(nullptr);
    }
    if (rowCheck) {
        rowChecks_.emplace_back(sent_, std::move(*rowCheck));
        // An update goes out now, so that the server holds its row from here
        // on, as it does after an update that waited for its answer.
        if (PQflush(connection_) != 0) {
            collectSent();
            fail(nullptr);
        }
    }
    // A row written, as the answer will say unless the transaction fails.
    changes_ = 1;
    ++totalChanges_;
    // The answers wait in the server's and the socket's buffers; a long run
    // of writes reads them now and then.
    if (sent_ >= 1000)
        readSentAnswers(true, false);
}

void ServerConnection::appendPrepared(const QByteArray &name, const QByteArray &sql,
                                      const std::vector<const char *> &values)
{
    WaitingRows *rows = nextRowCheck_ || !sendsWithoutWaiting()
                            ? nullptr
                            : waitingRowsOf(name, sql, int(values.size()));
    if (!rows)
        return sendPrepared(name, sql, values);
    for (const char *value : values) {
        rows->nulls.push_back(value == nullptr);
        rows->values.emplace_back(value ? QByteArray(value) : QByteArray());
    }
    changes_ = 1;
    ++totalChanges_;
    if (rows->values.size() >= size_t(rows->columns * rowsPerBatch(rows->columns))) {
        sendWaitingRows(*rows);
        if (sent_ >= 1000)
            readSentAnswers(true, false);
    }
}

// The waiting rows of the insert `name`, made on its first row; none for a
// statement that is not one row of parameters only.  The rows of another
// insert into the same table go out first, in the order they came.
ServerConnection::WaitingRows *ServerConnection::waitingRowsOf(const QByteArray &name,
                                                               const QByteArray &sql, int columns)
{
    for (WaitingRows &rows : waitingRows_)
        if (rows.statement == name)
            return &rows;
    const std::optional<InsertShape> shape = insertShape(sql, columns);
    if (!shape || columns == 0)
        return nullptr;
    sendWaitingRowsNamedIn(shape->table);
    WaitingRows rows;
    rows.statement = name;
    rows.table = shape->table;
    rows.head = shape->head;
    rows.columns = columns;
    rows.batchName = nextStatementName();
    prepare(rows.batchName, batchSql(rows.head, columns, rowsPerBatch(columns)));
    waitingRows_.push_back(std::move(rows));
    return &waitingRows_.back();
}

// Sends the rows waiting, a full batch by its prepared statement, the rest
// by one statement of their own.
void ServerConnection::sendWaitingRows(WaitingRows &rows)
{
    const int columns = rows.columns;
    const int waiting = int(rows.values.size()) / columns;
    const int batch = rowsPerBatch(columns);
    for (int first = 0; first < waiting; first += batch) {
        const int count = std::min(batch, waiting - first);
        std::vector<const char *> values(size_t(count * columns));
        for (size_t i = 0; i < values.size(); ++i) {
            const size_t at = size_t(first * columns) + i;
            values[i] = rows.nulls[at] ? nullptr : rows.values[at].constData();
        }
        startPipeline();
        ++sent_;
        const int sent =
            count == batch
                ? PQsendQueryPrepared(connection_, rows.batchName.constData(), int(values.size()),
                                      values.data(), nullptr, nullptr, 0)
                : PQsendQueryParams(connection_, batchSql(rows.head, columns, count).constData(),
                                    int(values.size()), nullptr, values.data(), nullptr, nullptr,
                                    0);
        if (sent != 1) {
            rows.values.clear();
            rows.nulls.clear();
            readSentAnswers(true, false);
            fail(nullptr);
        }
    }
    rows.values.clear();
    rows.nulls.clear();
}

void ServerConnection::sendAllWaitingRows()
{
    for (WaitingRows &rows : waitingRows_)
        sendWaitingRows(rows);
    forgetDroppedStatements();
}

// Before a statement that names the table of rows waiting (a read of it, a
// write to it), those rows go out.
void ServerConnection::sendWaitingRowsNamedIn(const QByteArray &sql, const QByteArray &name)
{
    if (std::none_of(waitingRows_.begin(), waitingRows_.end(),
                     [](const WaitingRows &rows) { return !rows.values.empty(); }))
        return;
    const QByteArray named = name.isEmpty() ? sql.toLower() : loweredSqlOf(name, sql);
    for (WaitingRows &rows : waitingRows_)
        if (!rows.values.empty() && named.contains(rows.table))
            sendWaitingRows(rows);
    forgetDroppedStatements();
}

QByteArray ServerConnection::loweredSqlOf(const QByteArray &name, const QByteArray &sql)
{
    auto lowered = loweredSql_.constFind(name);
    if (lowered == loweredSql_.cend())
        lowered = loweredSql_.insert(name, sql.toLower());
    return *lowered;
}

void ServerConnection::statementDropped(const QByteArray &name)
{
    for (WaitingRows &rows : waitingRows_)
        if (rows.statement == name)
            rows.dropped = true;
    forgetDroppedStatements();
}

void ServerConnection::forgetDroppedStatements()
{
    std::erase_if(waitingRows_, [this](const WaitingRows &rows) {
        if (!rows.dropped || !rows.values.empty())
            return false;
        dropStatementLater(rows.batchName);
        return true;
    });
}

void ServerConnection::dropWaitingRows()
{
    for (WaitingRows &rows : waitingRows_) {
        rows.values.clear();
        rows.nulls.clear();
    }
    forgetDroppedStatements();
}

pg_result *ServerConnection::collectSent(bool keepFailure, bool last)
{
    if (!keepFailure)
        dropWaitingRows();
    else if (!last)
        sendAllWaitingRows();
    return readSentAnswers(keepFailure, last);
}

pg_result *ServerConnection::readSentAnswers(bool keepFailure, bool last)
{
    if (sent_ == 0)
        return nullptr;
    const int answers = sent_ + (last ? 1 : 0);
    sent_ = 0;
    const std::vector<std::pair<int, QString>> rowChecks = std::exchange(rowChecks_, {});
    auto rowCheck = rowChecks.begin();
    PGresult *failure = nullptr;
    bool sentWriteFailed = false;      // the failure is a sent write's, not the last statement's
    std::optional<QString> rowMissing; // the first update that found no row, before any failure
    PGresult *lastResult = nullptr;
    const bool synced = PQpipelineSync(connection_) == 1;
    for (int answer = 1; synced && answer <= answers; ++answer) {
        const bool checked = rowCheck != rowChecks.end() && rowCheck->first == answer;
        // Each answer ends with no result; after a failure the later ones say aborted.
        while (PGresult *result = PQgetResult(connection_)) {
            const ExecStatusType status = PQresultStatus(result);
            if (status == PGRES_FATAL_ERROR && !failure && !rowMissing) {
                failure = result;
                sentWriteFailed = !last || answer < answers;
            } else if (last && answer == answers && !failure &&
                       (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK))
                lastResult = result;
            else {
                if (checked && status == PGRES_COMMAND_OK && !failure && !rowMissing &&
                    std::atoi(PQcmdTuples(result)) == 0)
                    rowMissing = rowCheck->second;
                PQclear(result);
            }
        }
        if (checked)
            ++rowCheck;
    }
    if (synced)
        PQclear(PQgetResult(connection_)); // the sync's own
    PQexitPipelineMode(connection_);
    noteTransactionStatus();
    if (!failure && !rowMissing && synced && (lastResult || !last))
        return lastResult;
    PQclear(lastResult);
    if (!keepFailure && PQstatus(connection_) == CONNECTION_OK) {
        PQclear(failure);
        return nullptr;
    }
    if (rowMissing && synced)
        throw SentWriteRefused(*rowMissing);
    if (!sentWriteFailed)
        fail(failure);
    try {
        fail(failure);
    } catch (const ConnectionLost &) {
        throw;
    } catch (const Error &error) {
        throw SentWriteRefused(error.message());
    }
}

} // namespace velder
