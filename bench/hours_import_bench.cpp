// Times the hours sheet import: a .xlsx sheet of N employee rows (made by
// openpyxl) read and written into N pay-sheet rows in one transaction.
// Beside it, raw SQLite does the same row work with the rows already read:
// every pay-sheet row's number read in the view's order, the sheet's numbers
// checked against them, each row's debt balances and deductions read as the
// pay sheet's edit rule reads them, and the 42 day fields written by rowid.
// Reading the .xlsx has no raw side: the whole import and its read are shown
// on their own, and only "the rows into the pay sheet", the import's second
// half timed from the rows read, stands beside raw SQLite.
//
//   bench_hours_import [N...]     (default 10000 employees)
#include "capture/imports/hours_sheet_import.h"
#include "core/scoped_open.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "platform/db/transactions/transaction.h"

#include "bench_payroll.h"
#include "bench_support.h"

#include <QDir>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <utility>
#include <vector>

using namespace velder;
using bench::millisecondsOf;
using bench::Raw;

namespace {

const char *const MakeSheet = R"(
import sys, openpyxl
path, rows = sys.argv[1], int(sys.argv[2])
book = openpyxl.Workbook(write_only=True)
sheet = book.create_sheet()
for title in (["Hours"], ["Payroll"], [], ["Number", "Name"]):
    sheet.append(title)
for number in range(1, rows + 1):
    sheet.append([number, "Werker %d" % number] + [(number + day) % 12 for day in range(42)])
book.save(path)
)";

class Bench {
public:
    explicit Bench(int employees) : employees_(employees)
    {
        fill();
        sheet_ = QDir(payroll_.folder()).filePath(QStringLiteral("hours.xlsx"));
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"), QString::fromUtf8(MakeSheet), sheet_,
                      QString::number(employees)});
        if (!python.waitForFinished(600000) || python.exitCode() != 0)
            throw Error(QStringLiteral("openpyxl could not write the sheet: ") +
                        QString::fromLocal8Bit(python.readAllStandardError()));
        data_ = &payroll_.openDataModule();
    }

    void run(QTextStream &out)
    {
        out << "\n" << employees_ << " sheet rows\n";
        bench::printHeader(out);
        ScopedOpen paySheet(data_->paySheet);
        // Both sides start from the same rows: the first writes of the days
        // into the new rows grow them and split their pages, which neither
        // timed side then pays.  The untimed import also makes the first read
        // of the sheet in the process, which costs several times a later one
        // (the libraries' first use, the heap growing for the cells), so that
        // the import's own read and the read timed alone below cost alike.
        importHoursSheet(payroll_.databases, data_->paySheet, sheet_);
        clearDays();
        const double importMs = millisecondsOf(
            [this] { importHoursSheet(payroll_.databases, data_->paySheet, sheet_); });
        QList<HoursSheetRow> rows;
        const double readMs = millisecondsOf([&] { rows = readHoursSheet(sheet_); });
        clearDays(); // each side below starts from the rows the import found
        const double rowsMs = millisecondsOf(
            [&] { importHoursRows(payroll_.databases, data_->paySheet, rows, sheet_); });
        clearDays();
        const double rawMs = millisecondsOf([&] { writeRaw(rows); });
        bench::printAlone(out, QStringLiteral("import the hours sheet"), importMs);
        bench::printAlone(out, QStringLiteral("  of which reading the .xlsx"), readMs);
        bench::printStep(out, QStringLiteral("  the rows into the pay sheet"), rowsMs, rawMs);
    }

private:
    void fill()
    {
        Transaction transaction(payroll_.databases);
        Raw row(payroll_.db(), QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Naam\") VALUES (?, ?)")
                                   .arg(payroll_.qualified("BSTAAT")));
        for (int number = 1; number <= employees_; ++number) {
            const QByteArray name = QStringLiteral("Werker %1").arg(number).toUtf8();
            sqlite3_bind_int(*row, 1, number);
            sqlite3_bind_text(*row, 2, name.constData(), -1, SQLITE_TRANSIENT);
            row.run();
        }
        payroll_.settleDebtBalances();
        transaction.commit();
    }

    void clearDays()
    {
        QStringList days;
        for (int day = 0; day < HoursSheetDays; ++day)
            days.append(
                QStringLiteral("\"%1\" = NULL").arg(registerDayField(day / 7 + 1, day % 7 + 1)));
        Raw(payroll_.db(),
            QStringLiteral("UPDATE %1 SET %2").arg(payroll_.qualified("BSTAAT"), days.join(u',')))
            .run();
    }

    // The rows of the view in its order, the sheet's numbers checked as the
    // import checks them, then each matched row's balances and deductions
    // read and its day fields written.
    void writeRaw(const QList<HoursSheetRow> &sheetRows)
    {
        QStringList debts, days;
        for (const QString &balance : paySheetLineFields().balances)
            debts.append(u'"' + balance + u'"');
        for (const QString &deduction : paySheetLineFields().Bedrag)
            debts.append(u'"' + deduction + u'"');
        for (int day = 0; day < HoursSheetDays; ++day)
            days.append(
                QStringLiteral("\"%1\" = ?").arg(registerDayField(day / 7 + 1, day % 7 + 1)));
        Transaction transaction(payroll_.databases);
        Raw numbers(payroll_.db(),
                    QStringLiteral("SELECT rowid, \"Nommer\" FROM %1 ORDER BY \"Nommer\"")
                        .arg(payroll_.qualified("BSTAAT")));
        std::vector<std::pair<qint64, qint64>> shown; // rowid, number
        QSet<qint64> shownNumbers;
        while (numbers.step()) {
            shown.emplace_back(sqlite3_column_int64(*numbers, 0),
                               sqlite3_column_int64(*numbers, 1));
            shownNumbers.insert(shown.back().second);
        }
        QHash<qint64, const HoursSheetRow *> byNumber;
        for (const HoursSheetRow &row : sheetRows) {
            if (byNumber.contains(row.number) || !shownNumbers.contains(row.number))
                throw Error(
                    QStringLiteral("Sheet row %1 does not match the pay sheet.").arg(row.sheetRow));
            byNumber.insert(row.number, &row);
        }
        Raw read(payroll_.db(), QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                    .arg(debts.join(u','), payroll_.qualified("BSTAAT")));
        Raw update(payroll_.db(), QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                      .arg(payroll_.qualified("BSTAAT"), days.join(u',')));
        qint64 owed = 0;
        for (const auto &[rowId, number] : shown) {
            const HoursSheetRow *row = byNumber.value(number);
            if (!row)
                continue;
            sqlite3_bind_int64(*read, 1, rowId);
            while (read.step())
                owed += read.readRow();
            sqlite3_reset(*read);
            for (int day = 0; day < HoursSheetDays; ++day)
                sqlite3_bind_double(*update, day + 1, row->hours[std::size_t(day)]);
            sqlite3_bind_int64(*update, HoursSheetDays + 1, rowId);
            update.run();
        }
        if (owed != 0)
            throw Error(QStringLiteral("The pay sheet's debts are not empty."));
        transaction.commit();
    }

    int employees_;
    bench::BenchPayroll payroll_;
    DataModule *data_ = nullptr;
    QString sheet_;
};

} // namespace

int main(int argc, char **argv)
{
    return bench::runSizes<Bench>(argc, argv, {10000}, "bench_hours_import [employees...]");
}
