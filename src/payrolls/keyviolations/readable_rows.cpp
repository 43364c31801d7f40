// Scanning by rowid bounds, stepping over the bounds that lead into damage.
#include "payrolls/keyviolations/readable_rows.h"

#include "platform/db/connection/sqlite.h"
#include "platform/error.h"

#include <limits>
#include <sqlite3.h>

namespace velder {

namespace {

constexpr qint64 LastRowId = std::numeric_limits<qint64>::max();

// How far `to` lies above `from`, without overflow across the whole range.
quint64 distance(qint64 from, qint64 to)
{
    return quint64(to) - quint64(from);
}

qint64 advanced(qint64 from, quint64 by)
{
    return qint64(quint64(from) + by);
}

} // namespace

ReadableRows::ReadableRows(Connection &connection, const QString &table, const QStringList &columns)
    : connection_(connection)
{
    QStringList selected{QStringLiteral("rowid")};
    for (const QString &column : columns)
        selected.append(quoteIdentifier(column));
    // NOT INDEXED: the rows must come from the table itself, never from a
    // covering index that may still be whole.
    sql_ = QStringLiteral("SELECT %1 FROM main.%2 NOT INDEXED WHERE rowid >= ? ORDER BY rowid")
               .arg(selected.join(QStringLiteral(", ")), quoteIdentifier(table));
}

void ReadableRows::forEach(const Take &take)
{
    Statement rows(connection_, sql_);
    qint64 from = std::numeric_limits<qint64>::min();
    for (;;) {
        rows.reset();
        rows.bind(1, from);
        std::optional<bool> read;
        while ((read = step(rows)) && *read) {
            take(rows);
            const qint64 rowId = rows.column(0).toLongLong();
            if (rowId == LastRowId)
                return;
            from = rowId + 1;
        }
        if (read)
            return;
        const std::optional<qint64> resume = firstReadableFrom(from);
        if (!resume)
            return;
        from = *resume;
    }
}

std::optional<bool> ReadableRows::step(Statement &rows)
{
    try {
        return rows.step();
    } catch (const Error &) {
        if ((sqlite3_errcode(connection_.handle()) & 0xff) != SQLITE_CORRUPT)
            throw;
        return std::nullopt;
    }
}

bool ReadableRows::readableFrom(qint64 bound)
{
    Statement probe(connection_, sql_);
    probe.bind(1, bound);
    return step(probe).has_value();
}

std::optional<qint64> ReadableRows::firstReadableFrom(qint64 bound)
{
    if (readableFrom(bound))
        return bound;
    qint64 failing = bound;
    qint64 readable = bound;
    for (quint64 stride = 1;; stride *= 2) {
        readable = distance(failing, LastRowId) <= stride ? LastRowId : advanced(failing, stride);
        if (readableFrom(readable))
            break;
        if (readable == LastRowId)
            return std::nullopt;
        failing = readable;
    }
    while (distance(failing, readable) > 1) {
        const qint64 middle = advanced(failing, distance(failing, readable) / 2);
        (readableFrom(middle) ? readable : failing) = middle;
    }
    return readable;
}

} // namespace velder
