// What the benchmarks share: timing a piece of work and the raw side's
// statements, prepared once.
#pragma once

#include "platform/db/auto_numbers.h"
#include "platform/db/connection/sqlite.h"
#include "platform/error.h"
#include "platform/ini/ini_file.h"
#include "platform/money/money.h"
#include "platform/prompt/prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <memory>
#include <sqlite3.h>

namespace bench {

using velder::Error;

// How line 1 is paid ("Hour", "Day" or "Period"), as Overtime Calculation
// keeps it: the steps refuse a payroll that never chose.
inline void chooseLineOnePaidPer(const QString &payrollFolder, const QString &paidPer)
{
    velder::IniFile(QDir(payrollFolder).filePath(QStringLiteral("RESET.INI")))
        .writeString(QStringLiteral("OverTimeCalc"), QStringLiteral("TimeWorkPaidPer"), paidPer);
}

inline void chooseLineOnePaidByTheHour(const QString &payrollFolder)
{
    chooseLineOnePaidPer(payrollFolder, QStringLiteral("Hour"));
}

// The timed work and its timing, neither inlined: scripts/bench-instructions.sh
// counts the instructions of each timed work alone.
[[gnu::noinline]] inline void timedWork(const std::function<void()> &work)
{
    work();
}

[[gnu::noinline]] inline double millisecondsOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    timedWork(work);
    return double(timer.nsecsElapsed()) / 1e6;
}

// Runs Bench(size).run(out) for each size on the command line (each 1..32767),
// or for the defaults when none is given; 2 after the usage for anything else.
// A benchmark that draws passes QGuiApplication.
template <typename Bench, typename Application = QCoreApplication>
int runSizes(int argc, char **argv, const QList<int> &defaults, const char *usage)
{
    Application application(argc, argv);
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

// The i-th of the numbers 1..count taken a prime step apart, so that a run of
// finds is spread over the table, not in its order.
inline int spreadNumber(int i, int count)
{
    return 1 + int((qint64(i) * 7919) % count);
}

// Both times and their ratio, as the benchmarks print them at a line's end.
inline QString timesAndRatio(double oursMs, double rawMs)
{
    return QStringLiteral("%1 %2 %3x\n")
        .arg(oursMs, 11, 'f', 1)
        .arg(rawMs, 11, 'f', 1)
        .arg(rawMs > 0 ? oursMs / rawMs : 0.0, 7, 'f', 1);
}

// The steps' table: a header, then one line per step with the logic's and
// raw SQLite's times and their ratio.
inline void printHeader(QTextStream &out, const QString &ours = QStringLiteral("logic ms"),
                        const QString &raw = QStringLiteral("SQLite ms"))
{
    out << QStringLiteral("%1 %2 %3 %4\n")
               .arg(QStringLiteral("step"), -36)
               .arg(ours, 11)
               .arg(raw, 11)
               .arg(QStringLiteral("ratio"), 8);
}

inline void printStep(QTextStream &out, const QString &step, double logicMs, double rawMs)
{
    out << QStringLiteral("%1 ").arg(step, -36) << timesAndRatio(logicMs, rawMs);
    out.flush();
}

// A time that has no raw side, on a line of its own.
inline void printAlone(QTextStream &out, const QString &step, double ms)
{
    out << QStringLiteral("%1 %2\n").arg(step, -36).arg(ms, 11, 'f', 1);
    out.flush();
}

struct StepTimes {
    double logicMs = 0;
    double rawMs = 0;
};

// Times the logic's step, then raw SQLite's, and prints them.
inline StepTimes report(QTextStream &out, const QString &step, const std::function<void()> &logic,
                        const std::function<void()> &raw)
{
    StepTimes times;
    times.logicMs = millisecondsOf(logic);
    times.rawMs = millisecondsOf(raw);
    printStep(out, step, times.logicMs, times.rawMs);
    return times;
}

// A table of an attached database, as the raw side's SQL names it.
inline QString qualifiedTable(const QString &schema, const QString &table)
{
    return velder::quoteIdentifier(schema) + u'.' + velder::quoteIdentifier(table);
}

// The numbers' marks table of the database attached as `schema`, as any
// payroll has it once a number was given: made inside a timed step, it would
// change the schema there (see keepRows).
inline void makeNumberMarks(velder::Connection &connection, const QString &schema)
{
    connection.execute(velder::AutoNumbers::createMarksTable(
        connection.dialect(), qualifiedTable(schema, velder::AutoNumbers::MarksTable)));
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
    QString text(int column) const { return textOf(stmt_, column); }
    static QString textOf(sqlite3_stmt *row, int column)
    {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(row, column)),
                                 sqlite3_column_bytes(row, column));
    }
    QByteArray bytes(int column) const
    {
        const char *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, column));
        return QByteArray(text, sqlite3_column_bytes(stmt_, column));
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

// A prompt with no one at the screen: every question gets the same answer,
// warnings and errors go to the error stream, progress shows nowhere.
class UnattendedPrompt : public velder::Prompt {
public:
    using Answer = velder::Answer;
    using Buttons = velder::Buttons;
    using QuestionKind = velder::QuestionKind;

    explicit UnattendedPrompt(Answer answer) : answer_(answer) {}

    void inform(const QString &, const QString &) override {}
    void warn(const QString &text, const QString &) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    void error(const QString &text, const QString &) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    Answer ask(const QString &, QuestionKind, Buttons, const QString &,
               std::optional<Answer>) override
    {
        return answer_;
    }
    std::optional<QString> inputText(const QString &, const QString &, const QString &,
                                     bool) override
    {
        return std::nullopt;
    }
    std::optional<QString> chooseFile(const QString &, const QString &, const QString &,
                                      bool) override
    {
        return std::nullopt;
    }
    std::optional<QString> chooseFolder(const QString &, const QString &) override
    {
        return std::nullopt;
    }
    std::unique_ptr<velder::Progress> progress(const QString &) override
    {
        return std::make_unique<NoProgress>();
    }

private:
    class NoProgress : public velder::Progress {
    public:
        void setMaximum(int) override {}
        void step() override {}
        void setLabel(const QString &) override {}
    };

    Answer answer_;
};

} // namespace bench
