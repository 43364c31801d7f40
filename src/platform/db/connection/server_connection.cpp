// libpq behind the record layer's connection and statements.
#include "platform/db/connection/server_connection.h"

#include "platform/db/db_errors.h"
#include "platform/error.h"

#include <algorithm>
#include <cstdlib>
#include <libpq-fe.h>
#include <utility>

namespace velder {

namespace {

// The collation of case-insensitive indexes and orders (SQLite's NOCASE).
const char CreateNoCase[] =
    "DO $$ BEGIN CREATE COLLATION IF NOT EXISTS public.velder_nocase (provider = icu, "
    "locale = 'und-u-ks-level2', deterministic = false); "
    "EXCEPTION WHEN unique_violation THEN NULL; END $$";

// SQLite's functions that hand-written SQL uses and the server lacks: TOTAL,
// a sum that is 0.0 over no rows, of integers too.
const char CreateSqliteFunctions[] =
    "DO $$ BEGIN "
    "CREATE OR REPLACE FUNCTION public.velder_total_step(double precision, double precision) "
    "RETURNS double precision LANGUAGE sql IMMUTABLE AS 'SELECT $1 + coalesce($2, 0)'; "
    "CREATE OR REPLACE AGGREGATE public.total(double precision) (sfunc = "
    "public.velder_total_step, stype = double precision, initcond = '0'); "
    "EXCEPTION WHEN unique_violation OR internal_error THEN NULL; END $$";

// Failures that say another session holds what this one needs.
bool isBusyState(const QByteArray &state)
{
    return state == "40001" || state == "40P01" || state == "55P03";
}

constexpr Oid BoolType = 16;
constexpr Oid ByteaType = 17;
constexpr Oid Int8Type = 20;
constexpr Oid Int2Type = 21;
constexpr Oid Int4Type = 23;
constexpr Oid OidType = 26;
constexpr Oid Float4Type = 700;
constexpr Oid Float8Type = 701;
constexpr Oid NumericType = 1700;

QVariant numberOrDouble(const char *text)
{
    char *end = nullptr;
    const long long whole = std::strtoll(text, &end, 10);
    if (end && *end == '\0')
        return QVariant(qint64(whole));
    return QVariant(QByteArrayView(text).toDouble());
}

QByteArray parameterText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QByteArray::number(value.toDouble(), 'g', 17);
    case QMetaType::Bool:
        return value.toBool() ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
    case QMetaType::QByteArray:
        return "\\x" + value.toByteArray().toHex();
    default:
        return value.toString().toUtf8();
    }
}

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

QString serverArrayText(const QVariantList &values)
{
    QByteArray text = "{";
    for (const QVariant &value : values) {
        if (text.size() > 1)
            text += ',';
        QByteArray element = parameterText(value);
        element.replace('\\', "\\\\").replace('"', "\\\"");
        text += '"' + element + '"';
    }
    return QString::fromUtf8(text + '}');
}

QByteArray serverSql(const QString &sql, QStringList *names, int *parameters)
{
    QString out;
    out.reserve(sql.size() + 16);
    int positional = 0;
    QStringList seen;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype end = sql.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? sql.size() : end + 1;
            const QString quoted = sql.mid(i, stop - i);
            out += c == u'"' ? quoted.toLower() : quoted;
            i = stop - 1;
        } else if (c.isLetter() || c == u'_') {
            qsizetype end = i + 1;
            while (end < sql.size() && (sql[end].isLetterOrNumber() || sql[end] == u'_'))
                ++end;
            const QStringView word = QStringView(sql).mid(i, end - i);
            // SQLite's row id is the hidden column every table has on the server.
            out += word.compare(u"rowid", Qt::CaseInsensitive) == 0 ? QStringLiteral("velder_row")
                                                                    : word.toString();
            i = end - 1;
        } else if (c == u'?') {
            out += u'$' + QString::number(++positional);
        } else if (c == u':' && i + 1 < sql.size() &&
                   (sql[i + 1].isLetter() || sql[i + 1] == u'_') &&
                   (i == 0 || sql[i - 1] != u':')) {
            qsizetype end = i + 1;
            while (end < sql.size() && (sql[end].isLetterOrNumber() || sql[end] == u'_'))
                ++end;
            const QString name = sql.mid(i, end - i); // with its colon, as SQLite names it
            qsizetype number = seen.indexOf(name);
            if (number < 0) {
                seen.append(name);
                number = seen.size() - 1;
            }
            out += u'$' + QString::number(number + 1);
            i = end - 1;
        } else {
            out += c;
        }
    }
    if (names)
        *names = seen;
    if (parameters)
        *parameters = positional + int(seen.size());
    return out.toUtf8();
}

ServerConnection::ServerConnection(const ServerAddress &address) : address_(address)
{
    const QByteArray host = address.host.toUtf8();
    const QByteArray port = QByteArray::number(address.port);
    const QByteArray database = address.database.toUtf8();
    const QByteArray user = address.user.toUtf8();
    const QByteArray password = address.password.toUtf8();
    const char *keys[] = {
        "host", "port", "dbname", "user", "password", "connect_timeout", "application_name",
        nullptr};
    const char *values[] = {host.constData(),
                            port.constData(),
                            database.constData(),
                            user.constData(),
                            password.isEmpty() ? nullptr : password.constData(),
                            "10",
                            "Velder",
                            nullptr};
    connection_ = PQconnectdbParams(keys, values, 0);
    if (PQstatus(connection_) != CONNECTION_OK) {
        const QString reason = QString::fromUtf8(PQerrorMessage(connection_)).trimmed();
        const bool passwordAsked = PQconnectionUsedPassword(connection_);
        PQfinish(connection_);
        connection_ = nullptr;
        if (passwordAsked)
            throw ServerPasswordRefused(
                QStringLiteral("The database server %1 refused the password of the user %2: %3")
                    .arg(address.name(), address.user, reason));
        throw Error(QStringLiteral("The database server %1 cannot be reached: %2")
                        .arg(address.name(), reason));
    }
    PQsetClientEncoding(connection_, "UTF8");
    PQsetNoticeProcessor(
        connection_, [](void *, const char *) {}, nullptr);
    PQclear(run(CreateNoCase));
    PQclear(run(CreateSqliteFunctions));
}

ServerConnection::~ServerConnection()
{
    PQfinish(connection_);
}

pg_result *ServerConnection::run(const QByteArray &sql)
{
    collectSent();
    PGresult *result = PQexec(connection_, sql.constData());
    checkedResult(result);
    noteTransactionStatus();
    return result;
}

void ServerConnection::noteTransactionStatus()
{
    transactionOpen_ = PQtransactionStatus(connection_) != PQTRANS_IDLE;
}

ConnectionLost ServerConnection::connectionLost() const
{
    return ConnectionLost(
        QStringLiteral("The connection to the database server %1 was lost; nothing of "
                       "the step was saved.")
            .arg(address_.name()));
}

void ServerConnection::refuseInLostTransaction() const
{
    if (transactionLost_ || holdLost_)
        throw connectionLost();
}

void ServerConnection::holdLetGo()
{
    if (--holds_ == 0)
        holdLost_ = false;
}

void ServerConnection::execute(const QString &sql)
{
    const bool rollback = sql.trimmed().compare(u"ROLLBACK", Qt::CaseInsensitive) == 0;
    if ((transactionLost_ || holdLost_) && rollback) {
        transactionLost_ = false; // the server rolled it back with the lost session
        return;
    }
    if (rollback) {
        collectSent(false);
        savepoints_ = 0;
    }
    refuseInLostTransaction();
    dropStatements();
    PQclear(run(serverSql(sql)));
}

void ServerConnection::setBusyTimeout(int milliseconds)
{
    lockTimeout_ = milliseconds;
    PQclear(run(lockTimeoutSql()));
}

QByteArray ServerConnection::lockTimeoutSql() const
{
    return QByteArrayLiteral("SET lock_timeout = ") + QByteArray::number(lockTimeout_);
}

bool ServerConnection::inTransaction() const
{
    if (transactionLost_)
        return true;
    const PGTransactionStatusType status = PQtransactionStatus(connection_);
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

bool ServerConnection::lastFailureWasBusy() const
{
    return isBusyState(lastState_);
}

std::optional<quint32> ServerConnection::dataVersionInTransaction() const
{
    if (!inTransaction())
        return std::nullopt;
    return transactions_;
}

void ServerConnection::beginSavepoint(int depth)
{
    refuseInLostTransaction();
    savepoints_ = depth;
    if (depth == 1 && !inTransaction()) {
        ++transactions_;
        PQclear(run("BEGIN ISOLATION LEVEL REPEATABLE READ; SAVEPOINT velder_1"));
        return;
    }
    PQclear(run("SAVEPOINT velder_" + QByteArray::number(depth)));
}

void ServerConnection::releaseSavepoint(int depth)
{
    refuseInLostTransaction();
    if (depth > 1) {
        PQclear(run("RELEASE SAVEPOINT velder_" + QByteArray::number(depth)));
        savepoints_ = depth - 1;
        return;
    }
    savepoints_ = 0;
    collectSent();
    // A server ends a failed transaction with COMMIT as if it were a ROLLBACK.
    if (PQtransactionStatus(connection_) == PQTRANS_INERROR)
        throw Error(QStringLiteral("The step failed on the database server %1; nothing was saved.")
                        .arg(address_.name()));
    PQclear(run("COMMIT"));
}

void ServerConnection::rollbackToSavepoint(int depth)
{
    refuseInLostTransaction();
    collectSent(false);
    PQclear(run("ROLLBACK TO SAVEPOINT velder_" + QByteArray::number(depth)));
}

void ServerConnection::prepare(const QByteArray &name, const QByteArray &sql)
{
    collectSent();
    PGresult *prepared = PQprepare(connection_, name.constData(), sql.constData(), 0, nullptr);
    if (PQresultStatus(prepared) != PGRES_COMMAND_OK)
        fail(prepared);
    PQclear(prepared);
}

pg_result *ServerConnection::runPrepared(const QByteArray &name, const QByteArray &sql,
                                         const std::vector<const char *> &values)
{
    sendWaitingRowsNamedIn(sql);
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
    sendWaitingRowsNamedIn(sql);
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
void ServerConnection::sendWaitingRowsNamedIn(const QByteArray &sql)
{
    if (std::none_of(waitingRows_.begin(), waitingRows_.end(),
                     [](const WaitingRows &rows) { return !rows.values.empty(); }))
        return;
    const QByteArray named = sql.toLower();
    for (WaitingRows &rows : waitingRows_)
        if (!rows.values.empty() && named.contains(rows.table))
            sendWaitingRows(rows);
    forgetDroppedStatements();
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

void ServerConnection::checkedResult(pg_result *result)
{
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        fail(result);
}

QByteArray ServerConnection::nextStatementName()
{
    return "velder_s" + QByteArray::number(++statements_);
}

void ServerConnection::dropStatementLater(const QByteArray &name)
{
    unusedStatements_.push_back(name);
}

// Statements no longer used are dropped together, outside a failed transaction.
void ServerConnection::dropStatements()
{
    if (unusedStatements_.size() < 64 || PQtransactionStatus(connection_) != PQTRANS_IDLE)
        return;
    QByteArray sql;
    for (const QByteArray &name : unusedStatements_)
        sql += "DEALLOCATE " + name + ';';
    unusedStatements_.clear();
    PQclear(run(sql));
}

void ServerConnection::noteResult(pg_result *result, bool returnsRowId)
{
    const char *command = PQcmdStatus(result);
    const bool writes = qstrncmp(command, "INSERT", 6) == 0 ||
                        qstrncmp(command, "UPDATE", 6) == 0 || qstrncmp(command, "DELETE", 6) == 0;
    noteTransactionStatus();
    if (writes) {
        changes_ = std::atoi(PQcmdTuples(result));
        totalChanges_ += changes_;
    }
    if (returnsRowId && PQntuples(result) > 0)
        lastInsertRowId_ = std::strtoll(PQgetvalue(result, 0, 0), nullptr, 10);
}

void ServerConnection::fail(pg_result *result)
{
    const char *state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    lastState_ = state ? QByteArray(state) : QByteArray();
    QString reason =
        QString::fromUtf8(result ? PQresultErrorMessage(result) : PQerrorMessage(connection_))
            .trimmed();
    PQclear(result);
    if (sessionGone()) {
        // The server rolled the open transaction back with the session; the
        // next step works on a new one, if the server answers again.
        PQreset(connection_);
        // Until the program rolls the step back, its statements would each
        // be saved alone on the new session.
        transactionLost_ = transactionOpen_;
        holdLost_ = holds_ > 0; // the server let go of its advisory locks
        transactionOpen_ = false;
        savepoints_ = 0;
        sent_ = 0;
        rowChecks_.clear();
        waitingRows_.clear(); // their statements went with the session
        ++generation_;
        unusedStatements_.clear();
        if (PQstatus(connection_) == CONNECTION_OK) {
            PQsetNoticeProcessor(
                connection_, [](void *, const char *) {}, nullptr);
            PQclear(PQexec(connection_, lockTimeoutSql().constData()));
        }
        throw connectionLost();
    }
    if (lastState_ == "23505")
        reason = QStringLiteral("Key violation.");
    else if (isBusyState(lastState_))
        throw payrollInUse(); // a row another session holds or changed meanwhile
    throw Error(reason);
}

// Whether the failure ended the session: libpq saw the connection close, the
// server said it ends it (a connection failure, the server shutting down),
// or libpq gave a failure of its own while the connection, read once more,
// turns out closed.
bool ServerConnection::sessionGone()
{
    if (PQstatus(connection_) != CONNECTION_OK)
        return true;
    if (lastState_.startsWith("08") || lastState_.startsWith("57P"))
        return true;
    return lastState_.isEmpty() &&
           (PQconsumeInput(connection_) == 0 || PQstatus(connection_) != CONNECTION_OK);
}

ServerStatement::ServerStatement(ServerConnection &connection, const QString &sql)
    : connection_(connection), name_(connection.nextStatementName())
{
    int count = 0;
    sql_ = serverSql(sql, &parameterNames_, &count);
    returnsRowId_ = sql_.endsWith(" RETURNING velder_row");
    generation_ = connection.generation();
    connection.prepare(name_, sql_);
    values_.resize(count);
    nulls_.assign(count, true);
}

ServerStatement::~ServerStatement()
{
    PQclear(result_);
    PQclear(description_);
    connection_.statementDropped(name_);
    connection_.dropStatementLater(name_);
}

void ServerStatement::clearResult()
{
    PQclear(result_);
    result_ = nullptr;
    row_ = -1;
}

void ServerStatement::bind(int position, const QVariant &value)
{
    if (position < 1 || position > int(values_.size()))
        throw Error(QStringLiteral("No parameter %1 in the statement").arg(position));
    clearResult();
    nulls_[position - 1] = value.isNull();
    if (!value.isNull())
        values_[position - 1] = parameterText(value);
}

void ServerStatement::bindNamed(const QHash<QString, QVariant> &values)
{
    for (int i = 0; i < parameterNames_.size(); ++i) {
        const auto value = values.constFind(parameterNames_[i]);
        if (value == values.constEnd())
            throw Error(QStringLiteral("No value for the parameter %1").arg(parameterNames_[i]));
        bind(i + 1, value.value());
    }
}

bool ServerStatement::step()
{
    if (result_)
        return ++row_ < PQntuples(result_);
    PGresult *result = connection_.runPrepared(name_, sql_, boundValues());
    connection_.checkedResult(result);
    result_ = result;
    connection_.noteResult(result_, returnsRowId_);
    row_ = 0;
    return !returnsRowId_ && row_ < PQntuples(result_);
}

void ServerStatement::send()
{
    clearResult();
    connection_.sendPrepared(name_, sql_, boundValues());
}

void ServerStatement::append()
{
    clearResult();
    connection_.appendPrepared(name_, sql_, boundValues());
}

// The bound values as libpq takes them, on a connection that knows the
// statement (prepared again on a connection made anew).
std::vector<const char *> ServerStatement::boundValues()
{
    connection_.refuseInLostTransaction();
    if (generation_ != connection_.generation()) {
        connection_.prepare(name_, sql_);
        generation_ = connection_.generation();
        PQclear(std::exchange(description_, nullptr));
    }
    std::vector<const char *> values(values_.size());
    for (size_t i = 0; i < values_.size(); ++i)
        values[i] = nulls_[i] ? nullptr : values_[i].constData();
    return values;
}

void ServerStatement::reset()
{
    clearResult();
    nulls_.assign(nulls_.size(), true);
}

// The result's columns, or the statement's before it ran.
pg_result *ServerStatement::columns()
{
    if (result_)
        return result_;
    if (!description_) {
        connection_.collectSent();
        description_ = PQdescribePrepared(connection_.handle(), name_.constData());
        if (PQresultStatus(description_) != PGRES_COMMAND_OK)
            connection_.fail(std::exchange(description_, nullptr));
    }
    return description_;
}

int ServerStatement::columnCount()
{
    return PQnfields(columns());
}

QString ServerStatement::columnName(int column)
{
    return QString::fromUtf8(PQfname(columns(), column));
}

QVariant ServerStatement::column(int column) const
{
    if (!result_ || row_ < 0 || row_ >= PQntuples(result_) || PQgetisnull(result_, row_, column))
        return QVariant();
    const char *text = PQgetvalue(result_, row_, column);
    switch (PQftype(result_, column)) {
    case Int8Type:
    case Int4Type:
    case Int2Type:
    case OidType:
        return QVariant(qint64(std::strtoll(text, nullptr, 10)));
    case Float4Type:
    case Float8Type:
        // The server's notation, whatever LC_NUMERIC the desktop set.
        return QVariant(QByteArrayView(text).toDouble());
    case NumericType:
        return numberOrDouble(text);
    case BoolType:
        return QVariant(qint64(text[0] == 't' ? 1 : 0));
    case ByteaType: {
        size_t length = 0;
        unsigned char *bytes =
            PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &length);
        QByteArray value(reinterpret_cast<const char *>(bytes), qsizetype(length));
        PQfreemem(bytes);
        return QVariant(value);
    }
    default:
        return QVariant(QString::fromUtf8(text, PQgetlength(result_, row_, column)));
    }
}

void ServerStatement::readColumn(int column, QVariant &value) const
{
    if (result_ && !PQgetisnull(result_, row_, column))
        value = this->column(column);
    else if (value.isValid())
        value = QVariant();
}

} // namespace velder
