// Times the paysheet history and the summary of earnings workbooks, each
// built whole and saved, over N employees' posted rows of twelve periods,
// beside raw SQLite reading the same rows: the posted rows of the range with,
// for the history, each row's pay sheet, master and period rows and every
// service period; for the summary, the paid rows' fields it adds up per
// employee.  Saving the .xlsx has no raw side and is shown on its own.
//
//   bench_exports [N...]     (default 2000 employees)
#include "data/formdata.h"
#include "data/pay_sheet_fields.h"
#include "exports/excel_export.h"
#include "exports/export_workbook.h"
#include "exports/paysheet_history_export.h"
#include "exports/summary_of_earnings_export.h"
#include "platform/db/transaction.h"
#include "platform/prompt/prompt.h"

#include "bench_payroll.h"
#include "bench_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <map>
#include <sqlite3.h>

using namespace velder;
using bench::millisecondsOf;
using bench::Raw;

namespace {

constexpr int Periods = 12;

class Bench {
public:
    explicit Bench(int employees) : employees_(employees)
    {
        fill();
        data_ = &payroll_.openDataModule();
    }

    void run(QTextStream &out)
    {
        out << "\n" << employees_ << " employees x " << Periods << " periods\n";
        bench::printHeader(out);
        ExcelExport window(payroll_.session, *data_, QStringLiteral("Bench"));
        window.CDS_Datum.BeginPer = 1;
        window.CDS_Datum.EindPer = Periods;
        const auto progress = payroll_.session.prompt.progress({});
        const QString path = QDir(payroll_.folder()).filePath(QStringLiteral("bench.xlsx"));
        double savingMs = 0;
        const auto saved = [&](const ExportWorkbook &book) {
            savingMs = millisecondsOf([&] { book.workbook().save(path); });
        };
        const bench::StepTimes history = bench::report(
            out, QStringLiteral("paysheet history"),
            [&] { saved(paysheetHistoryWorkbook(*data_, window, *progress)); },
            [this] { readHistoryRaw(); });
        printSaving(out, history, savingMs);
        const bench::StepTimes summary = bench::report(
            out, QStringLiteral("summary of earnings"),
            [&] { saved(summaryOfEarningsWorkbook(*data_, window, *progress)); },
            [this] { readSummaryRaw(); });
        printSaving(out, summary, savingMs);
        out.flush();
    }

private:
    QString qualified(const char *table) const { return payroll_.qualified(table); }
    sqlite3 *db() { return payroll_.db(); }

    static void printSaving(QTextStream &out, const bench::StepTimes &step, double savingMs)
    {
        out << QStringLiteral("%1 %2\n")
                   .arg(QStringLiteral("  of which saving the .xlsx"), -36)
                   .arg(savingMs, 11, 'f', 1);
        bench::printStep(out, QStringLiteral("  the rows into cells"), step.logicMs - savingMs,
                         step.rawMs);
    }

    // The paysheet history's reads: the service periods once, then each
    // posted row of the range in period and employee order with its pay
    // sheet, master and period rows.
    void readHistoryRaw()
    {
        qint64 touched = 0;
        Raw service(db(), QStringLiteral("SELECT \"Nommer\", \"Indiensdatum\", \"Ontslagdatum\" "
                                         "FROM %1")
                              .arg(qualified("Ontslag")));
        while (service.step())
            touched += service.readRow();
        Raw posted(db(), QStringLiteral("SELECT * FROM %1 WHERE \"Periode\" BETWEEN 1 AND %2 "
                                        "ORDER BY \"Periode\", \"Nommer\"")
                             .arg(qualified("Bstaat1"))
                             .arg(Periods));
        Raw sheet(db(), QStringLiteral("SELECT \"Nommer\" FROM %1 WHERE \"Nommer\" = ?")
                            .arg(qualified("BSTAAT")));
        Raw master(db(), QStringLiteral("SELECT * FROM %1 WHERE \"Nommer\" = ?")
                             .arg(qualified("AANSTEL")));
        Raw period(db(), QStringLiteral("SELECT * FROM %1 WHERE \"Periodenr\" = ?")
                             .arg(qualified("PERIODES")));
        const int number = posted.column("Nommer");
        const int periodNumber = posted.column("Periode");
        while (posted.step()) {
            touched += posted.readRow();
            sheet.bindColumn(1, *posted, number);
            if (sheet.step()) {
                master.bindColumn(1, *posted, number);
                if (master.step())
                    touched += master.readRow();
                sqlite3_reset(*master);
            }
            sqlite3_reset(*sheet);
            period.bindColumn(1, *posted, periodNumber);
            if (period.step())
                touched += period.readRow();
            sqlite3_reset(*period);
        }
        if (touched == 0)
            throw Error(QStringLiteral("No rows read."));
    }

    // The summary's reads: the paid rows of the range, their quantities,
    // amounts and hours added up per employee, and the pay sheet's line names.
    void readSummaryRaw()
    {
        const PaySheetLineFields &lines = paySheetLineFields();
        QStringList fields = {QStringLiteral("Nommer"), QStringLiteral("Naam"),
                              QStringLiteral("UreGewerk")};
        for (int i = 0; i < EarningAccountCount; ++i)
            fields << lines.Hoev[i] << lines.Bedr[i];
        for (QString &field : fields)
            field = u'"' + field + u'"';
        Raw paid(db(), QStringLiteral("SELECT %1 FROM %2 WHERE \"Periode\" BETWEEN 1 AND %3 AND "
                                      "\"Betaal\" = 'Betaal' ORDER BY \"Periode\", \"Nommer\"")
                           .arg(fields.join(u','), qualified("Bstaat1"))
                           .arg(Periods));
        struct Totals {
            QString name;
            double quantities[EarningAccountCount] = {};
            qint64 amounts[EarningAccountCount] = {};
            double hours = 0;
        };
        std::map<qint64, Totals> totals;
        while (paid.step()) {
            Totals &employee = totals[sqlite3_column_int64(*paid, 0)];
            employee.name = paid.text(1);
            employee.hours += sqlite3_column_double(*paid, 2);
            for (int i = 0; i < EarningAccountCount; ++i) {
                employee.quantities[i] += sqlite3_column_double(*paid, 3 + 2 * i);
                employee.amounts[i] += sqlite3_column_int64(*paid, 4 + 2 * i);
            }
        }
        Raw names(db(), QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(qualified("BSTAAT")));
        if (names.step())
            names.readRow();
        if (totals.empty())
            throw Error(QStringLiteral("No rows read."));
    }

    void fill()
    {
        Transaction transaction(payroll_.databases);
        Raw(db(), QStringLiteral("INSERT INTO %1 (\"FirmaNaam\") VALUES ('Bench')")
                      .arg(qualified("FIRMA")))
            .run();
        Raw period(db(), QStringLiteral("INSERT INTO %1 (\"Periodenr\", \"Begindatum\", "
                                        "\"Einddatum\") VALUES (?, ?, ?)")
                             .arg(qualified("PERIODES")));
        for (int number = 1; number <= Periods; ++number) {
            const QByteArray begin = QStringLiteral("2025-%1-01").arg(number, 2, 10, QChar(u'0')).toLatin1();
            const QByteArray end = QStringLiteral("2025-%1-28").arg(number, 2, 10, QChar(u'0')).toLatin1();
            sqlite3_bind_int(*period, 1, number);
            sqlite3_bind_text(*period, 2, begin.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(*period, 3, end.constData(), -1, SQLITE_TRANSIENT);
            period.run();
        }
        Raw master(db(), QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Van & voorletters\", "
                                        "\"ID nommer\") VALUES (?, ?, '0101015009087')")
                             .arg(qualified("AANSTEL")));
        Raw sheet(db(), QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Naam\") VALUES (?, ?)")
                            .arg(qualified("BSTAAT")));
        Raw service(db(), QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Indiensdatum\") VALUES "
                                         "(?, '2020-01-01')")
                              .arg(qualified("Ontslag")));
        Raw posted(db(), QStringLiteral("INSERT INTO %1 (\"Periode\", \"Nommer\", \"Naam\", "
                                        "\"Betaal\", \"Hoev1\", \"Bedr1\", \"Verlofink\") VALUES "
                                        "(?, ?, ?, 'Betaal', 173.33, 12500000, 1.25)")
                             .arg(qualified("Bstaat1")));
        for (int number = 1; number <= employees_; ++number) {
            const QByteArray name = QStringLiteral("Werker %1").arg(number).toUtf8();
            for (Raw *row : {&master, &sheet}) {
                sqlite3_bind_int(**row, 1, number);
                sqlite3_bind_text(**row, 2, name.constData(), -1, SQLITE_TRANSIENT);
                row->run();
            }
            sqlite3_bind_int(*service, 1, number);
            service.run();
            for (int period = 1; period <= Periods; ++period) {
                sqlite3_bind_int(*posted, 1, period);
                sqlite3_bind_int(*posted, 2, number);
                sqlite3_bind_text(*posted, 3, name.constData(), -1, SQLITE_TRANSIENT);
                posted.run();
            }
        }
        transaction.commit();
    }

    int employees_;
    bench::BenchPayroll payroll_;
    TFormdata *data_ = nullptr;
};

} // namespace

int main(int argc, char **argv)
{
    return bench::runSizes<Bench>(argc, argv, {2000}, "bench_exports [employees 1..32767 ...]");
}
