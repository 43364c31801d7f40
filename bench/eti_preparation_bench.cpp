// Times "Prepare ETI data" (the working tables rebuilt, every employee's
// period and month figures, the month summary) over 52 weekly periods with
// ten history rows per employee and period, beside raw SQLite reading the
// same history and posted pay-sheet rows employee by employee.
//
//   bench_eti_preparation [N...]     (default 2000 employees)
#include "data/data_module.h"
#include "incentives/eti_preparation.h"
#include "incentives/eti_tables.h"
#include "platform/db/transaction.h"

#include "bench_payroll.h"
#include "bench_support.h"

#include <QDate>

using namespace velder;
using bench::millisecondsOf;
using bench::Raw;

namespace {

constexpr int Weeks = 52;
constexpr int AccountsPerPeriod = 10;

class Bench {
public:
    explicit Bench(int employees) : employees_(employees)
    {
        fill();
        data_ = &payroll_.openDataModule();
    }

    void run(QTextStream &out)
    {
        const double ourMs = millisecondsOf([this] {
            EtiTables tables(*data_);
            EtiAccountFlags flags{};
            for (int account = 1; account <= 10; ++account)
                flags[account] = 1;
            EtiMonthRanges ranges;
            prepareEtiData(payroll_.session, *data_, {flags, 8}, ranges);
        });
        const double rawMs = millisecondsOf([this] { readRaw(); });
        out << QStringLiteral("ETI preparation, %1 employees x %2 weeks (preparation ms, SQLite "
                              "reading the rows ms, ratio):")
                   .arg(employees_)
                   .arg(Weeks)
            << bench::timesAndRatio(ourMs, rawMs);
        out.flush();
    }

private:
    QString qualified(const char *table) const { return payroll_.qualified(table); }

    void fill()
    {
        Transaction transaction(payroll_.databases);
        Raw period(payroll_.db(), QStringLiteral("INSERT INTO %1 (\"Periodenr\", \"Begindatum\", "
                                        "\"Einddatum\", \"Opdateer\") VALUES (?, ?, ?, 'JA')")
                             .arg(qualified("PERIODES")));
        const QDate firstEnd(2025, 3, 7);
        for (int week = 1; week <= Weeks; ++week) {
            const QDate end = firstEnd.addDays(7 * (week - 1));
            const QByteArray begin = end.addDays(-6).toString(Qt::ISODate).toLatin1();
            const QByteArray ending = end.toString(Qt::ISODate).toLatin1();
            sqlite3_bind_int(*period, 1, week);
            sqlite3_bind_text(*period, 2, begin.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(*period, 3, ending.constData(), -1, SQLITE_TRANSIENT);
            period.run();
        }
        Raw employee(payroll_.db(), QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Van & voorletters\", "
                                          "\"Werksure\", \"Geboortedatum\") VALUES (?, 'Werker', "
                                          "5, '2000-01-01')")
                               .arg(qualified("AANSTEL")));
        Raw service(payroll_.db(), QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Indiensdatum\") "
                                         "VALUES (?, '2024-06-01')")
                              .arg(qualified("Ontslag")));
        Raw history(payroll_.db(), QStringLiteral("INSERT INTO %1 (\"Klok\", \"Periode\", \"Rekening\", "
                                         "\"Debiet\", \"Krediet\") VALUES (?, ?, ?, ?, ?)")
                              .arg(qualified("Trsaksie")));
        Raw posted(payroll_.db(), QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Periode\", \"Betaal\", "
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
    }

    // Every history and posted pay-sheet row, employee by employee.
    void readRaw()
    {
        Raw history(payroll_.db(), QStringLiteral("SELECT * FROM %1 WHERE \"Klok\" = ?")
                                       .arg(qualified("Trsaksie")));
        Raw posted(payroll_.db(), QStringLiteral("SELECT * FROM %1 WHERE \"Nommer\" = ?")
                                      .arg(qualified("Bstaat1")));
        qint64 touched = 0;
        for (int number = 1; number <= employees_; ++number)
            for (Raw *rows : {&history, &posted}) {
                sqlite3_bind_int(**rows, 1, number);
                while (rows->step())
                    touched += rows->readRow();
                sqlite3_reset(**rows);
            }
        if (touched == 0)
            throw Error(QStringLiteral("No rows read."));
    }

    bench::BenchPayroll payroll_{Answer::Yes};
    int employees_;
    DataModule *data_ = nullptr;
};

} // namespace

int main(int argc, char **argv)
{
    return bench::runSizes<Bench>(argc, argv, {2000}, "bench_eti_preparation [employees...]");
}
