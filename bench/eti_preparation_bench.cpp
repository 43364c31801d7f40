// Times "Prepare ETI data" (the working tables rebuilt, every employee's
// period and month figures, his "1Oct13", the month summary) over 52 weekly
// periods with ten history rows per employee and period, beside raw SQLite
// doing the same row work in one transaction with statements prepared once:
// the periods and employees read, each employee's working rows deleted and
// inserted, his history and posted pay sheets summed by period (and account)
// as the program's statements sum them, his working rows and service periods
// read and his working rows, "1Oct13" and the month summary written with the
// values the program wrote.  Both sides start from the same rows; the bench
// stops unless raw SQLite left the written tables as the program did.
//
//   bench_eti_preparation [N...]     (default 2000 employees)
#include "core/account_roles.h"
#include "data/data_module.h"
#include "incentives/etiform/eti_month_marks.h"
#include "incentives/etiform/eti_tables.h"
#include "incentives/etipreparation/eti_preparation.h"
#include "platform/db/transactions/transaction.h"
#include "setup/reference/eti_month_template.h"

#include "bench_payroll.h"
#include "bench_support.h"
#include "same_rows.h"

#include <QDate>
#include <vector>

using namespace velder;
using bench::millisecondsOf;
using bench::Raw;

namespace {

// With the first period ending on 7 March 2025, 52 weeks reach 27 February 2026, so the filled
// periods span twelve calendar months.
constexpr int Weeks = 52;
// The line loop in fill() maps these ten lines to accounts 1 to 7, 11, 12 and 24. Changing the
// count also needs a look at that mapping, since a line past the ninth would post to 24 again.
constexpr int AccountsPerPeriod = 10;
// Month rows inserted per employee. rebuildRaw() walks the kept ranges at this stride, so it must
// equal the number of ETIReport rows the program leaves for an employee.
constexpr int Months = 12;

// A table the step writes, and the columns of it that it writes (none named:
// every column, its rows deleted and inserted).  The numbers' marks are
// compared by their key alone: the program writes them in an order of its own.
struct Written {
    // Unqualified name. It also forms the temporary copy's name, so "start" and ETI_split give
    // temp.startETI_split.
    QString table;
    QStringList columns;
    // When false, requireLeftAlike() leaves the row id out of the comparison, so rows inserted in
    // another order still match on their values.
    bool sameRowIds = true;
};
const QList<Written> WrittenTables = {{QStringLiteral("ETI_split"), {}},
                                      {QStringLiteral("ETIReport"), {}},
                                      {QStringLiteral("ETIMaand"), {}},
                                      {QStringLiteral("AutoIncMark"), {}, false},
                                      {QStringLiteral("AANSTEL"), {QStringLiteral("Bklere9")}}};

// Some columns of every row of a table as the program left them, by row id:
// what raw SQLite binds to write the same values.
class KeptValues {
public:
    // Reads the rows in row-id order and insists that the ids have no gaps, because a row is later
    // found by arithmetic and not by a search. With four columns, first id 101 and eight values
    // held, two rows are in, so the next id must be 103. An empty table is accepted, but then at()
    // throws for whatever row is asked.
    KeptValues(sqlite3 *db, const QString &columns, const QString &table)
    {
        Raw rows(db, QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid").arg(columns, table));
        width_ = sqlite3_column_count(*rows) - 1;
        while (rows.step()) {
            const qint64 id = sqlite3_column_int64(*rows, 0);
            if (values_.empty())
                firstId_ = id;
            else if (id != firstId_ + qint64(values_.size()) / width_)
                throw Error(QStringLiteral("The rows of %1 are not numbered in a run.").arg(table));
            for (int column = 1; column <= width_; ++column)
                values_.push_back(sqlite3_value_dup(sqlite3_column_value(*rows, column)));
        }
    }
    ~KeptValues()
    {
        for (sqlite3_value *value : values_)
            sqlite3_value_free(value);
    }
    KeptValues(const KeptValues &) = delete;
    KeptValues &operator=(const KeptValues &) = delete;

    // Column `column` of the `row`th row, counted from 0 in row-id order.
    sqlite3_value *at(qint64 row, int column) const
    {
        // Values lie row after row: with two columns, row 3 and column 1 give index 7. A negative
        // row wraps to a huge index here, but the test below throws before the index is used.
        const std::size_t index = std::size_t(row) * std::size_t(width_) + std::size_t(column);
        if (row < 0 || index >= values_.size())
            throw Error(QStringLiteral("Raw SQLite wrote a row the program did not."));
        return values_[index];
    }

    // Binds the kept values of the row `id` to the parameters 1, 2, ... and
    // the row id after them.
    void bindRow(Raw &statement, qint64 id) const
    {
        // The statement must name its SET columns in the order in which this object was given
        // them, with "WHERE rowid = ?" last. A column added on one side alone would shift the
        // values into the wrong fields.
        for (int column = 0; column < width_; ++column)
            sqlite3_bind_value(*statement, column + 1, at(id - firstId_, column));
        sqlite3_bind_int64(*statement, width_ + 1, id);
    }

private:
    std::vector<sqlite3_value *> values_;
    // Row id of values_[0]. Subtracting it turns a row id into the row number that at() expects.
    qint64 firstId_ = 0;
    int width_ = 0;
};

// The dates stay as the bytes SQLite returned, so they can be bound again without conversion.
// `update` is read for the sake of the row work and steers nothing in the raw side.
struct RawPeriod {
    int number = 0;
    QByteArray begin;
    QByteArray end;
    QByteArray update;
};

// `id` is the row id in AANSTEL, used to write "1Oct13"; `number` is the employee number that the
// other tables refer to. The two must not be exchanged, even where a filled table happens to give
// them equal values.
struct RawEmployee {
    qint64 id = 0;
    int number = 0;
    double hours = 0;
};

// Holds one filled payroll and runs both sides on it in turn. The temporary tables "start..." and
// "left..." carry the state between the steps: the first lets the raw side begin where the program
// began, the second is what its result is checked against.
class Bench {
public:
    explicit Bench(int employees) : employees_(employees)
    {
        fill();
        // Kept before the data module prepares anything (see bench::keepRows).
        keep(QStringLiteral("start"));
        // Opened after the fill, so the module meets complete tables. Only the pointer is kept
        // here; this class never deletes it.
        data_ = &payroll_.openDataModule();
    }

    // The order matters: the program runs first, its result is copied to "left" and into memory,
    // "start" is put back, and then the raw side runs and is compared. Copying, restoring and
    // comparing stay outside both timings.
    void run(QTextStream &out)
    {
        // Building the tables object, the flags and the ranges falls inside the timing, along with
        // the preparation itself.
        const double ourMs = millisecondsOf([this] {
            EtiTables tables(*data_);
            EtiAccountFlags flags{};
            // Flags accounts 1 to 10, which takes in the seven earnings accounts that fill() posts
            // to. Accounts 11, 12 and 24 keep the zero from the initialiser.
            for (int account = 1; account <= 10; ++account)
                flags[account] = 1;
            EtiMonthRanges ranges;
            prepareEtiData(payroll_.session, *data_, {flags}, ranges);
        });
        keep(QStringLiteral("left"));
        // The column order here and in the four objects below is a contract with the raw
        // statements: periodFiguresRaw(), monthFiguresRaw() and summaryRaw() bind by position
        // through bindRow(), and rebuildRaw() takes StartPer as column 0 and EndPer as column 1.
        const KeptValues split(db(),
                               QStringLiteral("\"ETI\", \"Gross\", \"HrsWorked\", \"FullHours\""),
                               qualified("ETI_split"));
        const KeptValues ranges(db(), QStringLiteral("\"StartPer\", \"EndPer\""),
                                qualified("ETIReport"));
        // ETIReport is kept twice because the raw side writes it twice: the period range when a
        // month row is inserted, and these figures in a later update.
        const KeptValues months(db(),
                                QStringLiteral("\"Gross\", \"ETI\", \"DisQ\", \"Hrs\", "
                                               "\"StartDate\", \"PerEndDate\", \"MNo\", "
                                               "\"FullHrs\""),
                                qualified("ETIReport"));
        const KeptValues startedLater(db(), QStringLiteral("\"Bklere9\""), qualified("AANSTEL"));
        const KeptValues summary(db(), QStringLiteral("\"BPer\", \"EPer\", \"ETI_per\", \"ETI_m\""),
                                 qualified("ETIMaand"));
        // Must come after the kept values are read, since it wipes the program's results from the
        // written tables.
        restore(QStringLiteral("start"));
        const double rawMs =
            millisecondsOf([&] { prepareRaw(split, ranges, months, startedLater, summary); });
        requireLeftAlike(QStringLiteral("left"));
        out << QStringLiteral("ETI preparation, %1 employees x %2 weeks (preparation ms, SQLite "
                              "doing the same row work ms, ratio):")
                   .arg(employees_)
                   .arg(Weeks)
            << bench::timesAndRatio(ourMs, rawMs);
        out.flush();
    }

private:
    QString qualified(const char *table) const { return payroll_.qualified(table); }
    QString qualified(const QString &table) const
    {
        // The temporary byte array lives to the end of this expression, so its pointer is valid
        // for the whole inner call.
        return qualified(table.toLatin1().constData());
    }
    sqlite3 *db() { return payroll_.db(); }

    // For statements whose rows nobody needs. A failure throws with SQLite's own message, so a
    // broken setup step stops the run and does not yield a wrong time.
    void exec(const QString &sql)
    {
        if (sqlite3_exec(db(), sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw Error(QString::fromUtf8(sqlite3_errmsg(db())));
    }

    // Writes the rows inside one transaction, which spares a commit per insert. Each employee gets
    // 52 posted pay sheets and 520 history rows, so 2000 employees make 104,000 and 1,040,000.
    void fill()
    {
        Transaction transaction(payroll_.databases);
        Raw period(payroll_.db(),
                   QStringLiteral("INSERT INTO %1 (\"Periodenr\", \"Begindatum\", "
                                  "\"Einddatum\", \"Opdateer\") VALUES (?, ?, ?, 'JA')")
                       .arg(qualified("PERIODES")));
        const QDate firstEnd(2025, 3, 7);
        for (int week = 1; week <= Weeks; ++week) {
            // Week 1 runs from 2025-03-01 to 2025-03-07 and week 52 from 2026-02-21 to 2026-02-27.
            // Each begin is the day after the previous end, so the periods leave no gap and no
            // overlap.
            const QDate end = firstEnd.addDays(7 * (week - 1));
            const QByteArray begin = end.addDays(-6).toString(Qt::ISODate).toLatin1();
            const QByteArray ending = end.toString(Qt::ISODate).toLatin1();
            sqlite3_bind_int(*period, 1, week);
            // SQLITE_TRANSIENT makes SQLite copy the text, as `begin` and `ending` are gone after
            // this pass of the loop.
            sqlite3_bind_text(*period, 2, begin.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(*period, 3, ending.constData(), -1, SQLITE_TRANSIENT);
            period.run();
        }
        Raw employee(payroll_.db(),
                     QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Van & voorletters\", "
                                    "\"Werksure\", \"Geboortedatum\") VALUES (?, 'Werker', "
                                    "5, '2000-01-01')")
                         .arg(qualified("AANSTEL")));
        Raw service(payroll_.db(), QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Indiensdatum\") "
                                                  "VALUES (?, '2024-06-01')")
                                       .arg(qualified("Ontslag")));
        Raw history(payroll_.db(),
                    QStringLiteral("INSERT INTO %1 (\"Klok\", \"Periode\", \"Rekening\", "
                                   "\"Debiet\", \"Krediet\") VALUES (?, ?, ?, ?, ?)")
                        .arg(qualified("Trsaksie")));
        Raw posted(payroll_.db(),
                   QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Periode\", \"Betaal\", "
                                  "\"UreGewerk\", \"Hoev1\") VALUES (?, ?, 'Betaal', 40, 5)")
                       .arg(qualified("Bstaat1")));
        for (int number = 1; number <= employees_; ++number) {
            sqlite3_bind_int(*employee, 1, number);
            employee.run();
            sqlite3_bind_int(*service, 1, number);
            service.run();
            for (int week = 1; week <= Weeks; ++week) {
                sqlite3_bind_int(*posted, 1, number);
                sqlite3_bind_int(*posted, 2, week);
                posted.run();
                for (int line = 0; line < AccountsPerPeriod; ++line) {
                    // Seven earnings, two deductions and the ETI.
                    const int account = line < 7 ? line + 1 : line < 9 ? line + 4 : 24;
                    // Splits the ten lines into seven credits of 1500000 (accounts 1 to 7) and
                    // three debits of 250000 (11, 12 and 24). The unused side is stored as 0, not
                    // null.
                    const bool debit = account > 10;
                    sqlite3_bind_int(*history, 1, number);
                    sqlite3_bind_int(*history, 2, week);
                    sqlite3_bind_int(*history, 3, account);
                    sqlite3_bind_int64(*history, 4, debit ? 250000 : 0);
                    sqlite3_bind_int64(*history, 5, debit ? 0 : 1500000);
                    history.run();
                }
            }
        }
        transaction.commit();
        seedEtiMonths(payroll_.databases, payroll_.folder(), DatabaseKind::Payroll);
    }

    // The table's columns that `written` names, every one when it names none.
    QStringList columnsOf(const Written &written)
    {
        if (!written.columns.isEmpty())
            return written.columns;
        // The statement is prepared but never stepped: SQLite knows the column names from the
        // preparation, so this works on an empty table too.
        Raw all(db(), QStringLiteral("SELECT * FROM %1").arg(qualified(written.table)));
        QStringList columns;
        for (int column = 0; column < sqlite3_column_count(*all); ++column)
            columns << QString::fromUtf8(sqlite3_column_name(*all, column));
        return columns;
    }

    // Shared by the copying, restoring and comparing code, so the column lists they build have the
    // same order and quoting.
    static QString quotedList(const QStringList &columns)
    {
        QStringList quoted;
        for (const QString &column : columns)
            quoted << quoteIdentifier(column);
        return quoted.join(QStringLiteral(", "));
    }

    // The written columns of every row, by row id, in the temporary tables
    // "<name><table>".
    void keep(const QString &name)
    {
        for (const Written &written : WrittenTables) {
            const QString kept = name + written.table;
            // Dropping first lets a name be used again without an error from the CREATE below.
            exec(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(kept));
            // The row id is saved as an ordinary column `id`, because the new table numbers its
            // own rows and the original ids would otherwise be lost.
            exec(QStringLiteral("CREATE TEMP TABLE %1 AS SELECT rowid AS id, %2 FROM %3")
                     .arg(kept, quotedList(columnsOf(written)), qualified(written.table)));
        }
    }

    // Puts the tables back to the copy taken under `name`. Fully written tables are emptied and
    // refilled, while a table with named columns keeps its rows and gets just those columns back,
    // so its other data is untouched.
    void restore(const QString &name)
    {
        exec(QStringLiteral("BEGIN"));
        for (const Written &written : WrittenTables) {
            const QString kept = name + written.table;
            const QString columns = quotedList(columnsOf(written));
            const QString table = qualified(written.table);
            if (written.columns.isEmpty()) {
                exec(QStringLiteral("DELETE FROM %1").arg(table));
                // Naming rowid in the insert restores the original ids. Left to SQLite, the ids
                // could differ from the start the program had, and a comparison by row id would
                // lose its meaning.
                exec(QStringLiteral("INSERT INTO %1 (rowid, %2) SELECT id, %2 FROM temp.%3")
                         .arg(table, columns, kept));
            } else {
                // The subquery looks up the kept row with the same id for the row being updated. A
                // row with no kept partner would get nulls, so this relies on no employee having
                // been added since keep().
                exec(QStringLiteral("UPDATE %1 SET (%2) = (SELECT %2 FROM temp.%3 AS kept WHERE "
                                    "kept.id = %1.rowid)")
                         .arg(table, columns, kept));
            }
        }
        exec(QStringLiteral("COMMIT"));
    }

    // Stops the benchmark unless every written table holds the rows kept as
    // `name`, no more and no fewer: raw SQLite must leave them as the program did.
    void requireLeftAlike(const QString &name)
    {
        for (const Written &written : WrittenTables) {
            const QString columns = quotedList(columnsOf(written));
            bench::requireRowsKept(
                db(), {qualified(written.table),
                       written.sameRowIds ? QStringLiteral("rowid, ") + columns : columns,
                       name + written.table,
                       written.sameRowIds ? QStringLiteral("id, ") + columns : columns});
        }
    }

    // Number order matters beyond tidiness: rebuildRaw() hands out row numbers while walking this
    // list, and the final comparison includes those numbers.
    QList<RawPeriod> readPeriods()
    {
        Raw rows(db(), QStringLiteral("SELECT \"Periodenr\", \"Begindatum\", \"Einddatum\", "
                                      "\"Opdateer\" FROM %1 ORDER BY \"Periodenr\"")
                           .arg(qualified("PERIODES")));
        QList<RawPeriod> periods;
        while (rows.step())
            periods.append(
                {sqlite3_column_int(*rows, 0), rows.bytes(1), rows.bytes(2), rows.bytes(3)});
        return periods;
    }

    // The employees in number order with what the step reads of them; their
    // month marks and birth dates read and added to `sink_`.
    QList<RawEmployee> readEmployees()
    {
        Raw rows(db(), QStringLiteral("SELECT rowid, \"Nommer\", \"Werksure\", \"Weekure\", "
                                      "\"Geboortedatum\", %1 FROM %2 ORDER BY \"Nommer\"")
                           .arg(quotedList({MonthMarkFields.begin(), MonthMarkFields.end()}),
                                qualified("AANSTEL")));
        QList<RawEmployee> employees;
        while (rows.step()) {
            // The first three columns become the row id, number and "Werksure" hours. The others
            // have no place in RawEmployee and are merely read below.
            employees.append({sqlite3_column_int64(*rows, 0), sqlite3_column_int(*rows, 1),
                              sqlite3_column_double(*rows, 2)});
            sink_ += rows.readRow();
        }
        return employees;
    }

    // The next number of the table's `Nr`, as the program finds it.
    qint64 nextNumber(const char *table)
    {
        Raw next(db(),
                 QStringLiteral("SELECT max(COALESCE((SELECT MAX(\"Nr\") FROM %1), 0), "
                                "COALESCE((SELECT Mark FROM %2 WHERE TableName = '%3' AND "
                                "FieldName = 'Nr'), 0)) + 1")
                     .arg(qualified(table), qualified("AutoIncMark"), QString::fromLatin1(table)));
        next.step();
        return sqlite3_column_int64(*next, 0);
    }

    // Inserts the mark or raises it. The max() in the update means a smaller `last` never lowers a
    // stored mark, so numbers already given out are not used again.
    void markNumber(const char *table, qint64 last)
    {
        exec(QStringLiteral("INSERT INTO %1 (TableName, FieldName, Mark) VALUES ('%2', 'Nr', %3) "
                            "ON CONFLICT (TableName, FieldName) DO UPDATE SET Mark = "
                            "max(Mark, excluded.Mark)")
                 .arg(qualified("AutoIncMark"), QString::fromLatin1(table))
                 .arg(last));
    }

    // Runs `statement` for the employee and adds every column of its rows to
    // `sink_`; with `eachRow`, also calls it on each row.
    void readRows(Raw &statement, int employee, const std::function<void()> &eachRow = {})
    {
        sqlite3_bind_int(*statement, 1, employee);
        while (statement.step()) {
            sink_ += statement.readRow();
            if (eachRow)
                eachRow();
        }
        // SQLite refuses new bindings on a stepped statement until it is reset. A reset keeps the
        // existing bindings, so parameters bound once by a caller, such as the account range, hold
        // for the next employee.
        sqlite3_reset(*statement);
    }

    // Each employee's working rows deleted and inserted anew: one per period
    // and one per calendar month.
    void rebuildRaw(const QList<RawPeriod> &periods, const QList<RawEmployee> &employees,
                    const KeptValues &ranges)
    {
        // Asked before the old rows are deleted, so their highest number still counts. From 1, the
        // first employee would get 1 to 52 and the second 53 to 104.
        qint64 number = nextNumber("ETI_split");
        Raw clearSplit(
            db(), QStringLiteral("DELETE FROM %1 WHERE \"Klok\" = ?").arg(qualified("ETI_split")));
        Raw insertSplit(db(),
                        QStringLiteral("INSERT INTO %1 (\"Nr\", \"Klok\", \"Periode\", "
                                       "\"BeginDatum\", \"EindDatum\") VALUES (?, ?, ?, ?, ?)")
                            .arg(qualified("ETI_split")));
        for (const RawEmployee &employee : employees) {
            sqlite3_bind_int(*clearSplit, 1, employee.number);
            clearSplit.run();
            for (const RawPeriod &period : periods) {
                sqlite3_bind_int64(*insertSplit, 1, number++);
                sqlite3_bind_int(*insertSplit, 2, employee.number);
                sqlite3_bind_int(*insertSplit, 3, period.number);
                // SQLITE_STATIC avoids a copy per row. It is valid because the byte arrays belong
                // to `periods`, which outlives this statement.
                sqlite3_bind_text(*insertSplit, 4, period.begin.constData(), -1, SQLITE_STATIC);
                sqlite3_bind_text(*insertSplit, 5, period.end.constData(), -1, SQLITE_STATIC);
                insertSplit.run();
            }
        }
        // The counter already stands one past the last number used, hence the minus one. The mark
        // is written once for the table and not per row.
        markNumber("ETI_split", number - 1);
        // The month ranges as the program stored them.
        qint64 monthNumber = nextNumber("ETIReport");
        Raw clearMonths(
            db(), QStringLiteral("DELETE FROM %1 WHERE \"No\" = ?").arg(qualified("ETIReport")));
        Raw insertMonth(db(), QStringLiteral("INSERT INTO %1 (\"Nr\", \"No\", \"Month\", "
                                             "\"StartPer\", \"EndPer\") VALUES (?, ?, ?, ?, ?)")
                                  .arg(qualified("ETIReport")));
        // Runs on across employees and is not reset: the second employee's month 3 is row 14. This
        // expects the program's month rows to lie in employee order and then month order; another
        // order would show up in the final comparison.
        qint64 row = 0;
        for (const RawEmployee &employee : employees) {
            sqlite3_bind_int(*clearMonths, 1, employee.number);
            clearMonths.run();
            for (int month = 1; month <= Months; ++month, ++row) {
                sqlite3_bind_int64(*insertMonth, 1, monthNumber++);
                sqlite3_bind_int(*insertMonth, 2, employee.number);
                sqlite3_bind_int(*insertMonth, 3, month);
                sqlite3_bind_value(*insertMonth, 4, ranges.at(row, 0));
                sqlite3_bind_value(*insertMonth, 5, ranges.at(row, 1));
                insertMonth.run();
            }
        }
        markNumber("ETIReport", monthNumber - 1);
    }

    // Each employee's history summed by period and account and his posted
    // pay sheets by period, as the program's statements sum them, and his
    // period rows written.
    void periodFiguresRaw(const QList<RawEmployee> &employees, const KeptValues &split)
    {
        Raw history(db(), QStringLiteral("SELECT Periode, Rekening, COALESCE(SUM(Debiet), 0) AS "
                                         "Debits, COALESCE(SUM(Krediet), 0) AS Credits FROM %1 "
                                         "WHERE Klok = ? AND (Rekening BETWEEN ? AND ? OR "
                                         "Rekening = ?) GROUP BY Periode, Rekening")
                              .arg(qualified("Trsaksie")));
        // Parameters 2 to 4 are the same for all employees and are bound once; readRows() fills in
        // parameter 1.
        sqlite3_bind_int(*history, 2, AccountRole::FirstEarning);
        sqlite3_bind_int(*history, 3, AccountRole::LastDeduction);
        sqlite3_bind_int(*history, 4, AccountRole::Eti);
        Raw paid(db(), QStringLiteral("SELECT Periode, COALESCE(SUM(Hoev1), 0) AS Quantity, "
                                      "COALESCE(SUM(UreGewerk), 0) AS Hours FROM %1 WHERE "
                                      "Nommer = ? AND Betaal = 'Betaal' GROUP BY Periode")
                           .arg(qualified("Bstaat1")));
        Raw rows(db(), QStringLiteral("SELECT rowid, \"Periode\" FROM %1 WHERE \"Klok\" = ? "
                                      "ORDER BY \"Klok\", \"Periode\"")
                           .arg(qualified("ETI_split")));
        Raw update(db(), QStringLiteral("UPDATE %1 SET \"ETI\" = ?, \"Gross\" = ?, "
                                        "\"HrsWorked\" = ?, \"FullHours\" = ? WHERE rowid = ?")
                             .arg(qualified("ETI_split")));
        for (const RawEmployee &employee : employees) {
            readRows(history, employee.number);
            readRows(paid, employee.number);
            sink_ += qint64(employee.hours);
            // ETI_split is updated while a query on it is still open. That does not disturb the
            // walk, since the four columns written are neither in its WHERE nor in its ORDER BY.
            readRows(rows, employee.number, [&] {
                split.bindRow(update, sqlite3_column_int64(*rows, 0));
                update.run();
            });
        }
    }

    // Each employee's period rows, service periods and month rows read, his
    // month rows and "1Oct13" written.
    void monthFiguresRaw(const QList<RawEmployee> &employees, const KeptValues &months,
                         const KeptValues &startedLater)
    {
        Raw periods(db(),
                    QStringLiteral("SELECT \"Periode\", \"Gross\", \"ETI\", \"HrsWorked\" "
                                   "FROM %1 WHERE \"Klok\" = ? ORDER BY \"Klok\", \"Periode\"")
                        .arg(qualified("ETI_split")));
        Raw service(db(), QStringLiteral("SELECT \"Indiensdatum\", \"Ontslagdatum\" FROM %1 "
                                         "WHERE \"Nommer\" = ? ORDER BY \"Nommer\", rowid")
                              .arg(qualified("Ontslag")));
        Raw rows(db(), QStringLiteral("SELECT rowid, \"Month\", \"StartPer\", \"EndPer\" FROM %1 "
                                      "WHERE \"No\" = ? ORDER BY \"No\", \"Month\"")
                           .arg(qualified("ETIReport")));
        Raw update(db(), QStringLiteral(
                             "UPDATE %1 SET \"Gross\" = ?, \"ETI\" = ?, \"DisQ\" = ?, \"Hrs\" = ?, "
                             "\"StartDate\" = ?, \"PerEndDate\" = ?, \"MNo\" = ?, "
                             "\"FullHrs\" = ? WHERE rowid = ?")
                             .arg(qualified("ETIReport")));
        Raw mark(db(), QStringLiteral("UPDATE %1 SET \"Bklere9\" = ? WHERE rowid = ?")
                           .arg(qualified("AANSTEL")));
        for (const RawEmployee &employee : employees) {
            readRows(periods, employee.number);
            readRows(service, employee.number);
            readRows(rows, employee.number, [&] {
                months.bindRow(update, sqlite3_column_int64(*rows, 0));
                update.run();
            });
            // Here the row id of AANSTEL is the key, not the employee number. KeptValues has
            // checked that those ids run without gaps.
            startedLater.bindRow(mark, employee.id);
            mark.run();
        }
    }

    // Every employee's month rows read, and the month summary written.
    void summaryRaw(const QList<RawEmployee> &employees, const KeptValues &summary)
    {
        Raw rows(db(), QStringLiteral("SELECT \"Month\", \"ETI\", \"ETI_m\" FROM %1 WHERE "
                                      "\"No\" = ? ORDER BY \"No\", \"Month\"")
                           .arg(qualified("ETIReport")));
        for (const RawEmployee &employee : employees)
            readRows(rows, employee.number);
        Raw months(
            db(),
            QStringLiteral("SELECT rowid FROM %1 ORDER BY \"Nommer\"").arg(qualified("ETIMaand")));
        Raw update(db(), QStringLiteral("UPDATE %1 SET \"BPer\" = ?, \"EPer\" = ?, "
                                        "\"ETI_per\" = ?, \"ETI_m\" = ? WHERE rowid = ?")
                             .arg(qualified("ETIMaand")));
        // Walks the month summary and updates it at once. The walk is ordered by "Nommer", which
        // the update leaves alone, so no row is skipped or met twice.
        while (months.step()) {
            summary.bindRow(update, sqlite3_column_int64(*months, 0));
            update.run();
        }
    }

    // One explicit transaction means a single commit. The rebuild comes first because the later
    // steps find their rows by employee number in the tables it fills. The statements are prepared
    // inside these steps, so preparing them once is part of the time.
    void prepareRaw(const KeptValues &split, const KeptValues &ranges, const KeptValues &months,
                    const KeptValues &startedLater, const KeptValues &summary)
    {
        exec(QStringLiteral("BEGIN"));
        const QList<RawPeriod> periods = readPeriods();
        const QList<RawEmployee> employees = readEmployees();
        rebuildRaw(periods, employees, ranges);
        periodFiguresRaw(employees, split);
        monthFiguresRaw(employees, months, startedLater);
        summaryRaw(employees, summary);
        exec(QStringLiteral("COMMIT"));
    }

    bench::BenchPayroll payroll_{Answer::Yes};
    int employees_;
    DataModule *data_ = nullptr;
    // Collects what the raw side reads but has no other use for. Its value is not printed or
    // checked.
    qint64 sink_ = 0;
};

} // namespace

int main(int argc, char **argv)
{
    return bench::runSizes<Bench>(argc, argv, {2000}, "bench_eti_preparation [employees...]");
}
