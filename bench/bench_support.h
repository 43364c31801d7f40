// What the benchmarks share: timing a piece of work and the raw side's
// statements, prepared once.
#pragma once

#include "platform/error.h"
#include "platform/money/money.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace bench {

using velder::Error;

inline double millisecondsOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Runs Bench(size).run(out) for each size on the command line (each 1..32767),
// or for the defaults when none is given; 2 after the usage for anything else.
template <typename Bench>
int runSizes(int argc, char **argv, const QList<int> &defaults, const char *usage)
{
    QCoreApplication application(argc, argv);
    QList<int> sizes;
    for (const QString &argument : application.arguments().mid(1)) {
        bool ok = false;
        const int size = argument.toInt(&ok);
        if (!ok || size < 1 || size > 32767) {
            std::fprintf(stderr, "usage: %s\n", usage);
            return 2;
        }
        sizes.append(size);
    }
    if (sizes.isEmpty())
        sizes = defaults;
    QTextStream out(stdout);
    try {
        for (const int size : sizes)
            Bench(size).run(out);
    } catch (const Error &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}

// A statement of the raw side, prepared once.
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

    int column(const char *name) const
    {
        for (int i = 0; i < sqlite3_column_count(stmt_); ++i)
            if (qstricmp(sqlite3_column_name(stmt_, i), name) == 0)
                return i;
        throw Error(QStringLiteral("no column %1").arg(QLatin1String(name)));
    }
    velder::Money money(int column) const
    {
        return velder::Money::fromUnits(sqlite3_column_int64(stmt_, column));
    }
    QString text(int column) const
    {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt_, column)));
    }

private:
    sqlite3 *db_;
    sqlite3_stmt *stmt_ = nullptr;
};

} // namespace bench
