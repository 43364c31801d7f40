// Times the hours sheet import: a .xlsx sheet of N employee rows (made by
// openpyxl) read and written into N pay-sheet rows in one transaction, beside
// raw SQLite writing the same 42 day fields of every row.
//
//   bench_hours_import [N...]     (default 10000 employees)
#include "capture/hours_sheet_import.h"
#include "core/scoped_open.h"
#include "data/data_module.h"
#include "platform/db/transaction.h"

#include "bench_payroll.h"
#include "bench_support.h"

#include <QDir>
#include <QProcess>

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
        const double readMs = millisecondsOf([this] { readHoursSheet(sheet_); });
        const double importMs = millisecondsOf([this] {
            ScopedOpen paySheet(data_->paySheet);
            importHoursSheet(payroll_.databases, data_->paySheet, sheet_);
        });
        const double rawMs = millisecondsOf([this] { writeRaw(); });
        out << QStringLiteral("Hours sheet import, %1 rows: reading the .xlsx %2 ms; (import with "
                              "reading ms, SQLite writing the day fields ms, ratio):")
                   .arg(employees_)
                   .arg(readMs, 0, 'f', 1)
            << bench::timesAndRatio(importMs, rawMs);
        out.flush();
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
        transaction.commit();
    }

    void writeRaw()
    {
        QStringList fields;
        for (int day = 0; day < HoursSheetDays; ++day)
            fields.append(QStringLiteral("\"%1\" = ?").arg(registerDayField(day / 7 + 1, day % 7 + 1)));
        Transaction transaction(payroll_.databases);
        Raw update(payroll_.db(), QStringLiteral("UPDATE %1 SET %2 WHERE \"Nommer\" = ?")
                                      .arg(payroll_.qualified("BSTAAT"), fields.join(u',')));
        for (int number = 1; number <= employees_; ++number) {
            for (int day = 0; day < HoursSheetDays; ++day)
                sqlite3_bind_double(*update, day + 1, (number + day) % 12);
            sqlite3_bind_int(*update, HoursSheetDays + 1, number);
            update.run();
        }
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
