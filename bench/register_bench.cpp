// Times the register weeks' commands over the pay sheet as the speed entries
// run them: both totallings of weeks 1 to 6 and the posting that converts the
// normal hours to days, in a payroll paying line 1 by the day, every employee
// with six full weeks of hours.  Beside
// each, raw SQLite does the same row work in one transaction: every row's day
// cells (or week figures) read in number order, split by the same day rules,
// and the figures (or quantities) written back by rowid; the row the pay
// sheet shows after the posting priced as it prices it.  The totallings are timed
// after one untimed run of each side.
//
// The attendance register's carries first check, in their own transaction,
// that every register row (31 an employee) is a day of the current period;
// beside it raw SQLite reads the period and looks for such a row with one
// statement in one transaction, each side after one untimed run.
//
//   bench_register [N...]     (default 2000 employees)
#include "attendance/register/register_period_check.h"
#include "capture/registerweeks/day_rules.h"
#include "capture/registerweeks/register_totals.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/day_table_rows.h"
#include "platform/db/databases.h"
#include "platform/db/transactions/transaction.h"

#include "bench_payroll.h"
#include "bench_support.h"
#include "raw_pay_sheet_figures.h"

#include <QDate>
#include <QSet>
#include <QTextStream>
#include <algorithm>
#include <utility>

using namespace velder;
using bench::Raw;

namespace {

// Monday to Sunday of a worked week.
const double WorkedWeek[] = {8, 10, 9.5, 9, 11, 4, 2};

// The current period, whose days the attendance register holds.
const QDate PeriodBegin(2026, 3, 1);
const QDate PeriodEnd(2026, 3, 31);

class Bench {
public:
    explicit Bench(int employees) : employees_(employees), payroll_(Answer::Yes)
    {
        fill();
        bench::chooseLineOnePaidPer(payroll_.folder(), QStringLiteral("Day"));
        data_ = &payroll_.openDataModule();
        for (Table *table : {&data_->company, &data_->periods, &data_->accounts, &data_->workgroups,
                             &data_->paySheet, &data_->employees, &data_->paySheetHours})
            table->open();
        Transaction transaction(payroll_.databases);
        appendStandardDayRows(data_->paySheetHours);
        transaction.commit();
    }

    void run(QTextStream &out)
    {
        out << "\n" << employees_ << " employees, six weeks each\n";
        bench::printHeader(out);
        reportFromEmptyFigures(
            out, QStringLiteral("Overtime daily basis"),
            [this] { totalRegister(*data_, RegisterTotalling::DailyBasis, nullptr); },
            [this] {
                totalRaw([](const DayTable &days, int week, const WeekHours &hours, bool salaried) {
                    return dailyBasisWeek(days.snapshot, week, hours, salaried);
                });
            });
        reportFromEmptyFigures(
            out, QStringLiteral("Overtime after full hours"),
            [this] { totalRegister(*data_, RegisterTotalling::AfterFullHours, nullptr); },
            [this] {
                totalRaw([](const DayTable &days, int week, const WeekHours &hours, bool salaried) {
                    return afterFullHoursWeek(days.snapshot, days.schedule, week, hours, salaried);
                });
            });
        const double postMs = bench::millisecondsOf([this] {
            postRegister(*data_, payroll_.session.prompt, RegisterPosting::ConvertToDays, nullptr);
        });
        // The raw side starts from the rows the posting found.
        Raw(payroll_.db(),
            QStringLiteral("UPDATE %1 SET \"Hoev1\" = NULL, \"Hoev2\" = NULL, \"Hoev3\" = NULL, "
                           "\"UreGewerk\" = NULL")
                .arg(paySheet()))
            .run();
        const double rawMs = bench::millisecondsOf([this] { postRaw(9); });
        bench::printStep(out, QStringLiteral("Post and convert hrs to days"), postMs, rawMs);
        reportTwiceRun(
            out, QStringLiteral("Register carry: days in period"),
            [this] {
                Transaction carrying(payroll_.databases);
                requireRowsInCurrentPeriod(payroll_.session);
                carrying.commit();
            },
            [this] { checkPeriodRaw(); });
    }

private:
    QString paySheet() const { return payroll_.qualified("BSTAAT"); }

    static QStringList totalledFigures()
    {
        QStringList figures;
        for (int week = 1; week <= TotalledWeeks; ++week)
            for (const QString &figure : weekFigureFields(week))
                figures.append(u'"' + figure + u'"');
        return figures;
    }

    // A totalling timed on each side from the week figures emptied: SQLite
    // writes no page for a row that gets the values it holds, so a side
    // storing what the other just stored would skip the writes, the journal
    // and its syncs.  Both sides must store the same figures.  Each side runs
    // once untimed first, so that neither pays the process's first use of
    // the rows alone.
    void reportFromEmptyFigures(QTextStream &out, const QString &step,
                                const std::function<void()> &logic,
                                const std::function<void()> &raw)
    {
        for (const auto *side : {&logic, &raw}) {
            clearFigures();
            (*side)();
        }
        clearFigures();
        const double logicMs = bench::millisecondsOf(logic);
        const QList<double> stored = storedFigures();
        clearFigures();
        const double rawMs = bench::millisecondsOf(raw);
        if (storedFigures() != stored)
            throw Error(step +
                        QStringLiteral(": raw SQLite stored other figures than the program."));
        bench::printStep(out, step, logicMs, rawMs);
    }

    // A step that writes nothing, timed on each side after one untimed run.
    static void reportTwiceRun(QTextStream &out, const QString &step,
                               const std::function<void()> &logic, const std::function<void()> &raw)
    {
        logic();
        raw();
        const double logicMs = bench::millisecondsOf(logic);
        const double rawMs = bench::millisecondsOf(raw);
        bench::printStep(out, step, logicMs, rawMs);
    }

    // The current period's dates, then the first register row outside them.
    void checkPeriodRaw()
    {
        Transaction transaction(payroll_.databases);
        Raw company(
            payroll_.db(),
            QStringLiteral("SELECT \"Periode\" FROM %1 LIMIT 1").arg(payroll_.qualified("FIRMA")));
        if (!company.step())
            throw Error(QStringLiteral("No current period."));
        Raw period(payroll_.db(), QStringLiteral("SELECT \"Begindatum\", \"Einddatum\" FROM %1 "
                                                 "WHERE \"Periodenr\" = ?")
                                      .arg(payroll_.qualified("PERIODES")));
        sqlite3_bind_int64(*period, 1, sqlite3_column_int64(*company, 0));
        if (!period.step())
            throw Error(QStringLiteral("No current period."));
        Raw outside(payroll_.db(),
                    QStringLiteral("SELECT \"Datum\" FROM %1 WHERE \"Datum\" IS NULL OR "
                                   "\"Datum\" < ?1 OR \"Datum\" > ?2 "
                                   "ORDER BY \"Datum\" IS NOT NULL, \"Datum\" LIMIT 1")
                        .arg(payroll_.qualified("RegInlees")));
        for (int bound = 1; bound <= 2; ++bound)
            sqlite3_bind_value(*outside, bound, sqlite3_column_value(*period, bound - 1));
        if (outside.step())
            throw Error(QStringLiteral("A register day outside the period."));
        transaction.commit();
    }

    void clearFigures()
    {
        Raw(payroll_.db(),
            QStringLiteral("UPDATE %1 SET %2")
                .arg(paySheet(), totalledFigures().join(QStringLiteral(" = NULL, ")) +
                                     QStringLiteral(" = NULL")))
            .run();
    }

    QList<double> storedFigures()
    {
        Raw select(payroll_.db(), QStringLiteral("SELECT %1 FROM %2 ORDER BY \"Nommer\"")
                                      .arg(totalledFigures().join(u','), paySheet()));
        QList<double> figures;
        while (select.step())
            for (int column = 0; column < sqlite3_column_count(*select); ++column)
                figures.append(sqlite3_column_double(*select, column));
        return figures;
    }

    struct DayTable {
        DayTableSnapshot snapshot;
        WeekSchedule schedule;
    };

    // The day table's rows as the totalling reads them: a code's first row
    // counts (the longest of a day that is no holiday is the ordinary day),
    // and every row of weeks 1 to 6 adds to its week's schedule.
    DayTable readDayTable()
    {
        Raw select(payroll_.db(),
                   QStringLiteral("SELECT \"Day\", \"Nhrs\", \"Holiday\" FROM %1 ORDER BY rowid")
                       .arg(payroll_.qualified("BSure")));
        DayTable days;
        while (select.step()) {
            const QString code = select.text(0);
            const DayOfTable day{sqlite3_column_double(*select, 1),
                                 sqlite3_column_int(*select, 2) != 0};
            if (!days.snapshot.days.contains(code)) {
                days.snapshot.days.insert(code, day);
                if (!day.holiday)
                    days.snapshot.ordinaryDay =
                        std::max(days.snapshot.ordinaryDay, day.normalHours);
            }
            const int week = code.left(1).toInt();
            if (week < 1 || week > TotalledWeeks)
                continue;
            days.schedule.scheduled[week] += day.normalHours;
        }
        return days;
    }

    // The employees whose line 1 is a period's wage (normal quantity 1), as
    // the program reads every employee's figures of line 1 once.
    QSet<qint64> salariedRaw()
    {
        Raw select(payroll_.db(), QStringLiteral("SELECT \"Nommer\", \"Werksure\", \"Weekure\" "
                                                 "FROM %1")
                                      .arg(payroll_.qualified("AANSTEL")));
        QSet<qint64> salaried;
        while (select.step())
            if (sqlite3_column_double(*select, 1) == 1)
                salaried.insert(sqlite3_column_int64(*select, 0));
        return salaried;
    }

    // Every row's weeks 1 to 6 split by `split`, the figures stored.
    void totalRaw(
        const std::function<WeekFigures(const DayTable &, int, const WeekHours &, bool)> &split)
    {
        QStringList cells, figures;
        for (int week = 1; week <= TotalledWeeks; ++week) {
            for (int day = 0; day < 7; ++day)
                cells.append(u'"' + registerCell(week, day) + u'"');
            for (const QString &figure : weekFigureFields(week))
                figures.append(u'"' + figure + QStringLiteral("\" = ?"));
        }
        Transaction transaction(payroll_.databases);
        const DayTable days = readDayTable();
        const QSet<qint64> salaried = salariedRaw();
        Raw select(payroll_.db(),
                   QStringLiteral("SELECT rowid, \"Nommer\", %1 FROM %2 ORDER BY \"Nommer\"")
                       .arg(cells.join(u','), paySheet()));
        Raw store(
            payroll_.db(),
            QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(paySheet(), figures.join(u',')));
        while (select.step()) {
            const bool paidAWage = salaried.contains(sqlite3_column_int64(*select, 1));
            int parameter = 1;
            for (int week = 1; week <= TotalledWeeks; ++week) {
                WeekHours hours{};
                for (int day = 0; day < 7; ++day)
                    hours[day] = sqlite3_column_double(*select, 2 + (week - 1) * 7 + day);
                const WeekFigures figured = split(days, week, hours, paidAWage);
                for (const double value :
                     {figured.total, figured.normal, figured.overtime1, figured.overtime2})
                    sqlite3_bind_double(*store, parameter++, value);
            }
            sqlite3_bind_int64(*store, parameter, sqlite3_column_int64(*select, 0));
            store.run();
        }
        transaction.commit();
    }

    // The week figures of weeks 1 to 6 summed into the quantities, each row
    // read with what the pay sheet's edit rule reads and written; then the
    // row the pay sheet shows after the posting, its first, read and priced
    // as stored.
    void postRaw(double hoursPerDay)
    {
        QStringList read = totalledFigures();
        for (const auto *line : {&paySheetLineFields().balances, &paySheetLineFields().Bedrag})
            for (const QString &field : *line)
                read.append(u'"' + field + u'"');
        Transaction transaction(payroll_.databases);
        const QSet<qint64> salaried = salariedRaw();
        Raw select(payroll_.db(),
                   QStringLiteral("SELECT rowid, \"Nommer\", %1 FROM %2 ORDER BY \"Nommer\"")
                       .arg(read.join(u','), paySheet()));
        // A period's wage keeps its line 1.
        Raw store(payroll_.db(),
                  QStringLiteral("UPDATE %1 SET \"Hoev1\" = coalesce(?, \"Hoev1\"), \"Hoev2\" = ?, "
                                 "\"Hoev3\" = ?, \"UreGewerk\" = ? WHERE rowid = ?")
                      .arg(paySheet()));
        while (select.step()) {
            WeekFigures sum;
            for (int week = 0; week < TotalledWeeks; ++week) {
                sum.total += sqlite3_column_double(*select, 2 + week * 4);
                sum.normal += sqlite3_column_double(*select, 3 + week * 4);
                sum.overtime1 += sqlite3_column_double(*select, 4 + week * 4);
                sum.overtime2 += sqlite3_column_double(*select, 5 + week * 4);
            }
            if (salaried.contains(sqlite3_column_int64(*select, 1)))
                sqlite3_bind_null(*store, 1);
            else
                sqlite3_bind_double(*store, 1, sum.normal / hoursPerDay);
            int parameter = 2;
            for (const double value : {sum.overtime1, sum.overtime2, sum.total})
                sqlite3_bind_double(*store, parameter++, value);
            sqlite3_bind_int64(*store, parameter, sqlite3_column_int64(*select, 0));
            store.run();
        }
        transaction.commit();
        bench::RawPaySheetFigures pricing(payroll_);
        Raw shown(payroll_.db(),
                  QStringLiteral("SELECT \"Nommer\", %1 FROM %2 ORDER BY \"Nommer\" LIMIT 1")
                      .arg(bench::RawPaySheetFigures::columns(), paySheet()));
        if (!shown.step() || pricing
                                 .figuresOf(bench::RawPaySheetFigures::rowOf(*shown, 1),
                                            sqlite3_column_int64(*shown, 0))
                                 .Netto.isZero())
            throw Error(QStringLiteral("Nothing was priced."));
    }

    void fill()
    {
        Transaction transaction(payroll_.databases);
        Raw(payroll_.db(),
            QStringLiteral("INSERT INTO %1 (\"FirmaNaam\", \"Afronding\", \"Periode\") "
                           "VALUES ('Bench', '01c', 1)")
                .arg(payroll_.qualified("FIRMA")))
            .run();
        Raw(payroll_.db(),
            QStringLiteral("INSERT INTO %1 (\"Periodenr\", \"Begindatum\", \"Einddatum\") "
                           "VALUES (1, '%2', '%3')")
                .arg(payroll_.qualified("PERIODES"), PeriodBegin.toString(Qt::ISODate),
                     PeriodEnd.toString(Qt::ISODate)))
            .run();
        QStringList columns = {QStringLiteral("\"Nommer\""), QStringLiteral("\"Naam\"")};
        QStringList values = {QStringLiteral("?"), QStringLiteral("?")};
        for (int week = 1; week <= TotalledWeeks; ++week)
            for (int day = 0; day < 7; ++day) {
                columns.append(u'"' + registerCell(week, day) + u'"');
                values.append(QString::number(WorkedWeek[day]));
            }
        // A day's pay and the two overtime rates, for the posted quantities to price.
        for (const auto &[line, cents] : {std::pair{1, 30000}, {2, 5000}, {3, 7500}}) {
            columns.append(u'"' + paySheetLineFields().Tarief[line - 1] + u'"');
            values.append(QString::number(Money::fromCents(cents).units()));
        }
        Raw row(payroll_.db(),
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(payroll_.qualified("BSTAAT"), columns.join(u','), values.join(u',')));
        Raw employee(payroll_.db(),
                     QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Werksure\") VALUES (?, 45)")
                         .arg(payroll_.qualified("AANSTEL")));
        Raw registerRow(payroll_.db(),
                        QStringLiteral("INSERT INTO %1 (\"No\", \"Datum\", \"Normale Ure\") "
                                       "VALUES (?, ?, 8)")
                            .arg(payroll_.qualified("RegInlees")));
        for (int number = 1; number <= employees_; ++number) {
            const QByteArray name = QStringLiteral("Werker %1").arg(number).toUtf8();
            sqlite3_bind_int(*row, 1, number);
            sqlite3_bind_text(*row, 2, name.constData(), -1, SQLITE_TRANSIENT);
            row.run();
            sqlite3_bind_int(*employee, 1, number);
            employee.run();
            for (QDate date = PeriodBegin; date <= PeriodEnd; date = date.addDays(1)) {
                const QByteArray day = date.toString(Qt::ISODate).toUtf8();
                sqlite3_bind_int(*registerRow, 1, number);
                sqlite3_bind_text(*registerRow, 2, day.constData(), -1, SQLITE_TRANSIENT);
                registerRow.run();
            }
        }
        payroll_.settleDebtBalances();
        transaction.commit();
    }

    int employees_;
    bench::BenchPayroll payroll_;
    DataModule *data_ = nullptr;
};

} // namespace

int main(int argc, char **argv)
{
    return bench::runSizes<Bench>(argc, argv, {2000}, "bench_register [N...]");
}
