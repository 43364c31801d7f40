// Counters of the statements a test's step runs: SQLite's, as it starts
// each, and a server connection's round trips, from libpq's trace.
#pragma once

#include "platform/db/connection/server_connection.h"
#include "platform/db/databases.h"

#include <QString>
#include <cstdio>
#include <libpq-fe.h>
#include <optional>
#include <sqlite3.h>

namespace velder {

// Counts the statements SQLite runs (each time one starts), or with a table
// given only those that list its rows in order.
class StatementsRun {
public:
    explicit StatementsRun(Databases &databases, const QString &rowListsOf = {})
        : db_(databases.connection().handle()),
          table_(rowListsOf.isEmpty() ? QString() : u'"' + rowListsOf + u'"')
    {
        sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &StatementsRun::traced, this);
    }
    ~StatementsRun() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
    StatementsRun(const StatementsRun &) = delete;
    StatementsRun &operator=(const StatementsRun &) = delete;

    int count = 0;

private:
    static int traced(unsigned, void *context, void *, void *text)
    {
        auto *self = static_cast<StatementsRun *>(context);
        const QString sql = QString::fromUtf8(static_cast<const char *>(text));
        if (self->table_.isEmpty() ||
            (sql.startsWith(QStringLiteral("SELECT rowid FROM")) && sql.contains(self->table_) &&
             sql.contains(QStringLiteral("ORDER BY")) && !sql.contains(QStringLiteral("LIMIT"))))
            ++self->count;
        return 0;
    }

    sqlite3 *db_;
    QString table_;
};

// Counts the statements a server connection sends (each one a round trip),
// from libpq's trace of the messages.
class ServerRoundTrips {
public:
    explicit ServerRoundTrips(Databases &databases)
        : connection_(databases.connection().server()->handle()), trace_(std::tmpfile())
    {
        PQtrace(connection_, trace_);
        PQsetTraceFlags(connection_, PQTRACE_SUPPRESS_TIMESTAMPS);
    }
    ~ServerRoundTrips()
    {
        PQuntrace(connection_);
        std::fclose(trace_);
    }
    ServerRoundTrips(const ServerRoundTrips &) = delete;
    ServerRoundTrips &operator=(const ServerRoundTrips &) = delete;

    int count()
    {
        std::fflush(trace_);
        std::rewind(trace_);
        int sent = 0;
        char line[4096];
        while (std::fgets(line, sizeof line, trace_)) {
            const QByteArray message(line);
            if (message.startsWith("F\t") &&
                (message.contains("\tSync") || message.contains("\tQuery\t")))
                ++sent;
        }
        std::fseek(trace_, 0, SEEK_END);
        return sent;
    }

private:
    PGconn *connection_;
    FILE *trace_;
};

// What a step costs in its backend's own unit: the statements SQLite runs, or
// a server's round trips.
class BackendCalls {
public:
    explicit BackendCalls(Databases &databases)
    {
        if (databases.connection().server())
            trips_.emplace(databases);
        else
            statements_.emplace(databases);
    }

    int count() { return trips_ ? trips_->count() : statements_->count; }

private:
    std::optional<StatementsRun> statements_;
    std::optional<ServerRoundTrips> trips_;
};

} // namespace velder
