// Times "Reset and Process - Shift 0" over a month of punches: every employee
// clocks IN, OUT, IN and OUT on each of the 31 days of March 2024.  The
// clock-times PDF is left out (its drawing is the report platform's); the
// pass of "Remove double clockings" it begins with is timed once more alone.
// Beside it, raw SQLite does the same row work in one transaction: every
// punch read and compared with its clock number's last kept one for the
// double clockings; then per employee his 55 cells
// emptied, his clock detail and day rows deleted, 31 day rows inserted with
// the columns and numbers the register's view gives them and read back, his
// punches read by the same query, each copied into the clock detail and
// placed by the same rule, the changed day rows updated, and his day rows
// read back for the day cells he is given.  The raw side must leave the
// rows the program left.
//
//   bench_clock_processing [N...]     (default 500 employees)
#include "attendance/clock/clock_form_life.h"
#include "attendance/dayrows/attendance_resets.h"
#include "attendance/punches/double_clockings.h"
#include "attendance/punches/punch_processing.h"
#include "attendance/shift_patterns.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/day_table_rows.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "data/table_catalogue.h"
#include "platform/db/databases.h"
#include "platform/db/schema/schema_registry.h"
#include "platform/db/transactions/transaction.h"

#include "bench_payroll.h"
#include "bench_support.h"
#include "same_rows.h"

#include <QHash>
#include <QLocale>
#include <QTextStream>

using namespace velder;
using bench::Raw;

namespace {

// Both ends are inclusive: fill() writes them as the period's row, the raw loops run to date <=
// End, and the punch query uses BETWEEN. The punch count printed by run() multiplies by a literal
// 31, and checkFirstDay() reads the cell of 1 March, so a change of period must reach those too.
const QDate Begin(2024, 3, 1);
const QDate End(2024, 3, 31);
// Indexed together with the four times in fill(): entry i is the status of time i. Both arrays
// must keep the same length and order.
const char *const Statuses[] = {"IN", "OUT", "IN", "OUT"};

// The width is fixed and the milliseconds are written even when zero, as in 07:00:01.000. That
// makes text order equal time order, which the queries' ORDER BY "Tyd" relies on.
QString timeText(const QTime &time)
{
    return time.toString(QStringLiteral("HH:mm:ss.zzz"));
}

// Quotes inside the name are not doubled, so a name passed here must contain none.
QString quoted(const QString &name)
{
    return u'"' + name + u'"';
}

// The columns In0, Out0 .. In9, Out9.
QStringList timeColumns()
{
    // In and Out alternate, so pair p has its In at offset 2p and its Out at 2p + 1. Every
    // statement built from this list is bound or read by that arithmetic: pair 3 is at offsets 6
    // and 7, which are parameters 7 and 8 of updateDay.
    QStringList columns;
    for (int pair = 0; pair < DayTimes::Pairs; ++pair)
        columns << quoted(QStringLiteral("In%1").arg(pair))
                << quoted(QStringLiteral("Out%1").arg(pair));
    return columns;
}

class Bench {
public:
    // The order matters: the punch table must exist before fill() inserts into it, the data module
    // must be open before the form life is built on it, and the untimed process() needs all of
    // them.
    explicit Bench(int employees) : employees_(employees), payroll_(Answer::Yes)
    {
        // The punches' table is taken from the catalogue's definition, so the benchmark runs
        // against the catalogue's own columns and not a copy of them made here.
        for (const TableDef &table : tableCatalogue().tables(DatabaseKind::DataRoot))
            if (table.name == QStringLiteral("Data"))
                payroll_.databases.createTable(payroll_.folder(), table);
        fill();
        for (const bench::KeptColumns &rows : written())
            bench::keepRows(payroll_.db(), rows);
        data_ = &payroll_.openDataModule();
        for (Table *table : {&data_->company, &data_->periods, &data_->paySheet})
            table->open();
        data_->paySheetHours.open();
        // One transaction around all the standard day rows, so that they are committed together.
        Transaction transaction(payroll_.databases);
        appendStandardDayRows(data_->paySheetHours);
        transaction.commit();
        life_ = std::make_unique<ClockFormLife>(payroll_.session, *data_, SystemFormats());
        life_->open();
        life_->prepareShowing();
        // Both sides then start from a processed period, as a second run of the month would.
        process();
    }

    // The program runs first and its result is kept as the reference; the raw side then redoes the
    // month over those same rows and must arrive at them again. Keeping and comparing rows stay
    // outside the timed lambdas.
    void run(QTextStream &out)
    {
        out << "\n"
            << employees_ << " employees, 31 days of 4 punches each (" << employees_ * 31 * 4
            << " punches)\n";
        bench::printHeader(out);
        const double programMs = bench::millisecondsOf([this] { process(); });
        // Checked before the rows are kept, so a wrong result of the program stops the run and
        // never becomes the reference for the raw side.
        checkFirstDay();
        for (const bench::KeptColumns &rows : written())
            bench::keepRows(payroll_.db(), rows);
        const double rawMs = bench::millisecondsOf([this] { processRaw(); });
        for (const bench::KeptColumns &rows : written())
            bench::requireRowsKept(payroll_.db(), rows);
        bench::printStep(out, QStringLiteral("Reset and Process - Shift 0"), programMs, rawMs);
        // Timed last, over punches that have already been through the pass. On the raw side a
        // survivor is at least the window away from the kept punch before it, so this repeat finds
        // nothing to delete and measures the reading and comparing.
        bench::report(
            out, QStringLiteral("of which Remove double clockings"),
            [this] {
                removeDoubleClockings(payroll_.databases, life_->clockDetailsView, life_->settings,
                                      life_->formats, nullptr);
            },
            [this] { readAllPunches(); });
    }

private:
    QString table(const char *name) const { return payroll_.qualified(name); }

    // What a processing writes: the day rows, the clock detail, each
    // employee's cells, and the punches left.
    QList<bench::KeptColumns> written() const
    {
        // The rowid leads the list so that each set of cells stays tied to its employee's row.
        QStringList cells{QStringLiteral("rowid")};
        for (const QString &field : registerResetFields())
            cells.append(quoted(field));
        // Each run numbers its rows above the numbers' high-water mark, so
        // the numbers are compared counted from the run's first.
        const auto numbered = [this](const char *name, const QString &columns) {
            // With 500 employees a run writes 15,500 day rows. If one run numbers them 1 to 15,500
            // and the next 15,501 to 31,000, both compare as 0 to 15,499, while a gap or a
            // different order within a run still shows.
            return QStringLiteral("\"Nr\" - (SELECT min(\"Nr\") FROM %1) AS \"Nr\", %2")
                .arg(table(name), columns);
        };
        // Each entry is the table, the columns compared, and the name its kept copy goes by. The
        // punches are compared in all their columns, so a punch deleted or altered by one side
        // only is noticed.
        return {{table("register"),
                 numbered("register", QStringLiteral("\"No\", \"Name\", \"Date\", \"DOW\", "
                                                     "\"Dagno\", \"NHrs\", \"Holiday\", \"Shift\", "
                                                     "%1, \"WHrs\", \"OT1\", \"OT2\", \"HHrs\"")
                                          .arg(timeColumns().join(u','))),
                 QStringLiteral("clock_day_rows")},
                {table("Klokdetail"),
                 numbered("Klokdetail", QStringLiteral("\"No\", \"Datum\", \"Tyd\", \"Clockno\", "
                                                       "\"Status\"")),
                 QStringLiteral("clock_detail")},
                {table("BSTAAT"), cells.join(u','), QStringLiteral("clock_cells")},
                {table("Data"), QStringLiteral("*"), QStringLiteral("clock_punches")}};
    }

    void process()
    {
        // Takes the first entry of the processings' list. The label printed in run() and the work
        // in processRaw() both describe that entry, so they hold only while it stays first.
        processPunches(punchProcessings().first(), *data_, *life_, QDate(), nullptr,
                       [](const QString &) {});
    }

    // The first employee worked 9.5 hours on Friday 1 March.
    void checkFirstDay()
    {
        // 07:00 to 12:00 is 5 hours and 12:30 to 17:00 is 4.5, together 9.5. All four punches of
        // an employee are moved by the same seconds, so the offset cancels out. A missing employee
        // fails the check, and so does an empty cell, which SQLite reads as 0.
        Raw cell(payroll_.db(),
                 QStringLiteral("SELECT \"1F\" FROM %1 WHERE \"Nommer\" = 1").arg(table("BSTAAT")));
        if (!cell.step() || sqlite3_column_double(*cell, 0) != 9.5)
            throw Error(QStringLiteral("The first employee's hours on 1 March are not 9.5."));
    }

    void processRaw()
    {
        sqlite3 *db = payroll_.db();
        // Comes before the transaction below because it opens and commits one of its own.
        readAllPunches();
        const QHash<QDate, QStringList> days = periodDays();
        Transaction transaction(payroll_.databases);
        // Prepared once and reused for every employee, so the raw time holds the cost of preparing
        // each statement a single time.
        RawStatements raw(payroll_, db, cellsOf(days));
        // The order of employees decides which "Nr" values their new rows receive, and those are
        // part of the comparison.
        Raw employees(
            db, QStringLiteral("SELECT rowid, \"Nommer\", \"Magneetnr\", \"Alfanommer\" FROM %1 "
                               "ORDER BY \"Nommer\"")
                    .arg(table("BSTAAT")));
        while (employees.step()) {
            const qint64 row = sqlite3_column_int64(*employees, 0);
            const int number = sqlite3_column_int(*employees, 1);
            // The three steps depend on each other: placing needs the fresh, empty day rows, and
            // the cells are computed from the times that placing stored.
            rebuildRaw(raw, row, number, days);
            placeRaw(raw, number, employees.text(2), employees.text(3));
            cellsRaw(raw, row, number);
        }
        // Written inside the transaction, so the marks are committed together with the rows they
        // count.
        raw.writeMarks();
        transaction.commit();
    }

    // What the double clockings' pass does: every punch in date and time
    // order, its date and time to the second, compared with the last kept
    // punch of its clock number; the repeats deleted.
    void readAllPunches()
    {
        sqlite3 *db = payroll_.db();
        Raw punches(db, QStringLiteral("SELECT \"Nr\", \"Datum\", \"Tyd\", \"Magneetnr\" FROM %1 "
                                       "ORDER BY \"Datum\", \"Tyd\"")
                            .arg(table("Data")));
        // The setting is in minutes and the comparison in seconds, hence the 60. With a setting of
        // 0 nothing counts as a repeat, since the punches come in time order and no difference is
        // below 0.
        const qint64 window =
            qint64(settingNumber(life_->settings, QStringLiteral("DOUBLE"), life_->formats)) * 60;
        QHash<QString, qint64> lastKept; // its second, counted from the first day
        QList<qint64> repeats;
        while (punches.step()) {
            const QTime time = QTime::fromString(punches.text(2), Qt::ISODateWithMs);
            // Counting whole days in seconds lets the comparison cross midnight: 23:59:00 and
            // 00:01:00 on the next day are 120 apart. The integer division drops the milliseconds.
            const qint64 at =
                QDate::fromString(punches.text(1), Qt::ISODate).toJulianDay() * 86400 +
                time.msecsSinceStartOfDay() / 1000;
            const QString clockNumber = punches.text(3);
            const auto kept = lastKept.constFind(clockNumber);
            // A repeat does not move the last kept time. With a window of 300 seconds, punches at
            // 07:00, 07:04 and 07:05 lose only the second: the third is measured from 07:00, and
            // exactly 300 is no longer inside the window.
            if (kept != lastKept.constEnd() && at - *kept < window)
                repeats.append(sqlite3_column_int64(*punches, 0));
            else
                lastKept.insert(clockNumber, at);
        }
        // The deletions wait until the query has been read to its end, so no row is removed from
        // the table while it is still being walked.
        Transaction transaction(payroll_.databases);
        Raw remove(db, QStringLiteral("DELETE FROM %1 WHERE \"Nr\" = ?").arg(table("Data")));
        for (const qint64 number : repeats) {
            sqlite3_bind_int64(*remove, 1, number);
            remove.run();
        }
        transaction.commit();
    }

    // The statements of one raw run with the counters they share. Parameters are bound by position
    // throughout, so a change to a statement's columns must be carried into the method that binds
    // it.
    struct RawStatements {
        // The list of cells must not be empty, because storeCells would then have nothing after
        // SET and could not be prepared. Its seven insertDay parameters are, in order, "Nr", "No",
        // "Date", "DOW", "Dagno", "NHrs" and "Holiday"; the other columns are literals.
        RawStatements(bench::BenchPayroll &payroll, sqlite3 *db, const QStringList &cells)
            : nextNumber(db, nextNumberSql(payroll, "register")),
              nextDetailNumber(db, nextNumberSql(payroll, "Klokdetail")),
              mark(db, QStringLiteral("INSERT INTO %1 (TableName, FieldName, Mark) VALUES (?, "
                                      "'Nr', ?) ON CONFLICT (TableName, FieldName) DO UPDATE SET "
                                      "Mark = max(Mark, excluded.Mark)")
                           .arg(payroll.qualified("AutoIncMark"))),
              clearCells(db, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                 .arg(payroll.qualified("BSTAAT"), nullAssignments())),
              deleteDetail(db, QStringLiteral("DELETE FROM %1 WHERE \"No\" = ?")
                                   .arg(payroll.qualified("Klokdetail"))),
              deleteDays(db, QStringLiteral("DELETE FROM %1 WHERE \"No\" = ?")
                                 .arg(payroll.qualified("register"))),
              // every column of the register's view, the times and figures empty
              insertDay(
                  db,
                  QStringLiteral(
                      "INSERT INTO %1 (\"Nr\", \"No\", \"Name\", \"Date\", \"DOW\", \"Dagno\", "
                      "\"NHrs\", \"Holiday\", \"Shift\", %2, \"WHrs\", \"OT1\", \"OT2\", "
                      "\"HHrs\") VALUES (?, ?, NULL, ?, ?, ?, ?, ?, 0, %3, NULL, NULL, NULL, NULL)")
                      .arg(payroll.qualified("register"), timeColumns().join(u','),
                           QStringList(DayTimes::Count, QStringLiteral("NULL")).join(u','))),
              dayRows(db, QStringLiteral("SELECT rowid, \"Date\", \"Shift\", %1 FROM %2 WHERE "
                                         "\"No\" = ? ORDER BY \"Date\"")
                              .arg(timeColumns().join(u','), payroll.qualified("register"))),
              punches(db,
                      QStringLiteral("SELECT \"Datum\", \"Tyd\", \"Magneetnr\", \"Status\" FROM %1 "
                                     "WHERE \"Datum\" BETWEEN ? AND ? AND \"Magneetnr\" IN (?, ?) "
                                     "ORDER BY \"Datum\", \"Tyd\", \"Nr\"")
                          .arg(payroll.qualified("Data"))),
              insertDetail(
                  db,
                  QStringLiteral("INSERT INTO %1 (\"Nr\", \"No\", \"Datum\", \"Tyd\", \"Clockno\", "
                                 "\"Status\") VALUES (?, ?, ?, ?, ?, ?)")
                      .arg(payroll.qualified("Klokdetail"))),
              // "Shift" stays as inserted, 0
              updateDay(db, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                .arg(payroll.qualified("register"),
                                     timeColumns().join(QStringLiteral(" = ?, ")) +
                                         QStringLiteral(" = ?"))),
              daysOf(db, QStringLiteral(
                             "SELECT \"Dagno\", %1 FROM %2 WHERE \"No\" = ? ORDER BY \"Date\"")
                             .arg(timeColumns().join(u','), payroll.qualified("register"))),
              storeCells(db, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                 .arg(payroll.qualified("BSTAAT"), cellAssignments(cells))),
              cells(cells)
        {}

        // The next "Nr" of `table`: above its rows' and its high-water mark.
        static QString nextNumberSql(bench::BenchPayroll &payroll, const char *table)
        {
            // The inner MAX runs over the rows, the outer max picks the larger of two values. With
            // the rows deleted and a mark of 15,500 the answer is 15,501, so numbers are not used
            // again; with neither rows nor mark it is 1.
            return QStringLiteral("SELECT max(COALESCE((SELECT MAX(\"Nr\") FROM %1), 0), "
                                  "COALESCE((SELECT Mark FROM %2 WHERE TableName = ? AND "
                                  "FieldName = 'Nr'), 0)) + 1")
                .arg(payroll.qualified(table), payroll.qualified("AutoIncMark"));
        }

        // Every reset field is emptied, also those no day of this period fills, so nothing of an
        // earlier period stays behind.
        static QString nullAssignments()
        {
            QStringList assignments;
            for (const QString &field : registerResetFields())
                assignments.append(quoted(field) + QStringLiteral(" = NULL"));
            return assignments.join(u',');
        }
        // Follows the order of the list given, which is the order cellsRaw() binds in; the rowid
        // is the parameter after the last cell.
        static QString cellAssignments(const QStringList &cells)
        {
            QStringList assignments;
            for (const QString &cell : cells)
                assignments.append(quoted(cell) + QStringLiteral(" = ?"));
            return assignments.join(u',');
        }

        // The next number of `numbers`' table, as the program's numbering finds it.
        static qint64 numberFrom(Raw &numbers, const char *table)
        {
            // SQLITE_STATIC makes SQLite keep the pointer without copying, so the name must
            // outlive the statement's use of it. The callers pass string literals.
            sqlite3_bind_text(*numbers, 1, table, -1, SQLITE_STATIC);
            numbers.step();
            const qint64 number = sqlite3_column_int64(*numbers, 0);
            // Without the reset the statement would still be on its row, and SQLite refuses to
            // bind a parameter on a statement in that state when the next employee asks.
            sqlite3_reset(*numbers);
            return number;
        }

        // The numbers' high-water marks, as the program keeps them.
        void writeMarks()
        {
            // The counters hold the next free number, so the last one used is one less. If no
            // punch was copied, the detail counter is still 0 and gives -1; the statement's max
            // keeps an existing mark from being lowered by it.
            for (const auto &[table, number] :
                 {std::pair{"register", nextDay - 1}, std::pair{"Klokdetail", nextDetail - 1}}) {
                sqlite3_bind_text(*mark, 1, table, -1, SQLITE_STATIC);
                sqlite3_bind_int64(*mark, 2, number);
                mark.run();
            }
        }

        // Members are initialised in this order, so storeCells is prepared before the member cells
        // exists. The constructor can still name cells there because its parameter of the same
        // name hides the member.
        Raw nextNumber, nextDetailNumber, mark, clearCells, deleteDetail, deleteDays, insertDay,
            dayRows, punches, insertDetail, updateDay, daysOf, storeCells;
        QStringList cells; // the day cells the period's days fill, in the statement's order
        qint64 nextDay = 0;
        qint64 nextDetail = 0; // 0 until the first punch is copied
    };

    // Day code, normal hours and holiday of each period date.
    QHash<QDate, QStringList> periodDays()
    {
        Raw select(payroll_.db(),
                   QStringLiteral("SELECT \"Date\", \"Day\", \"Nhrs\", \"Holiday\" FROM %1")
                       .arg(table("BSure")));
        // The three texts are read by position later: 0 the day code, 1 the normal hours, 2 the
        // holiday. Should a date occur twice, the row read last replaces the earlier one.
        QHash<QDate, QStringList> days;
        while (select.step())
            days.insert(QDate::fromString(select.text(0), Qt::ISODate),
                        {select.text(1), select.text(2), select.text(3)});
        return days;
    }

    // The day cells the period's days fill, each once.
    static QStringList cellsOf(const QHash<QDate, QStringList> &days)
    {
        // Walks the dates and not the hash, whose order is not defined, so the cells come in date
        // order. A date without a row yields an empty code, which the test against the reset
        // fields drops, so only known column names reach the SQL.
        QStringList cells;
        for (QDate date = Begin; date <= End; date = date.addDays(1)) {
            const QString cell = days.value(date).value(0);
            if (!cells.contains(cell) && registerResetFields().contains(cell))
                cells.append(cell);
        }
        return cells;
    }

    // A time as its field stores it; an empty one as NULL.
    static void bindTime(Raw &statement, int position, const QTime &time)
    {
        // Only an unset time is invalid. Midnight is a valid time and is stored as 00:00:00.000,
        // not as NULL.
        if (time.isValid())
            bindText(statement, position, timeText(time));
        else
            sqlite3_bind_null(*statement, position);
    }

    static void bindText(Raw &statement, int position, const QString &text)
    {
        // The bytes are gone when this returns but the statement runs later, so SQLITE_TRANSIENT
        // has SQLite take its own copy.
        const QByteArray bytes = text.toUtf8();
        sqlite3_bind_text(*statement, position, bytes.constData(), int(bytes.size()),
                          SQLITE_TRANSIENT);
    }

    void rebuildRaw(RawStatements &raw, qint64 row, int number,
                    const QHash<QDate, QStringList> &days)
    {
        sqlite3_bind_int64(*raw.clearCells, 1, row);
        raw.clearCells.run();
        for (Raw *deletion : {&raw.deleteDetail, &raw.deleteDays}) {
            sqlite3_bind_int(**deletion, 1, number);
            deletion->run();
        }
        // Fixed to English so that the day names do not change with the machine's language
        // settings.
        const QLocale english(QLocale::English);
        // Asked once per employee and then counted in memory. The employee before has just
        // inserted the highest numbers, so the numbering runs on without a gap: if his rows ended
        // at 31, this one's begin at 32.
        raw.nextDay = RawStatements::numberFrom(raw.nextNumber, "register");
        for (QDate date = Begin; date <= End; date = date.addDays(1)) {
            const QStringList day = days.value(date);
            sqlite3_bind_int64(*raw.insertDay, 1, raw.nextDay++);
            sqlite3_bind_int(*raw.insertDay, 2, number);
            bindText(raw.insertDay, 3, date.toString(Qt::ISODate));
            bindText(raw.insertDay, 4, english.dayName(date.dayOfWeek()));
            bindText(raw.insertDay, 5, day.value(0));
            // For a date without a period row the list is empty, and the hours and the holiday
            // both become 0.
            sqlite3_bind_double(*raw.insertDay, 6, day.value(1).toDouble());
            sqlite3_bind_int(*raw.insertDay, 7, day.value(2).toInt());
            raw.insertDay.run();
        }
    }

    void placeRaw(RawStatements &raw, int number, const QString &clockNumber, const QString &second)
    {
        bindText(raw.punches, 1, Begin.toString(Qt::ISODate));
        bindText(raw.punches, 2, End.toString(Qt::ISODate));
        bindText(raw.punches, 3, clockNumber);
        // The query takes two clock numbers. An employee without a second one has his first bound
        // twice, so the IN matches his own punches and not those that carry no number.
        bindText(raw.punches, 4, second.isEmpty() ? clockNumber : second);
        // His day rows as inserted: each date's row and times.
        QHash<QDate, qint64> rowOf;
        // Collects each date's times in memory, so a day row is updated once with its final times
        // and not once per punch.
        QMap<QDate, DayTimes> placed;
        sqlite3_bind_int(*raw.dayRows, 1, number);
        while (raw.dayRows.step()) {
            const QDate date = QDate::fromString(raw.dayRows.text(1), Qt::ISODate);
            // If a date had several rows, the first one read would receive the times.
            if (!rowOf.contains(date))
                rowOf.insert(date, sqlite3_column_int64(*raw.dayRows, 0));
            // Placing starts from empty times and never reads the row's own. A row that already
            // held a shift or a time would make that wrong, so the run stops here.
            if (sqlite3_column_int(*raw.dayRows, 2) != 0)
                throw Error(QStringLiteral("A day row was inserted with a shift."));
            for (int column = 3; column < 3 + DayTimes::Count; ++column)
                if (sqlite3_column_type(*raw.dayRows, column) != SQLITE_NULL)
                    throw Error(QStringLiteral("A day row was inserted with a time."));
        }
        sqlite3_reset(*raw.dayRows);
        while (raw.punches.step()) {
            const QDate date = QDate::fromString(raw.punches.text(0), Qt::ISODate);
            const QTime time = QTime::fromString(raw.punches.text(1), Qt::ISODateWithMs);
            // A punch on a date without a day row is left out of the clock detail as well, not
            // only out of the placing.
            if (!rowOf.contains(date))
                continue;
            // Looked up at the first punch copied in the whole run and counted on in memory across
            // all employees, unlike the day rows' number, which is asked for again per employee.
            if (raw.nextDetail == 0)
                raw.nextDetail = RawStatements::numberFrom(raw.nextDetailNumber, "Klokdetail");
            sqlite3_bind_int64(*raw.insertDetail, 1, raw.nextDetail++);
            sqlite3_bind_int(*raw.insertDetail, 2, number);
            // Columns 0 to 3 of the punch, "Datum", "Tyd", "Magneetnr" and "Status", go to
            // parameters 3 to 6, where "Magneetnr" is stored as "Clockno".
            for (int column = 0; column < 4; ++column)
                raw.insertDetail.bindColumn(3 + column, *raw.punches, column);
            raw.insertDetail.run();
            // Each punch is placed into the times left by the punches before it, so the result
            // depends on the query's order of date, time and "Nr".
            placed[date] =
                placePunch(placed.value(date), PlacementRule::ByStatus, raw.punches.text(3), time)
                    .times;
        }
        sqlite3_reset(*raw.punches);
        for (auto day = placed.cbegin(); day != placed.cend(); ++day) {
            // Applied once per day, after its last punch is placed. Dates without a punch are not
            // in the map, and their rows keep the NULL times they were inserted with.
            const DayTimes times = withoutRepeatedTimes(day.value());
            for (int pair = 0; pair < DayTimes::Pairs; ++pair) {
                bindTime(raw.updateDay, 1 + 2 * pair, times.in(pair));
                bindTime(raw.updateDay, 2 + 2 * pair, times.out(pair));
            }
            // The rowid follows the 20 times, as parameter 21.
            sqlite3_bind_int64(*raw.updateDay, 1 + DayTimes::Count, rowOf.value(day.key()));
            raw.updateDay.run();
        }
    }

    void cellsRaw(RawStatements &raw, qint64 row, int number)
    {
        sqlite3_bind_int(*raw.daysOf, 1, number);
        QHash<QString, double> cells;
        while (raw.daysOf.step()) {
            double hours = 0;
            for (int pair = 0; pair < DayTimes::Pairs; ++pair) {
                // A pair lacking its In or its Out counts no hours, but the pairs after it are
                // still looked at.
                if (sqlite3_column_type(*raw.daysOf, 1 + 2 * pair) == SQLITE_NULL ||
                    sqlite3_column_type(*raw.daysOf, 2 + 2 * pair) == SQLITE_NULL)
                    continue;
                const QTime in =
                    QTime::fromString(raw.daysOf.text(1 + 2 * pair), Qt::ISODateWithMs);
                const QTime out =
                    QTime::fromString(raw.daysOf.text(2 + 2 * pair), Qt::ISODateWithMs);
                // For the fixture's day this adds 18,000,000 ms as 5 hours and 16,200,000 ms as
                // 4.5, giving 9.5.
                hours += in.msecsTo(out) / 3'600'000.0;
            }
            // If two dates share a day code, the later one's hours replace the earlier one's; they
            // are not added up.
            cells.insert(raw.daysOf.text(0), hours);
        }
        sqlite3_reset(*raw.daysOf);
        // Each cell of the period gets a number, 0 where no hours were found; the reset fields
        // outside the list stay NULL from clearCells. After the loop the position has moved on to
        // the rowid's parameter.
        int position = 1;
        for (const QString &cell : raw.cells)
            sqlite3_bind_double(*raw.storeCells, position++, cells.value(cell));
        sqlite3_bind_int64(*raw.storeCells, position, row);
        raw.storeCells.run();
    }

    // Must be called once only, on empty tables, since it numbers employees and punches from 1.
    // The company's "Periode" 1 refers to the period row written right after it.
    void fill()
    {
        Transaction transaction(payroll_.databases);
        Raw(payroll_.db(),
            QStringLiteral("INSERT INTO %1 (\"FirmaNaam\", \"Afronding\", \"Periode\") "
                           "VALUES ('Bench', '01c', 1)")
                .arg(table("FIRMA")))
            .run();
        Raw(payroll_.db(),
            QStringLiteral("INSERT INTO %1 (\"Periodenr\", \"Begindatum\", \"Einddatum\") "
                           "VALUES (1, '%2', '%3')")
                .arg(table("PERIODES"), Begin.toString(Qt::ISODate), End.toString(Qt::ISODate)))
            .run();
        Raw employee(payroll_.db(),
                     QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Naam\", \"Magneetnr\") "
                                    "VALUES (?, ?, ?)")
                         .arg(table("BSTAAT")));
        Raw punch(payroll_.db(),
                  QStringLiteral("INSERT INTO %1 (\"Nr\", \"Datum\", \"Tyd\", \"Magneetnr\", "
                                 "\"Status\") VALUES (?, ?, ?, ?, ?)")
                      .arg(table("Data")));
        const QTime times[] = {QTime(7, 0), QTime(12, 0), QTime(12, 30), QTime(17, 0)};
        qint64 nr = 1;
        // The clock number is the employee's number as text, and no "Alfanommer" is given, so
        // every employee has one clock number. Punch numbers run on across employees: 124 for
        // each, so the second one's start at 125.
        for (int number = 1; number <= employees_; ++number) {
            sqlite3_bind_int(*employee, 1, number);
            bindText(employee, 2, QStringLiteral("Werker %1").arg(number));
            bindText(employee, 3, QString::number(number));
            employee.run();
            for (QDate date = Begin; date <= End; date = date.addDays(1))
                for (int i = 0; i < 4; ++i) {
                    sqlite3_bind_int64(*punch, 1, nr++);
                    bindText(punch, 2, date.toString(Qt::ISODate));
                    // Spreads the employees over the seconds of a minute, so that not all of them
                    // clock at the same instant; employee 61 clocks at the same second as employee
                    // 1.
                    bindText(punch, 3, timeText(times[i].addSecs(number % 60)));
                    bindText(punch, 4, QString::number(number));
                    bindText(punch, 5, QString::fromLatin1(Statuses[i]));
                    punch.run();
                }
        }
        transaction.commit();
    }

    int employees_;
    // Declared before the form life, which is built on its session and data module, so that the
    // form life is destroyed first.
    bench::BenchPayroll payroll_;
    // Not owned: it points to the module that openDataModule() returned by reference.
    DataModule *data_ = nullptr;
    std::unique_ptr<ClockFormLife> life_;
};

} // namespace

int main(int argc, char **argv)
{
    return bench::runSizes<Bench>(argc, argv, {500}, "bench_clock_processing [N...]");
}
