// SQLite connection and statement handles.
#include "platform/db/connection/sqlite.h"

#include "platform/db/connection/server_connection.h"
#include "platform/db/db_errors.h"

#include <QAnyStringView>
#include <sqlite3.h>

namespace velder {

namespace {

// Key violations read as the person knows them from every other table program.
QString describe(sqlite3 *db)
{
    const int extended = sqlite3_extended_errcode(db);
    if (extended == SQLITE_CONSTRAINT_UNIQUE || extended == SQLITE_CONSTRAINT_PRIMARYKEY)
        return QStringLiteral("Key violation.");
    return QString::fromUtf8(sqlite3_errmsg(db));
}

constexpr int DefaultBusyTimeout = 10000; // milliseconds
// The statements a connection keeps for reuse at most; past them it lets go
// of them all (a few kinds of view use most of them).
constexpr size_t MostIdleStatements = 256;

// Another program's lock outlasting the busy timeout is said as every step
// says that the payroll is in use; a file another computer's restore
// replaced since it was opened, as what it is.
[[noreturn]] void raise(int code, const QString &reason)
{
    const int primary = code & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        throw DamagedDatabase(reason);
    if (primary == SQLITE_BUSY)
        throw payrollInUse();
    if (code == SQLITE_READONLY_DBMOVED)
        throw payrollReplaced();
    throw Error(reason);
}

// Whether the string a value holds is the one the stored text reads as: a
// text, even an empty one, reads as a string that is not null, and without
// a leading byte-order mark, which the conversion drops and a comparison keeps.
bool sameText(const QVariant &held, sqlite3_value *stored)
{
    const QString &string = *static_cast<const QString *>(held.constData());
    if (string.isNull() || string.startsWith(QChar::ByteOrderMark))
        return false;
    const QUtf8StringView text(reinterpret_cast<const char *>(sqlite3_value_text(stored)),
                               sqlite3_value_bytes(stored));
    return QAnyStringView::equal(string, text);
}

} // namespace

Connection::Connection(const QString &path, bool readOnly)
{
    open(path, readOnly ? SQLITE_OPEN_READWRITE : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE),
         readOnly);
}

Connection::Connection(const QString &path, ExistingFile)
{
    open(path, SQLITE_OPEN_READWRITE, false);
}

void Connection::open(const QString &path, int flags, bool queryOnly)
{
    // SQLite keeps no count of its memory, which takes a lock on every
    // allocation; set before the first connection (later it changes nothing).
    static const int noMemoryCount = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    Q_UNUSED(noMemoryCount);
    // Each connection is used by one thread only, so SQLite need not lock its
    // mutex on every call (a row of 248 fields makes hundreds of calls).
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // The program keeps no views or triggers: what a file (a restored
    // archive, another program's) carries of them runs no function that has
    // effects beyond its value.
    if (rc == SQLITE_OK)
        rc = sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    if (rc == SQLITE_OK && queryOnly)
        rc = sqlite3_exec(db_, "PRAGMA query_only = ON", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const QString reason = db_ ? describe(db_) : QStringLiteral("out of memory");
        sqlite3_close(db_);
        db_ = nullptr;
        throw Error(QStringLiteral("Cannot open %1: %2").arg(path, reason));
    }
    sqlite3_extended_result_codes(db_, 1);
    setBusyTimeout(DefaultBusyTimeout);
}

Connection::Connection(const ServerAddress &server)
    : server_(std::make_unique<ServerConnection>(server))
{
    setBusyTimeout(DefaultBusyTimeout);
}

Connection::~Connection()
{
    idle_.clear();
    sqlite3_close_v2(db_);
}

void Connection::execute(const QString &sql)
{
    dropPrepared();
    run(sql);
}

// Every savepoint, release and rollback runs here, as does what execute()
// runs: each may end the transaction whose data versions were found.
void Connection::run(const QString &sql)
{
    forgetVersions();
    if (server_)
        return server_->execute(sql);
    char *message = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString text = message ? QString::fromUtf8(message) : describe(db_);
        sqlite3_free(message);
        raise(sqlite3_errcode(db_), text);
    }
}

void Connection::setBusyTimeout(int milliseconds)
{
    if (server_)
        return server_->setBusyTimeout(milliseconds);
    sqlite3_busy_timeout(db_, milliseconds);
}

bool Connection::fileMoved(const QByteArray &schema) const
{
    int moved = 0;
    return db_ &&
           sqlite3_file_control(db_, schema.constData(), SQLITE_FCNTL_HAS_MOVED, &moved) ==
               SQLITE_OK &&
           moved != 0;
}

qint64 Connection::lastInsertRowId() const
{
    if (server_)
        return server_->lastInsertRowId();
    return sqlite3_last_insert_rowid(db_);
}

bool Connection::inTransaction() const
{
    if (server_)
        return server_->inTransaction();
    return sqlite3_get_autocommit(db_) == 0;
}

bool Connection::lastFailureWasBusy() const
{
    if (server_)
        return server_->lastFailureWasBusy();
    const int primary = sqlite3_errcode(db_) & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

int Connection::changes() const
{
    if (server_)
        return server_->changes();
    return sqlite3_changes(db_);
}

qint64 Connection::totalChanges() const
{
    if (server_)
        return server_->totalChanges();
    return sqlite3_total_changes64(db_);
}

std::optional<quint32> Connection::dataVersionInTransaction(const QByteArray &schema) const
{
    if (server_)
        return server_->dataVersionInTransaction();
    const bool inTransaction = sqlite3_get_autocommit(db_) == 0;
    if (inTransaction)
        for (const FoundVersion &found : foundVersions_)
            if (found.schema.constData() == schema.constData() || found.schema == schema)
                return found.version;
    if (sqlite3_txn_state(db_, schema.constData()) == SQLITE_TXN_NONE)
        return std::nullopt;
    unsigned int version = 0;
    if (sqlite3_file_control(db_, schema.constData(), SQLITE_FCNTL_DATA_VERSION, &version) !=
        SQLITE_OK)
        return std::nullopt;
    if (inTransaction)
        foundVersions_.append({schema, version});
    return version;
}

void Connection::fail() const
{
    raise(sqlite3_errcode(db_), describe(db_));
}

void Connection::beginSavepoint(int depth)
{
    if (server_)
        return server_->beginSavepoint(depth);
    run(QStringLiteral("SAVEPOINT velder_%1").arg(depth));
}

void Connection::releaseSavepoint(int depth)
{
    if (server_)
        return server_->releaseSavepoint(depth);
    run(QStringLiteral("RELEASE SAVEPOINT velder_%1").arg(depth));
}

void Connection::rollbackToSavepoint(int depth)
{
    dropPrepared(); // the step undone may have changed a table
    if (server_)
        return server_->rollbackToSavepoint(depth);
    run(QStringLiteral("ROLLBACK TO SAVEPOINT velder_%1").arg(depth));
}

PreparedStatement Connection::prepared(const QString &sql)
{
    const auto found = idle_.find(sql);
    if (found == idle_.end())
        return PreparedStatement(new Statement(*this, sql));
    PreparedStatement statement(found->second.release());
    idle_.erase(found);
    return statement;
}

void Connection::giveBack(std::unique_ptr<Statement> statement)
{
    statement->reset();
    if (idle_.size() >= MostIdleStatements)
        idle_.clear();
    QString sql = statement->sql_;
    idle_.emplace(std::move(sql), std::move(statement));
}

void Connection::dropPrepared()
{
    idle_.clear();
    ++schemaChanges_;
}

void GiveBackPrepared::operator()(Statement *statement) const noexcept
{
    std::unique_ptr<Statement> owned(statement);
    try {
        statement->connection_.giveBack(std::move(owned));
    } catch (...) {
        // not kept: it is finalized
    }
}

Statement::Statement(Connection &connection, const QString &sql)
    : connection_(connection), sql_(sql)
{
    if (ServerConnection *server = connection.server()) {
        server_ = std::make_unique<ServerStatement>(*server, sql);
        return;
    }
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(connection.handle(), text.constData(), int(text.size()), &stmt_,
                           nullptr) != SQLITE_OK)
        connection.fail();
}

Statement::~Statement()
{
    sqlite3_finalize(stmt_);
}

void Statement::bind(int position, const QVariant &value)
{
    if (server_)
        return server_->bind(position, value);
    int rc = SQLITE_OK;
    if (value.isNull()) {
        rc = sqlite3_bind_null(stmt_, position);
    } else {
        switch (value.typeId()) {
        case QMetaType::Double: // a stored value's own type, taken without converting it
            rc = sqlite3_bind_double(stmt_, position, value.value<double>());
            break;
        case QMetaType::LongLong:
            rc = sqlite3_bind_int64(stmt_, position, value.value<qint64>());
            break;
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt_, position, value.toDouble());
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::Bool:
            rc = sqlite3_bind_int64(stmt_, position, value.toLongLong());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob64(stmt_, position, bytes.constData(), bytes.size(),
                                     SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text64(stmt_, position, text.constData(), text.size(),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
        connection_.fail();
}

void Statement::bindAll(const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        bind(i + 1, values[i]);
}

void Statement::bindNamed(const QHash<QString, QVariant> &values)
{
    if (server_)
        return server_->bindNamed(values);
    for (int i = 1; i <= sqlite3_bind_parameter_count(stmt_); ++i) {
        const QString name = QString::fromUtf8(sqlite3_bind_parameter_name(stmt_, i));
        const auto value = values.constFind(name);
        if (value == values.constEnd())
            throw Error(QStringLiteral("No value for the parameter %1").arg(name));
        bind(i, value.value());
    }
}

bool Statement::step()
{
    if (server_)
        return server_->step();
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const QString reason = describe(connection_.handle());
    sqlite3_reset(stmt_);
    raise(rc, reason);
}

void Statement::send()
{
    if (server_)
        return server_->send();
    step();
}

void Statement::append()
{
    if (server_)
        return server_->append();
    step();
}

void Statement::reset()
{
    if (server_)
        return server_->reset();
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int Statement::columnCount()
{
    if (server_)
        return server_->columnCount();
    return sqlite3_column_count(stmt_);
}

QString Statement::columnName(int column)
{
    if (server_)
        return server_->columnName(column);
    return QString::fromUtf8(sqlite3_column_name(stmt_, column));
}

QVariant Statement::column(int column) const
{
    if (server_)
        return server_->column(column);
    return valueOf(sqlite3_column_value(stmt_, column));
}

// The value is taken from the statement's own column, once: each of
// SQLite's sqlite3_column_* calls takes the connection's mutex anew.  The
// statement is stepped by one thread at a time.
QVariant Statement::valueOf(sqlite3_value *value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(value));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(value)),
                                          sqlite3_value_bytes(value)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_value_blob(value)),
                                   sqlite3_value_bytes(value)));
    default:
        return QVariant();
    }
}

qint64 Statement::integerColumn(int column) const
{
    if (server_)
        return server_->column(column).toLongLong();
    return sqlite3_column_int64(stmt_, column);
}

void Statement::readColumn(int column, QVariant &value) const
{
    if (server_)
        return server_->readColumn(column, value);
    sqlite3_value *const stored = sqlite3_column_value(stmt_, column);
    const int type = sqlite3_value_type(stored);
    if (type == SQLITE_INTEGER && value.typeId() == QMetaType::LongLong)
        *static_cast<qint64 *>(value.data()) = sqlite3_value_int64(stored);
    else if (type == SQLITE_FLOAT && value.typeId() == QMetaType::Double)
        *static_cast<double *>(value.data()) = sqlite3_value_double(stored);
    else if (type == SQLITE_TEXT && value.typeId() == QMetaType::QString && sameText(value, stored))
        return; // a walk's codes and flags repeat from row to row: no new string for them
    else if (type != SQLITE_NULL)
        value = valueOf(stored);
    else if (value.isValid())
        value = QVariant();
}

// Built in one allocation: a wide table's first statements quote every column.
QString quoteIdentifier(const QString &name)
{
    QString quoted(name.size() + 2 + name.count(u'"'), Qt::Uninitialized);
    QChar *out = quoted.data();
    *out++ = u'"';
    for (const QChar character : name) {
        if (character == u'"')
            *out++ = u'"';
        *out++ = character;
    }
    *out = u'"';
    return quoted;
}

} // namespace velder
