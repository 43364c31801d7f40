// A statement on the server: prepared once, its parameters bound as text,
// its rows read with the column types the server gives.
#include "platform/db/connection/server_connection.h"

#include "platform/db/connection/server_sql.h"
#include "platform/error.h"

#include <cstdlib>
#include <libpq-fe.h>
#include <utility>

namespace velder {

namespace {

// The numbers PostgreSQL's catalog gives its built-in types, as PQftype reports them; column()
// chooses the conversion by them.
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
    // "42" is read to its end and stays an integer; "42.50" stops at the point and is read again
    // as a double.
    const long long whole = std::strtoll(text, &end, 10);
    if (end && *end == '\0')
        return QVariant(qint64(whole));
    return QVariant(QByteArrayView(text).toDouble());
}

} // namespace

ServerStatement::ServerStatement(ServerConnection &connection, const QString &sql)
    : connection_(connection), name_(connection.nextStatementName())
{
    int count = 0;
    sql_ = serverSql(sql, &parameterNames_, &count);
    // Only this exact ending counts. The row such an insert returns goes to the connection through
    // noteResult, and step() reports no row to the caller.
    returnsRowId_ = sql_.endsWith(" RETURNING velder_row");
    connection.prepare(name_, sql_);
    generation_ = connection.generation();
    values_.resize(count);
    // Every parameter starts as NULL, so one never bound is sent as NULL.
    nulls_.assign(count, true);
}

ServerStatement::~ServerStatement()
{
    PQclear(result_);
    PQclear(description_);
    // Rows appended through this statement may still be waiting. They hold copies of their values
    // and go out by the batch's own statement or by a text of their own, so they don't need this
    // name any more.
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
    // A new value ends the result in hand, so the next step() runs the statement again instead of
    // reading on in old rows.
    clearResult();
    // For a null the old text stays in values_; the flag alone decides what boundValues() passes.
    nulls_[position - 1] = value.isNull();
    if (!value.isNull())
        values_[position - 1] = serverParameterText(value);
}

void ServerStatement::bindNamed(const QHash<QString, QVariant> &values)
{
    // Names keep their colon in the keys. Entries the statement doesn't name are ignored; a
    // missing one raises after the parameters before it were bound.
    for (int i = 0; i < parameterNames_.size(); ++i) {
        const auto value = values.constFind(parameterNames_[i]);
        if (value == values.constEnd())
            throw Error(QStringLiteral("No value for the parameter %1").arg(parameterNames_[i]));
        bind(i + 1, value.value());
    }
}

bool ServerStatement::step()
{
    // While a result is held, a step only moves to its next row. With two rows the calls give
    // true, true, false, and stay false until bind() or reset() clears the result.
    if (result_)
        return ++row_ < PQntuples(result_);
    PGresult *result = connection_.runPrepared(name_, sql_, boundValues());
    connection_.checkedResult(result);
    // Kept only after the check, so a failure raised there leaves no result behind and the next
    // step() runs the statement afresh.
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
    // The connection copies the values of a row that waits, so this statement can be bound anew at
    // once for the next row.
    clearResult();
    connection_.appendPrepared(name_, sql_, boundValues());
}

// The bound values as libpq takes them, on a connection that knows the
// statement (prepared again on a connection made anew).
std::vector<const char *> ServerStatement::boundValues()
{
    // The session is renewed first, since that can change the generation compared below; preparing
    // again comes only after a lost transaction has been refused. The old description belonged to
    // the old session and goes too.
    connection_.renewEndedSession();
    connection_.refuseInLostTransaction();
    if (generation_ != connection_.generation()) {
        connection_.prepare(name_, sql_);
        generation_ = connection_.generation();
        PQclear(std::exchange(description_, nullptr));
    }
    // The pointers lead into values_ and hold only until the next bind(); a null pointer is how
    // libpq takes NULL.
    std::vector<const char *> values(values_.size());
    for (size_t i = 0; i < values_.size(); ++i)
        values[i] = nulls_[i] ? nullptr : values_[i].constData();
    return values;
}

void ServerStatement::reset()
{
    clearResult();
    // Unlike sqlite3_reset, this also sets every parameter back to NULL, so all values must be
    // bound again before the next run.
    nulls_.assign(nulls_.size(), true);
}

// The result's columns, or the statement's before it ran.
pg_result *ServerStatement::columns()
{
    if (result_)
        return result_;
    if (!description_) {
        // libpq refuses the blocking describe call in pipeline mode, so the answers still due are
        // read first; a failed earlier write can therefore raise here.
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
    // Before the first step, past the last row and for NULL alike, the value is an invalid
    // QVariant.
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
        // Booleans come back as the integers 1 and 0, matching how they are bound.
        return QVariant(qint64(text[0] == 't' ? 1 : 0));
    case ByteaType: {
        size_t length = 0;
        unsigned char *bytes =
            PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &length);
        // The bytes are copied, as libpq's buffer must go back through PQfreemem.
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
    // Fills the caller's variable, so a loop over rows can reuse it; a NULL wipes what an earlier
    // row left there.
    if (result_ && !PQgetisnull(result_, row_, column))
        value = this->column(column);
    else if (value.isValid())
        value = QVariant();
}

} // namespace velder
