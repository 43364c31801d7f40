// Times the certificate processing of "Verwerk betaal geskiedenis" (the
// service check and the two certificate passes of CertificateProcessing::run)
// on a monthly payroll with a year of payment history, beside raw SQLite
// doing the same row work in one transaction per pass (statements prepared
// once): the company's year and frequency and the tax period read, the history
// summed by employee and code, each pay-sheet employee's number and name, his
// service rows and the master columns the pass uses (birth date for his age,
// reason code, certificate) read, his old lines deleted, his master fields
// written and his new lines inserted with their next numbers (and the numbers'
// mark), and the pay sheet walked for employees left without lines.  Both
// sides work the amounts out with the same certificateAmounts() and
// certificateType(), and start from the same rows: the raw side's rows are
// those the program left, or the benchmark stops.
//
//   bench_certificates [N...]     (default 10000 employees)
#include "bench_support.h"
#include "data/recordrules/employee_rules.h"
#include "installed_bench.h"
#include "platform/db/transactions/transaction.h"
#include "returns/certificates/certificate_amounts.h"
#include "returns/certificates/certificate_processing.h"
#include "returns/journal/tax_period.h"
#include "returns/sars/certificate_periods.h"
#include "same_rows.h"

#include <QDate>
#include <QTextStream>
#include <map>

using namespace velder;
using bench::qualifiedTable;
using bench::Raw;

namespace {

// The tax year every row is made for: 365 days counting both ends. Its first year plus one is
// 2027, which is also the Belastingjaar that fill() stores, so the age and the figures refer to
// the same year; change the dates, that year and the reconciliation period together.
const QDate FirstDay(2026, 3, 1);
const QDate LastDay(2027, 2, 28);
const QString ReconPeriod = QStringLiteral("202702");

// Each month's history of an employee: account, code, debit, credit (cents).
const struct {
    // Accounts above 10 hold debits that count as positive amounts: passRaw() turns the sign of
    // their credit less debit. An account number moved across 10 therefore flips its amount.
    int account;
    const char *code;
    qint64 debit;
    qint64 credit;
} MonthRows[] = {
    {1, "3601", 0, 1500000}, {2, "3605", 0, 75000},  {3, "3701", 0, 40000},
    {11, "4102", 210000, 0}, {12, "4141", 15000, 0}, {13, "4142", 15000, 0},
};
// The code table fill() writes. It holds more codes than the history uses, because the lines
// worked out may carry others, and a line whose code is missing here is not stored by passRaw().
const char *const Codes[] = {"3601", "3605", "3696", "3699", "3701", "4102",
                             "4141", "4142", "4149", "4497", "4582"};

class Bench : bench::InstalledBench {
public:
    // The order matters: the rows must be stored before the masters are copied, and the copy must
    // exist before the data module opens, because startAgain() restores from it.
    explicit Bench(int employees) : employees_(employees)
    {
        session_.payrollName = QStringLiteral("Bench_IRP5FEB");
        fill();
        // Kept before the data module prepares anything (see bench::keepRows).
        bench::keepRows(db(), {mastersKept().table, mastersKept().columns,
                               QStringLiteral("bench_masters_before")});
        openDataModule();
    }

    // The program goes first and its rows are copied aside; then the tables are put back and the
    // raw side does the work. Only the two runs are timed, so copying, restoring and comparing
    // cost neither side anything.
    void run(QTextStream &out)
    {
        // Twelve months of six rows each, so 10000 employees have 720000 history rows.
        out << "\n"
            << employees_ << " employees, " << employees_ * 12 * std::size(MonthRows)
            << " history rows\n";
        bench::printHeader(out);
        ReturnState returnState;
        // Everything either side may change. The pay sheet is among them because a pass deletes
        // employees left without lines, and the lines are compared with their numbers, so the raw
        // side must number them exactly as the program does.
        const QList<bench::KeptColumns> written{
            mastersKept(),
            {payroll("Tax"),
             QStringLiteral("Nr, Nommer, Grp, Kode, Bedrag, IndKlaring, Beskrywing"),
             QStringLiteral("bench_lines")},
            {payroll("BSTAAT"), QStringLiteral("rowid, Nommer"), QStringLiteral("bench_sheet")},
            {payroll("AutoIncMark"), QStringLiteral("TableName, FieldName, Mark"),
             QStringLiteral("bench_marks")}};
        const double logicMs = bench::millisecondsOf(
            [&] { CertificateProcessing(session_, *data_, returnState).run(ReconPeriod); });
        // Must come before startAgain(), which deletes the program's lines and their mark.
        for (const bench::KeptColumns &rows : written)
            bench::keepRows(db(), rows);
        startAgain();
        // The second pass is not a plain repeat: it reads the reason codes and certificates the
        // first one stored, replaces its lines and numbers the new ones above its mark.
        const double rawMs = bench::millisecondsOf([this] {
            checkServiceRaw();
            passRaw();
            passRaw();
        });
        // Printed before the comparison, so the times are shown even when the rows turn out to
        // differ.
        bench::printStep(out, QStringLiteral("process the certificates"), logicMs, rawMs);
        for (const bench::KeptColumns &rows : written)
            bench::requireRowsKept(db(), rows);
    }

private:
    QString payroll(const char *table) const { return qualified(QString::fromLatin1(table)); }

    // The master columns the passes write.
    bench::KeptColumns mastersKept() const
    {
        // Shared by the copy taken before the run and the one taken after it; the constructor only
        // swaps the name. A column added here must be added to the UPDATE in startAgain() too, or
        // the raw side would start from the program's value.
        return {payroll("AANSTEL"),
                QStringLiteral("rowid, RedeKode, Certificate, Betaalpergewerk, ETI"),
                QStringLiteral("bench_masters")};
    }

    void fill()
    {
        // One transaction for the whole payroll, since a commit for each of the many inserts would
        // dominate the time to set up.
        Transaction transaction(databases_);
        exec(QStringLiteral("INSERT INTO %1 (FirmaNaam, BetaalPeriode, Belastingjaar) VALUES "
                            "('Bank', 'Maandeliks', 2027)")
                 .arg(payroll("FIRMA")));
        exec(QStringLiteral("INSERT INTO %1 (FindatumEerste, FindatumLaaste) VALUES ('%2', '%3')")
                 .arg(payroll("Skepper"), FirstDay.toString(Qt::ISODate),
                      LastDay.toString(Qt::ISODate)));
        // The codes live in the connection's main database, not in the attached payroll, hence the
        // other schema name.
        Raw code(db(), QStringLiteral("INSERT INTO %1 (Kode, Grp, Beskrywing) VALUES (?, ?, ?)")
                           .arg(qualifiedTable(QStringLiteral("main"), QStringLiteral("Kodes"))));
        for (const char *text : Codes) {
            sqlite3_bind_text(*code, 1, text, -1, SQLITE_STATIC);
            // The group follows the first digit: 3601 goes to group 1, 4102 to group 4.
            sqlite3_bind_int(*code, 2, text[0] == '3' ? 1 : 4);
            sqlite3_bind_text(*code, 3, text, -1, SQLITE_STATIC);
            code.run();
        }
        Raw master(db(), QStringLiteral("INSERT INTO %1 (Nommer, \"Van & voorletters\", "
                                        "Geboortedatum, RedeKode) VALUES (?, ?, ?, "
                                        "'00 - Nie van toepassing')")
                             .arg(payroll("AANSTEL")));
        Raw sheet(
            db(),
            QStringLiteral("INSERT INTO %1 (Nommer, Naam) VALUES (?, ?)").arg(payroll("BSTAAT")));
        Raw service(db(), QStringLiteral("INSERT INTO %1 (Nommer, Indiensdatum, Ontslagdatum) "
                                         "VALUES (?, ?, ?)")
                              .arg(payroll("Ontslag")));
        Raw history(db(), QStringLiteral("INSERT INTO %1 (Periode, Klok, Rekening, Kode, Debiet, "
                                         "Krediet) VALUES (?, ?, ?, ?, ?, ?)")
                              .arg(payroll("Trsaksie")));
        for (int number = 1; number <= employees_; ++number) {
            const QByteArray name = QStringLiteral("Werker %1").arg(number).toUtf8();
            // Spreads birth dates over 1952 to 2006 so that the ages differ. Days stop at 28, so
            // each date exists in any month: number 10 is born on 1962-11-11.
            const QByteArray born = QDate(1952 + number % 55, 1 + number % 12, 1 + number % 28)
                                        .toString(Qt::ISODate)
                                        .toUtf8();
            sqlite3_bind_int(*master, 1, number);
            // Copied by SQLite, because the bytes end with this turn of the loop while the binding
            // outlives run(), which resets the statement but does not clear it.
            sqlite3_bind_text(*master, 2, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(*master, 3, born.constData(), -1, SQLITE_TRANSIENT);
            master.run();
            sqlite3_bind_int(*sheet, 1, number);
            sqlite3_bind_text(*sheet, 2, name.constData(), -1, SQLITE_TRANSIENT);
            sheet.run();
            // one in ten left during the year, and one in twenty came back
            const bool left = number % 10 == 0;
            sqlite3_bind_int(*service, 1, number);
            sqlite3_bind_text(*service, 2, "2015-01-01", -1, SQLITE_STATIC);
            // Both branches must bind: the value of the previous employee stays bound, so without
            // the null a leaver's date would pass to the next one.
            if (left)
                sqlite3_bind_text(*service, 3, "2026-09-30", -1, SQLITE_STATIC);
            else
                sqlite3_bind_null(*service, 3);
            service.run();
            // Every multiple of 20 is also one of 10, so this second service always follows one
            // that ended: number 20 leaves on 2026-09-30 and returns on 2026-12-01, number 10 only
            // leaves.
            if (number % 20 == 0) {
                sqlite3_bind_int(*service, 1, number);
                sqlite3_bind_text(*service, 2, "2026-12-01", -1, SQLITE_STATIC);
                sqlite3_bind_null(*service, 3);
                service.run();
            }
            for (int period = 1; period <= 12; ++period)
                for (const auto &row : MonthRows) {
                    sqlite3_bind_int(*history, 1, period);
                    sqlite3_bind_int(*history, 2, number);
                    sqlite3_bind_int(*history, 3, row.account);
                    sqlite3_bind_text(*history, 4, row.code, -1, SQLITE_STATIC);
                    // The table above is in cents, the column in the units Money stores.
                    sqlite3_bind_int64(*history, 5, row.debit * Money::UnitsPerCent);
                    sqlite3_bind_int64(*history, 6, row.credit * Money::UnitsPerCent);
                    history.run();
                }
        }
        transaction.commit();
    }

    // The rows as they stood before the program's run: no lines, no mark of
    // their numbers, the masters' certificate fields as they were.
    void startAgain()
    {
        Transaction transaction(databases_);
        exec(QStringLiteral("DELETE FROM %1").arg(payroll("Tax")));
        // With the lines gone as well, firstLineNumber() gives 1 again. A mark left behind would
        // push the raw side's numbers above the program's and the comparison would fail.
        exec(QStringLiteral("DELETE FROM %1 WHERE TableName = 'Tax'").arg(payroll("AutoIncMark")));
        // Rows are paired by rowid, which the copy keeps as a column of its own.
        exec(QStringLiteral("UPDATE %1 SET (RedeKode, Certificate, Betaalpergewerk, ETI) = (SELECT "
                            "RedeKode, Certificate, Betaalpergewerk, ETI FROM "
                            "temp.bench_masters_before AS b WHERE b.rowid = %1.rowid)")
                 .arg(payroll("AANSTEL")));
        transaction.commit();
    }

    // The service check: every pay-sheet employee's master found and his
    // service rows read.
    void checkServiceRaw()
    {
        Raw sheet(db(),
                  QStringLiteral("SELECT Nommer FROM %1 ORDER BY Nommer").arg(payroll("BSTAAT")));
        Raw master(db(),
                   QStringLiteral("SELECT rowid FROM %1 WHERE Nommer = ?").arg(payroll("AANSTEL")));
        Raw service(db(), QStringLiteral("SELECT Indiensdatum, Ontslagdatum FROM %1 WHERE Nommer "
                                         "= ? ORDER BY Nommer, rowid")
                              .arg(payroll("Ontslag")));
        while (sheet.step()) {
            sqlite3_bind_int(*master, 1, sqlite3_column_int(*sheet, 0));
            const bool found = master.step();
            // The answer is taken first, since only it is needed; the reset lets the next employee
            // be bound.
            sqlite3_reset(*master);
            if (!found)
                continue;
            // An employee without a master is passed over before his service is read.
            sqlite3_bind_int(*service, 1, sqlite3_column_int(*sheet, 0));
            while (service.step())
                sink_ += service.readRow();
            sqlite3_reset(*service);
        }
    }

    // One whole pass in one transaction: the settings and history are read into memory, each
    // pay-sheet employee gets his master fields and fresh lines, then employees without any line
    // leave the pay sheet. The number mark is written last, so that lines and mark are committed
    // together.
    void passRaw()
    {
        Transaction transaction(databases_);
        Raw company(
            db(),
            QStringLiteral("SELECT BetaalPeriode, Belastingjaar FROM %1").arg(payroll("FIRMA")));
        Raw creator(db(), QStringLiteral("SELECT FindatumEerste, FindatumLaaste FROM %1")
                              .arg(payroll("Skepper")));
        // Both statements stay on their single row, as their columns are read further down.
        if (!company.step() || !creator.step())
            throw Error(QStringLiteral("No company or creator record"));
        const QDate firstDay = QDate::fromString(creator.text(0), Qt::ISODate);
        const QDate lastDay = QDate::fromString(creator.text(1), Qt::ISODate);
        const int taxYear = sqlite3_column_int(*company, 1);
        const std::optional<double> periodsPerYear =
            certificatePeriodsPerYear(company.text(0), false);
        if (!periodsPerYear)
            throw Error(QStringLiteral("Unknown pay frequency"));
        // Employee number, then code, to the year's amount.
        std::map<int, std::map<int, Money>> history;
        // Grouped also by the side of 10 the account lies on, because the sign differs between the
        // two; a code used on both sides comes back as two rows.
        Raw summed(db(), QStringLiteral("SELECT Klok, Kode, Rekening > 10, SUM(Krediet), "
                                        "SUM(Debiet) FROM %1 GROUP BY Klok, Kode, Rekening > 10")
                             .arg(payroll("Trsaksie")));
        while (summed.step()) {
            Money amount = summed.money(3) - summed.money(4);
            // For 4141 on account 12, twelve debits of 15000 cents give 0 - 180000, turned to
            // 180000. For 3601 on account 1 the 18000000 cents of credits stay as they are.
            if (sqlite3_column_int(*summed, 2) != 0)
                amount = -amount;
            // Added, not assigned, so that the two rows a code may have are joined.
            history[sqlite3_column_int(*summed, 0)][summed.text(1).toInt()] += amount;
        }
        // Code to its group and description. The description is held as UTF-8 because the insert
        // below binds these bytes without copying them, so the map must stay unchanged while lines
        // are written.
        std::map<int, std::pair<int, QByteArray>> codes;
        Raw kodes(db(), QStringLiteral("SELECT Kode, Grp, Beskrywing FROM %1")
                            .arg(qualifiedTable(QStringLiteral("main"), QStringLiteral("Kodes"))));
        while (kodes.step())
            codes[kodes.text(0).toInt()] = {sqlite3_column_int(*kodes, 1), kodes.text(2).toUtf8()};

        Raw sheet(
            db(),
            QStringLiteral("SELECT Nommer, Naam FROM %1 ORDER BY Nommer").arg(payroll("BSTAAT")));
        Raw dropLines(db(), QStringLiteral("DELETE FROM %1 WHERE Nommer = ?").arg(payroll("Tax")));
        Raw service(db(), QStringLiteral("SELECT Indiensdatum, Ontslagdatum FROM %1 WHERE Nommer "
                                         "= ? ORDER BY Nommer, rowid")
                              .arg(payroll("Ontslag")));
        Raw master(db(),
                   QStringLiteral("SELECT rowid, Geboortedatum, RedeKode, Certificate FROM %1 "
                                  "WHERE Nommer = ?")
                       .arg(payroll("AANSTEL")));
        Raw store(db(), QStringLiteral("UPDATE %1 SET Betaalpergewerk = ?, RedeKode = ?, "
                                       "Certificate = ?, ETI = ? WHERE rowid = ?")
                            .arg(payroll("AANSTEL")));
        Raw line(db(), QStringLiteral("INSERT INTO %1 (Nr, Nommer, Grp, Kode, Bedrag, IndKlaring, "
                                      "Beskrywing) VALUES (?, ?, ?, ?, ?, '', ?)")
                           .arg(payroll("Tax")));
        // Read once, before any old line is deleted, and counted on in memory. If the first pass
        // ends at number 500, the second begins at 501 although it deletes those lines.
        qint64 nextNumber = firstLineNumber();
        // daysTo() leaves out one end: 364 from the first day to the last, so 365 days with both
        // counted.
        const int periodDays = int(firstDay.daysTo(lastDay)) + 1;
        while (sheet.step()) {
            const int number = sqlite3_column_int(*sheet, 0);
            sink_ += sqlite3_column_bytes(*sheet, 1);
            // The old lines go first, so that a pass replaces them instead of adding a second set.
            sqlite3_bind_int(*dropLines, 1, number);
            dropLines.run();
            int days = 0;
            sqlite3_bind_int(*service, 1, number);
            // An employee who came back has several service rows, and their days are added up. A
            // service still open has a null leaving date, which arrives here as an invalid QDate.
            while (service.step())
                days += serviceDaysInPeriod(QDate::fromString(service.text(0), Qt::ISODate),
                                            QDate::fromString(service.text(1), Qt::ISODate),
                                            firstDay, lastDay);
            sqlite3_reset(*service);
            sqlite3_bind_int(*master, 1, number);
            // The master's row stays current until the reset further down, because the age, the
            // type and the rowid for the update are all read from it.
            const bool found = master.step();
            CertificateFigures figures;
            figures.taxYear = firstDay.year() + 1;
            figures.reconPeriod = ReconPeriod;
            // The cast keeps the division from being a whole-number one, which would give 0 for
            // anyone short of the full period. All 365 days give exactly the year's number of
            // periods.
            figures.periodsWorked = double(days) / periodDays * *periodsPerYear;
            figures.periodsPerYear = *periodsPerYear;
            figures.age =
                found ? ageForTax(QDate::fromString(master.text(1), Qt::ISODate), taxYear) : 0;
            // An employee without history gets an empty map here, so his amounts are worked out
            // from nothing rather than skipped.
            const CertificateAmounts amounts = certificateAmounts(history[number], figures);
            if (found) {
                // Depends on the reason code and certificate already stored as well as on the tax,
                // which is why the second pass must see what the first one wrote.
                const CertificateType type =
                    certificateType(amounts.employeesTax, {master.text(2), master.text(3)});
                const QByteArray reason = type.reasonCode.toUtf8();
                const QByteArray certificate = type.certificate.toUtf8();
                sqlite3_bind_double(*store, 1, figures.periodsWorked);
                sqlite3_bind_text(*store, 2, reason.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(*store, 3, certificate.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(*store, 4, amounts.eti ? "Y" : "N", -1, SQLITE_STATIC);
                sqlite3_bind_int64(*store, 5, sqlite3_column_int64(*master, 0));
                store.run();
            }
            sqlite3_reset(*master);
            // Done even when no master was found; such an employee is reckoned with age 0 and only
            // his master update is left out.
            for (const auto &[code, amount] : amounts.lines) {
                const auto known = codes.find(code);
                // Skipped before a number is taken, so unknown codes leave no gap in the
                // numbering.
                if (known == codes.end())
                    continue;
                const QByteArray text = QByteArray::number(code);
                sqlite3_bind_int64(*line, 1, nextNumber++);
                sqlite3_bind_int(*line, 2, number);
                sqlite3_bind_int(*line, 3, known->second.first);
                sqlite3_bind_text(*line, 4, text.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int64(*line, 5, amount.units());
                sqlite3_bind_text(*line, 6, known->second.second.constData(), -1, SQLITE_STATIC);
                line.run();
            }
        }
        // Runs only after all lines are in, since it counts them. The rowid is read from the
        // current row and the delete goes by it, so just this pay-sheet row is dropped.
        Raw walk(
            db(),
            QStringLiteral("SELECT rowid, Nommer FROM %1 ORDER BY Nommer").arg(payroll("BSTAAT")));
        Raw count(db(),
                  QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Nommer = ?").arg(payroll("Tax")));
        Raw drop(db(), QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(payroll("BSTAAT")));
        while (walk.step()) {
            sqlite3_bind_int(*count, 1, sqlite3_column_int(*walk, 1));
            count.step();
            // COUNT(*) gives a row even for no lines; its value must be taken before the reset
            // ends that row.
            const bool none = sqlite3_column_int(*count, 0) == 0;
            sqlite3_reset(*count);
            if (none) {
                sqlite3_bind_int64(*drop, 1, sqlite3_column_int64(*walk, 0));
                drop.run();
            }
        }
        // nextNumber is the first number not given, so the last one given is one less. If no line
        // was written on an empty table this is 0.
        markLineNumbers(nextNumber - 1);
        transaction.commit();
    }

    // The lines' next number: above every number stored and every one marked.
    qint64 firstLineNumber()
    {
        // Each part falls back to 0, because SQLite's max() of several values is null as soon as
        // one is. With 40 as the highest number and a mark of 52 the result is 53; with neither it
        // is 1.
        Raw next(db(), QStringLiteral("SELECT max(COALESCE((SELECT MAX(Nr) FROM %1), 0), "
                                      "COALESCE((SELECT Mark FROM %2 WHERE TableName = 'Tax' AND "
                                      "FieldName = 'Nr'), 0)) + 1")
                           .arg(payroll("Tax"), payroll("AutoIncMark")));
        next.step();
        return sqlite3_column_int64(*next, 0);
    }

    void markLineNumbers(qint64 last)
    {
        // Makes the mark or raises it, but never lowers it: a mark of 52 stays 52 when 40 is
        // given. The conflict clause needs the table to be unique on table and field name.
        Raw mark(db(), QStringLiteral("INSERT INTO %1 (TableName, FieldName, Mark) VALUES ('Tax', "
                                      "'Nr', ?) ON CONFLICT (TableName, FieldName) DO UPDATE SET "
                                      "Mark = max(Mark, excluded.Mark)")
                           .arg(payroll("AutoIncMark")));
        sqlite3_bind_int64(*mark, 1, last);
        mark.run();
    }

    int employees_;
    // Gathers what the raw side reads without otherwise using it, so that the reading has a
    // result; its value means nothing and is not printed.
    qint64 sink_ = 0;
};

} // namespace

int main(int argc, char **argv)
{
    // Each size gets a Bench of its own, filled afresh: arguments 100 and 1000 make two runs, no
    // argument one of 10000.
    return bench::runSizes<Bench>(argc, argv, {10000},
                                  "bench_certificates [employees 1..32767 ...]");
}
