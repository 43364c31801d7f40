// SQL queries with bound parameters.
#include "platform/db/connection/query.h"

#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"
#include "platform/db/db_errors.h"
#include "platform/error.h"

namespace velder {

namespace {

// Whether the SQL makes, drops or reshapes a table or an index: the
// connection then lets go of what it kept of the tables.
bool changesTables(const QString &sql)
{
    const QString text = sql.trimmed();
    // Only the first word counts, in any case: "create index ..." gives true, "INSERT INTO ..."
    // gives false.
    for (const QLatin1String word :
         {QLatin1String("CREATE"), QLatin1String("DROP"), QLatin1String("ALTER")})
        if (text.startsWith(word, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

Query::Query(Databases &databases) : databases_(databases) {}

void Query::setDatabaseFolder(const QString &folder)
{
    // Rows read from the former folder are dropped; the SQL and its bound values stay and serve
    // the new folder.
    close();
    folder_ = folder;
}

void Query::setSql(const QString &sql)
{
    close();
    sql_ = sql;
    // Bound values belong to the old text, so bind() has to follow setSql().
    parameters_.clear();
}

void Query::bind(const QString &parameter, const QVariant &value)
{
    // Keys are kept with their colon, so "betaal" and ":betaal" are one entry and a later bind
    // replaces the earlier.
    parameters_.insert(parameter.startsWith(u':') ? parameter : u':' + parameter, value);
}

QString Query::preparedSql(const QString &schema) const
{
    // The replacement works on a copy: sql_ keeps {db}, and each run puts in the alias it was
    // given.
    QString sql = sql_;
    return sql.replace(QStringLiteral("{db}"), quoteIdentifier(schema));
}

void Query::withSchema(const std::function<void(const QString &)> &work)
{
    // Acquired outside the try: if this throws, there is no alias to release.
    const QString schema =
        databases_.acquire(folder_.isEmpty() ? databases_.programFolder() : folder_);
    try {
        work(schema);
    } catch (...) {
        databases_.release(schema);
        throw;
    }
    databases_.release(schema);
}

void Query::open()
{
    close();
    // The statement lives inside the lambda, so it is gone before withSchema releases the alias;
    // the rows outlive both as copies.
    withSchema([this](const QString &schema) {
        Statement statement(databases_.connection(), preparedSql(schema));
        statement.bindNamed(parameters_);
        for (int i = 0; i < statement.columnCount(); ++i) {
            columns_.append(statement.columnName(i));
            // When two columns share a name, as in "SELECT a.Klok, b.Klok", the first keeps the
            // entry.
            if (!columnIndex_.contains(columns_.last()))
                columnIndex_.insert(columns_.last(), i);
        }
        while (statement.step()) {
            QVariantList row;
            row.reserve(columns_.size());
            for (int i = 0; i < columns_.size(); ++i)
                row.append(statement.column(i));
            rows_.append(row);
        }
    });
    // Reached only once every row is read, so a query that failed stays inactive.
    active_ = true;
    position_ = 0;
}

void Query::forEachRow(const std::function<void(const Statement &)> &visit)
{
    close();
    withSchema([&](const QString &schema) {
        PreparedStatement statement = databases_.connection().prepared(preparedSql(schema));
        statement->bindNamed(parameters_);
        // `visit` sees the live statement, so it must take what it needs before returning; the
        // alias is still held meanwhile.
        while (statement->step())
            visit(*statement);
    });
}

void Query::close()
{
    active_ = false;
    rows_.clear();
    columns_.clear();
    columnIndex_.clear();
    position_ = 0;
}

int Query::execute()
{
    close();
    int changed = 0;
    withSchema([&](const QString &schema) {
        Statement statement(databases_.connection(), preparedSql(schema));
        statement.bindNamed(parameters_);
        statement.step();
        changed = databases_.connection().changes();
        if (changesTables(sql_))
            databases_.connection().dropPrepared();
    });
    return changed;
}

void Query::first()
{
    position_ = 0;
}

void Query::next()
{
    // Stops one past the last row, where eof() is true: with 3 rows the position never exceeds 3.
    if (position_ < rows_.size())
        ++position_;
}

QVariant Query::value(const QString &column) const
{
    // Also catches a closed query and an empty result, before rows_ is indexed.
    if (eof())
        throw Error(QStringLiteral("%1: no current row").arg(name_));
    // The name as the SQL spells it is found without comparing case.
    if (const auto spelled = columnIndex_.constFind(column); spelled != columnIndex_.cend())
        return rows_[position_][*spelled];
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(column, Qt::CaseInsensitive) == 0)
            return rows_[position_][i];
    throw fieldNotFound(name_, column);
}

} // namespace velder
