// libpq behind the record layer's connection: the session, its transactions
// and savepoints, prepared statements and failures.
#include "platform/db/connection/server_connection.h"

#include "platform/db/connection/server_sql.h"
#include "platform/db/db_errors.h"
#include "platform/error.h"

#include <cstdlib>
#include <libpq-fe.h>
#include <poll.h>

namespace velder {

namespace {

// What hand-written SQL needs of the server besides the payrolls' tables,
// kept in the schema public: the collation of case-insensitive indexes and
// orders (SQLite's NOCASE) and SQLite's TOTAL, a sum that is 0.0 over no rows,
// of integers too.  Each is made only where missing, by the first connection
// to the database; a clerk's login, which may not create in public, only
// finds them.  Another session making one at the same moment made it.
const char MakeProgramObjects[] =
    "DO $$ BEGIN "
    "IF to_regcollation('public.velder_nocase') IS NULL THEN "
    "CREATE COLLATION public.velder_nocase (provider = icu, locale = 'und-u-ks-level2', "
    "deterministic = false); END IF; "
    "IF to_regprocedure('public.velder_total_step(double precision, double precision)') IS NULL "
    "THEN CREATE FUNCTION public.velder_total_step(double precision, double precision) "
    "RETURNS double precision LANGUAGE sql IMMUTABLE AS 'SELECT $1 + coalesce($2, 0)'; END IF; "
    "IF to_regprocedure('public.total(double precision)') IS NULL THEN "
    "CREATE AGGREGATE public.total(double precision) (sfunc = public.velder_total_step, "
    "stype = double precision, initcond = '0'); END IF; "
    "EXCEPTION WHEN unique_violation OR duplicate_object OR duplicate_function THEN NULL; END $$";

// A login that is a member of the role owning the database acts as that role,
// so that what a step makes or replaces (a folder's schema, a restored
// table, a column an upgrade adds) belongs to the owner's role, which every
// clerk in it may alter and drop, and not to the clerk who made it.  Gives
// the owner's name, whether it is a superuser and whether the session now
// acts as the owner.
QByteArray actAsDatabaseOwner(pg_conn *session)
{
    // From PostgreSQL 16 on, a member may be one who cannot SET ROLE.
    const QByteArray right = PQserverVersion(session) >= 160000 ? "SET" : "MEMBER";
    return "SELECT r.rolname, r.rolsuper, CASE WHEN r.rolname = current_user THEN true WHEN "
           "pg_has_role(d.datdba, '" +
           right +
           "') THEN set_config('role', r.rolname, false) IS NOT NULL ELSE false END FROM "
           "pg_database d JOIN pg_roles r ON r.oid = d.datdba WHERE d.datname = "
           "current_database()";
}

// Failures that say another session holds what this one needs.
bool isBusyState(const QByteArray &state)
{
    return state == "40001" || state == "40P01" || state == "55P03";
}

pg_conn *openSession(const ServerAddress &address)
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
    return PQconnectdbParams(keys, values, 0);
}

// libpq tells a refused password from a missing database only in the
// server's words, in the server's language: the same user on the server's
// template database, which every server has, settles it.
bool tookPasswordButHasNoDatabase(const ServerAddress &address)
{
    ServerAddress templateDatabase = address;
    templateDatabase.database = QStringLiteral("template1");
    pg_conn *session = openSession(templateDatabase);
    bool missing = false;
    if (PQstatus(session) == CONNECTION_OK) {
        const QByteArray name = address.database.toUtf8();
        const char *values[] = {name.constData()};
        PGresult *found = PQexecParams(session, "SELECT 1 FROM pg_database WHERE datname = $1", 1,
                                       nullptr, values, nullptr, nullptr, 0);
        missing = PQresultStatus(found) == PGRES_TUPLES_OK && PQntuples(found) == 0;
        PQclear(found);
    }
    PQfinish(session);
    return missing;
}

} // namespace

ServerConnection::ServerConnection(const ServerAddress &address)
    : address_(address), connection_(openSession(address))
{
    if (PQstatus(connection_) != CONNECTION_OK) {
        const QString reason = QString::fromUtf8(PQerrorMessage(connection_)).trimmed();
        const bool passwordAsked = PQconnectionUsedPassword(connection_);
        PQfinish(connection_);
        connection_ = nullptr;
        if (passwordAsked && tookPasswordButHasNoDatabase(address))
            throw ServerNotEntered(
                QStringLiteral("The database %1 does not exist on the database server "
                               "%2:%3.")
                    .arg(address.database, address.host)
                    .arg(address.port));
        if (passwordAsked)
            throw ServerPasswordRefused(
                QStringLiteral("The database server %1 refused the password of the user %2: %3")
                    .arg(address.name(), address.user, reason));
        throw ServerNotEntered(QStringLiteral("The database server %1 cannot be reached: %2")
                                   .arg(address.name(), reason));
    }
    PQsetClientEncoding(connection_, "UTF8");
    PQsetNoticeProcessor(
        connection_, [](void *, const char *) {}, nullptr);
    try {
        actAsOwner();
        makeProgramObjects();
    } catch (...) {
        PQfinish(connection_);
        throw;
    }
}

void ServerConnection::actAsOwner()
{
    PGresult *owner = run(actAsDatabaseOwner(connection_));
    if (PQntuples(owner) == 1) {
        ownerRole_ = QString::fromUtf8(PQgetvalue(owner, 0, 0));
        ownerIsSuperuser_ = *PQgetvalue(owner, 0, 1) == 't';
        actsAsOwner_ = *PQgetvalue(owner, 0, 2) == 't';
    }
    PQclear(owner);
}

void ServerConnection::requireOwnerRole(const QString &step) const
{
    if (actsAsOwner_)
        return;
    // A member of a superuser's role would have its powers.
    const QString grant =
        ownerIsSuperuser_
            ? QStringLiteral("%1 is a superuser, whose powers a member would have: the office "
                             "makes a role of its own the owner of the database and its tables, "
                             "and grants that role to %2.")
            : QStringLiteral("The office grants it as a superuser, in psql: GRANT %1 TO %2;");
    throw Error(QStringLiteral("The user %1 may not %2 on the database server %3: the program "
                               "makes and replaces the payrolls' tables there as the role %4, "
                               "which owns the database, and %1 is not a member of it. %5")
                    .arg(address_.user, step, address_.name(), ownerRole_,
                         grant.arg(ownerRole_, address_.user)));
}

void ServerConnection::makeProgramObjects()
{
    try {
        PQclear(run(MakeProgramObjects));
    } catch (const Error &) {
        if (lastState_ != "42501") // insufficient_privilege
            throw;
        throw Error(QStringLiteral("The database server %1 lacks the collation and the aggregate "
                                   "the program keeps in the schema public, and the user %2 may "
                                   "not make them. Connect once as the database's owner, or as a "
                                   "member of the owner's role, to set the database up.")
                        .arg(address_.name(), address_.user));
    }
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

void ServerConnection::renewEndedSession()
{
    if (transactionOpen_ || transactionLost_ || holdLost_ || !sessionEnded())
        return;
    renewSession();
    if (PQstatus(connection_) != CONNECTION_OK)
        throw connectionLost();
}

// Whether the server ended the session since its last answer (it was
// stopped, or ended it itself): its socket then reads as ready, and libpq,
// reading it, finds the end behind any last words.
bool ServerConnection::sessionEnded()
{
    pollfd socket{PQsocket(connection_), POLLIN, 0};
    while (PQstatus(connection_) == CONNECTION_OK && poll(&socket, 1, 0) > 0)
        if (PQconsumeInput(connection_) == 0)
            break;
    return PQstatus(connection_) != CONNECTION_OK;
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
    renewEndedSession();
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
    renewEndedSession();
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
    renewEndedSession();
    collectSent();
    PGresult *prepared = PQprepare(connection_, name.constData(), sql.constData(), 0, nullptr);
    if (PQresultStatus(prepared) != PGRES_COMMAND_OK)
        fail(prepared);
    PQclear(prepared);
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
    loweredSql_.remove(name);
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
        renewSession();
        throw connectionLost();
    }
    if (lastState_ == "23505")
        reason = QStringLiteral("Key violation.");
    else if (isBusyState(lastState_))
        throw payrollInUse(); // a row another session holds or changed meanwhile
    throw Error(reason);
}

// A new session in place of one the server ended, if the server answers.
void ServerConnection::renewSession()
{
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
        PQclear(PQexec(connection_, actAsDatabaseOwner(connection_).constData()));
    }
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

} // namespace velder
