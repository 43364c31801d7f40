// Times the one-payslip-per-page print to PDF: preparing the layout's blocks
// for every selected pay-sheet row (the row with its calculated fields, the
// employee and the company read) and drawing them into a PDF file.  Nothing
// else makes a payslip, so there is no raw side to compare with.
//
//   bench_payslips [N...]     (default 10000 employees)
#include "core/session.h"
#include "data/data_module.h"
#include "payslips/print/layouts/payslip_runs.h"
#include "platform/db/databases.h"
#include "platform/db/transactions/transaction.h"
#include "platform/report/positioned_layout_gui.h"

#include "bench_payroll.h"
#include "bench_support.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

using namespace velder;
using bench::millisecondsOf;
using bench::Raw;

namespace {

// One run at one size: the constructor builds a filled payroll of the given number of employees,
// and run() then times the print against it. Filling and opening the data module happen outside
// both timings.
class Bench {
public:
    explicit Bench(int rows) : rows_(rows)
    {
        payroll_.session.payslipBalances[0] = true;
        fill();
        // Opened only after fill() has committed, so the module starts on a database that already
        // holds every row. Bench keeps just the address and never deletes it.
        data_ = &payroll_.openDataModule();
    }

    void run(QTextStream &out)
    {
        // Declared outside the lambdas because the first timing fills it and the second draws it;
        // this keeps preparing and drawing as separate figures.
        PositionedDocument document;
        const double prepareMs = millisecondsOf([&] {
            document =
                preparePayslips(payroll_.session, *data_, PayslipKind::OnePerPage, PrintOptions());
        });
        const QString pdf = QDir(payroll_.folder()).filePath(QStringLiteral("payslips.pdf"));
        const double pdfMs = millisecondsOf([&] { writePositionedPdf(document, pdf); });
        // The file size is read after the PDF is written and counts a megabyte as 1,000,000 bytes.
        // The total adds both timings and turns milliseconds into seconds: 1500 ms and 500 ms
        // print as 2.0 s.
        out << QStringLiteral("one payslip per page for %1 employees: prepare %2 ms, PDF %3 ms "
                              "(%4 pages, %5 MB), total %6 s\n")
                   .arg(rows_)
                   .arg(prepareMs, 0, 'f', 1)
                   .arg(pdfMs, 0, 'f', 1)
                   .arg(document.pageCount())
                   .arg(double(QFileInfo(pdf).size()) / 1e6, 0, 'f', 1)
                   .arg((prepareMs + pdfMs) / 1000, 0, 'f', 1);
        out.flush();
    }

private:
    QString qualified(const char *table) const { return payroll_.qualified(table); }

    // Inserts one company row, the accounts, and then a pay-sheet row and an employee row for each
    // number from 1 to rows_. One transaction spans all of it, since SQLite would otherwise commit
    // every insert by itself, which is far slower for thousands of rows.
    void fill()
    {
        sqlite3 *db = payroll_.db();
        Transaction transaction(payroll_.databases);
        Raw(db, QStringLiteral("INSERT INTO %1 (\"FirmaNaam\", \"Afronding\", \"Periode\", "
                               "\"BWspan\", \"EWspan\", \"BKlok\", \"EKlok\", \"Adreslyn1\", "
                               "\"Telefoon\") VALUES ('Bench Boerdery', '01c', 1, 'A', 'z', 1, "
                               "32767, 'Hoofstraat 1', '021 555 0101')")
                    .arg(qualified("FIRMA")))
            .run();
        Raw account(db, QStringLiteral("INSERT INTO %1 (\"No\", \"Beskrywing\", \"Natura\") "
                                       "VALUES (?, 'Account', ?)")
                            .arg(qualified("REKENING")));
        for (int number = 1; number <= AccountCount; ++number) {
            sqlite3_bind_int(*account, 1, number);
            // Account 7 alone gets Natura 0; the others get 1.
            sqlite3_bind_int(*account, 2, number == 7 ? 0 : 1);
            account.run();
        }
        // Only the number and name are bound. The pay lines, deduction and balance are literals,
        // so every payslip carries the same amounts and the work grows with the employee count
        // alone.
        Raw row(db, QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Naam\", \"Werkspan\", "
                                   "\"Betaalmetode\", \"Betaal\", \"Beskr1\", \"Hoev1\", "
                                   "\"Tarief1\", \"Beskr2\", \"Hoev2\", \"Tarief2\", "
                                   "\"ABeskr1\", \"Bedrag1\", \"Bal9\") VALUES (?, ?, 'Boord', "
                                   "'Bankoorplasing', 'Betaal', 'Normal time', 21.5, 3500000, "
                                   "'Overtime', 4.25, 525000, 'PAYE', 1200000, 45000000)")
                        .arg(qualified("BSTAAT")));
        Raw employee(db, QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Van & voorletters\", "
                                        "\"ID nommer\", \"Posbenaming\") VALUES (?, ?, ?, "
                                        "'Plukker')")
                             .arg(qualified("AANSTEL")));
        for (int number = 1; number <= rows_; ++number) {
            const QByteArray name = QStringLiteral("Werker %1").arg(number).toUtf8();
            // Pads the number to seven digits after a fixed six, so employee 42 gets
            // 8001010000042. The result stays 13 digits long and unique up to 9,999,999 employees.
            const QByteArray id =
                QStringLiteral("800101%1").arg(number, 7, 10, QLatin1Char('0')).toUtf8();
            sqlite3_bind_int(*row, 1, number);
            // SQLITE_TRANSIENT makes SQLite take its own copy, as the byte array dies at the end
            // of each pass while the statement lives on. The length of -1 means to read up to the
            // terminating zero.
            sqlite3_bind_text(*row, 2, name.constData(), -1, SQLITE_TRANSIENT);
            row.run();
            // The same number and name go into both tables, so each pay-sheet row has exactly one
            // employee with its Nommer.
            sqlite3_bind_int(*employee, 1, number);
            sqlite3_bind_text(*employee, 2, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(*employee, 3, id.constData(), -1, SQLITE_TRANSIENT);
            employee.run();
        }
        transaction.commit();
    }

    int rows_;
    bench::BenchPayroll payroll_;
    DataModule *data_ = nullptr;
};

} // namespace

int main(int argc, char **argv)
{
    // The PDF is drawn without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt chooses its platform plugin when the QGuiApplication is constructed, so the variable has
    // to be set before this call. A platform already set in the environment is kept.
    return bench::runSizes<Bench, QGuiApplication>(argc, argv, {10000}, "bench_payslips [N...]");
}
