// A benchmark's check that raw SQLite left the rows as the program did: the
// columns named are kept from the program's run, then compared with what the
// raw side left (the same distinct rows, and as many).
#pragma once

#include "bench_support.h"

namespace bench {

struct KeptColumns {
    QString table;   // as the raw side's SQL names it, schema and all
    QString columns; // a select list
    QString kept;    // the temporary table they are kept in
    // The same columns as the kept table names them, when not as it was made
    // by keepRows (e.g. the row id kept as "id").
    QString keptColumns = QStringLiteral("*");
};

// Keeps the columns' rows as they stand now.  The first keep makes the
// temporary table, a later one refills it: a table made changes the schema,
// after which SQLite prepares every statement made before it anew, so a
// benchmark keeps its rows once before the program prepares anything when a
// step of the program is timed after a keep.
inline void keepRows(sqlite3 *db, const KeptColumns &rows)
{
    Raw(db, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 AS SELECT %2 FROM %3 WHERE 0")
                .arg(rows.kept, rows.columns, rows.table))
        .run();
    Raw(db, QStringLiteral("DELETE FROM temp.%1").arg(rows.kept)).run();
    Raw(db, QStringLiteral("INSERT INTO temp.%1 SELECT %2 FROM %3")
                .arg(rows.kept, rows.columns, rows.table))
        .run();
}

// Stops the benchmark unless the columns' rows are those kept, no more, no fewer.
inline void requireRowsKept(sqlite3 *db, const KeptColumns &rows)
{
    Raw differing(db, QStringLiteral("SELECT (SELECT count(*) FROM (SELECT %2 FROM %3 EXCEPT "
                                     "SELECT %4 FROM temp.%1)) + (SELECT count(*) FROM (SELECT %4 "
                                     "FROM temp.%1 EXCEPT SELECT %2 FROM %3)), (SELECT count(*) "
                                     "FROM %3) - (SELECT count(*) FROM temp.%1)")
                          .arg(rows.kept, rows.columns, rows.table, rows.keptColumns));
    differing.step();
    const qint64 rowsApart = sqlite3_column_int64(*differing, 0);
    const qint64 countsApart = sqlite3_column_int64(*differing, 1);
    if (rowsApart != 0 || countsApart != 0)
        throw Error(QStringLiteral("Raw SQLite left %1 rows of %2 (%3) otherwise than the program.")
                        .arg(rowsApart + qAbs(countsApart))
                        .arg(rows.table, rows.columns));
}

} // namespace bench
