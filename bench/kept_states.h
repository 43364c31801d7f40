// Both sides of a step that rewrites rows, timed from the same rows: the
// columns the step writes are kept by row id in temporary tables before it,
// put back before raw SQLite's side, and the benchmark stops unless raw
// SQLite left them as the program did.  SQLite writes no page for a row
// rewritten with the values it holds, so putting a column back that the step
// did not change costs neither side anything.
#pragma once

#include "bench_support.h"
#include "platform/db/databases.h"
#include "platform/db/transactions/transaction.h"
#include "same_rows.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace bench {

// Columns of a payroll table that a step writes.
struct Columns {
    QString table;
    QStringList names;
};

class KeptStates {
public:
    // `qualified` names a payroll table as the raw side's SQL names it.
    KeptStates(velder::Databases &databases, std::function<QString(const QString &)> qualified)
        : databases_(databases), qualified_(std::move(qualified))
    {}

    // The temporary tables of the state `name`, made before the data module
    // prepares anything (see keepRows); and of where a step from it left the rows.
    void make(const QString &name, const QList<Columns> &state, bool stepStartsHere = true)
    {
        QStringList kepts(name);
        if (stepStartsHere)
            kepts << leftFrom(name);
        for (const QString &kept : kepts)
            for (const Columns &columns : state)
                exec(QStringLiteral("CREATE TEMP TABLE %1 (id INTEGER PRIMARY KEY, %2)")
                         .arg(kept + columns.table, quotedList(columns.names)));
    }

    // The columns `state` names, of every row, kept by row id as `name`.
    void keep(const QString &name, const QList<Columns> &state)
    {
        for (const Columns &columns : state) {
            const QString kept = name + columns.table;
            exec(QStringLiteral("DELETE FROM temp.%1").arg(kept));
            exec(QStringLiteral("INSERT INTO temp.%1 SELECT rowid, %2 FROM %3")
                     .arg(kept, quotedList(columns.names), qualified_(columns.table)));
        }
    }

    void restore(const QString &name, const QList<Columns> &state)
    {
        velder::Transaction transaction(databases_);
        for (const Columns &columns : state)
            exec(QStringLiteral("UPDATE %1 SET (%2) = (SELECT %2 FROM temp.%3 AS kept WHERE "
                                "kept.id = %1.rowid)")
                     .arg(qualified_(columns.table), quotedList(columns.names),
                          name + columns.table));
        transaction.commit();
    }

    // The program's step from the state kept as `start`, then raw SQLite's
    // from the same state (after `between`, untimed, has read what raw
    // SQLite needs of the program's work); the benchmark stops unless raw
    // SQLite left the columns as the program did.  Afterwards the rows stand
    // as the program left them.
    StepTimes timeFromTheStart(const QString &start, const QList<Columns> &state,
                               const std::function<void()> &logic, const std::function<void()> &raw,
                               const std::function<void()> &between = {})
    {
        restore(start, state);
        StepTimes times;
        qint64 before = sqlite3_total_changes64(db());
        times.logicMs = millisecondsOf(logic);
        logicRows_ = sqlite3_total_changes64(db()) - before;
        if (between)
            between();
        const QString left = leftFrom(start);
        keep(left, state);
        restore(start, state);
        before = sqlite3_total_changes64(db());
        times.rawMs = millisecondsOf(raw);
        rawRows_ = sqlite3_total_changes64(db()) - before;
        requireLeftAlike(left, state);
        restore(left, state);
        return times;
    }

    // The rows each side wrote in the last step timed from the start.
    qint64 logicRows() const { return logicRows_; }
    qint64 rawRows() const { return rawRows_; }

    static QString quotedList(const QStringList &columns)
    {
        QStringList quoted;
        for (const QString &column : columns)
            quoted << velder::quoteIdentifier(column);
        return quoted.join(QStringLiteral(", "));
    }

private:
    static QString leftFrom(const QString &start) { return start + QStringLiteral("Left"); }

    // Stops the benchmark unless the columns `state` names hold in every row
    // what was kept as `name`.
    void requireLeftAlike(const QString &name, const QList<Columns> &state)
    {
        for (const Columns &columns : state)
            requireRowsKept(db(), {qualified_(columns.table),
                                   QStringLiteral("rowid, ") + quotedList(columns.names),
                                   name + columns.table});
    }

    sqlite3 *db() { return databases_.connection().handle(); }
    void exec(const QString &sql) { Raw(db(), sql).run(); }

    velder::Databases &databases_;
    std::function<QString(const QString &)> qualified_;
    qint64 logicRows_ = 0;
    qint64 rawRows_ = 0;
};

} // namespace bench
