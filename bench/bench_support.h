// What the benchmarks share: timing a piece of work, the raw side's SQLite
// statement, prepared once, and the command line of sizes.
#pragma once

#include "platform/db/sqlite.h"
#include "platform/error.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QTextStream>
#include <cstdio>
#include <QString>
#include <functional>
#include <sqlite3.h>

namespace velder {

inline double millisecondsOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Both times and their ratio, as the benchmarks print them at a line's end.
inline QString timesAndRatio(double oursMs, double rawMs)
{
    return QStringLiteral("%1 %2 %3x\n")
        .arg(oursMs, 11, 'f', 1)
        .arg(rawMs, 11, 'f', 1)
        .arg(rawMs > 0 ? oursMs / rawMs : 0.0, 7, 'f', 1);
}

// A table of an attached database, as the raw side's SQL names it.
inline QString qualifiedTable(const QString &schema, const QString &table)
{
    return quoteIdentifier(schema) + u'.' + quoteIdentifier(table);
}

class Raw {
public:
    Raw(sqlite3 *db, const QString &sql) : db_(db)
    {
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt_, nullptr) != SQLITE_OK)
            throw Error(QString::fromUtf8(sqlite3_errmsg(db)));
    }
    ~Raw() { sqlite3_finalize(stmt_); }
    Raw(const Raw &) = delete;
    Raw &operator=(const Raw &) = delete;

    sqlite3_stmt *operator*() const { return stmt_; }
    bool step()
    {
        const int rc = sqlite3_step(stmt_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            throw Error(QString::fromUtf8(sqlite3_errmsg(db_)));
        return rc == SQLITE_ROW;
    }
    void run()
    {
        while (step()) {
        }
        sqlite3_reset(stmt_);
    }
    // Reads every column of the current row, as a cursor would.
    qint64 readRow() const
    {
        qint64 touched = 0;
        for (int i = 0; i < sqlite3_column_count(stmt_); ++i) {
            switch (sqlite3_column_type(stmt_, i)) {
            case SQLITE_INTEGER:
                touched += sqlite3_column_int64(stmt_, i);
                break;
            case SQLITE_FLOAT:
                touched += qint64(sqlite3_column_double(stmt_, i));
                break;
            case SQLITE_TEXT:
                touched += sqlite3_column_bytes(stmt_, i);
                break;
            default:
                break;
            }
        }
        return touched;
    }
    // Binds column `from` of another statement's current row to parameter `to`.
    void bindColumn(int to, sqlite3_stmt *row, int from)
    {
        sqlite3_bind_value(stmt_, to, sqlite3_column_value(row, from));
    }

private:
    sqlite3 *db_;
    sqlite3_stmt *stmt_ = nullptr;
};

// main() of a benchmark: runs `bench` for each number of employees given on
// the command line (1..32767), or for the defaults.
inline int runForSizes(int argc, char **argv, const char *name, const QList<int> &defaults,
                       const std::function<void(int employees, QTextStream &out)> &bench)
{
    QCoreApplication application(argc, argv);
    QList<int> sizes;
    for (const QString &argument : application.arguments().mid(1)) {
        bool ok = false;
        const int size = argument.toInt(&ok);
        if (!ok || size < 1 || size > 32767) {
            std::fprintf(stderr, "usage: %s [employees 1..32767 ...]\n", name);
            return 2;
        }
        sizes.append(size);
    }
    if (sizes.isEmpty())
        sizes = defaults;
    QTextStream out(stdout);
    try {
        for (const int size : sizes)
            bench(size, out);
    } catch (const Error &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}

} // namespace velder
