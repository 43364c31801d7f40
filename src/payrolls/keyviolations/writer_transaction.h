// The one transaction in which a repair writes what a second connection reads
// from a damaged table.  The writer keeps its changes in memory until the
// commit, so that it never needs the file to itself while the reader reads.
#pragma once

#include "platform/db/connection/sqlite.h"

#include <sqlite3.h>

namespace velder {

template <typename Step> auto inWriterTransaction(Connection &writer, Step step)
{
    writer.execute(QStringLiteral("PRAGMA cache_spill = OFF"));
    writer.execute(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        auto result = step();
        writer.execute(QStringLiteral("COMMIT"));
        return result;
    } catch (...) {
        if (!sqlite3_get_autocommit(writer.handle()))
            writer.execute(QStringLiteral("ROLLBACK"));
        throw;
    }
}

} // namespace velder
