// Times the certificate processing of "Verwerk betaal geskiedenis" (the
// service check and the two certificate passes of CertificateProcessing::run)
// on a monthly payroll with a year of payment history, beside raw SQLite
// doing the same row work in one transaction per pass (statements prepared
// once): the history summed by employee and code, each pay-sheet employee's
// service rows and master row read, his old lines deleted, his master fields
// written and his new lines inserted, and the pay sheet walked for employees
// left without lines.  Both sides work the amounts out with the same
// certificateAmounts().
//
//   bench_certificates [N...]     (default 10000 employees)
#include "platform/db/transaction.h"
#include "returns/journal/certificate_amounts.h"
#include "returns/journal/certificate_processing.h"
#include "returns/journal/tax_period.h"
#include "returns/sars/certificate_periods.h"
#include "bench_support.h"
#include "installed_bench.h"

#include <QDate>
#include <QTextStream>
#include <map>

using namespace velder;
using bench::qualifiedTable;
using bench::Raw;

namespace {

const QDate FirstDay(2026, 3, 1);
const QDate LastDay(2027, 2, 28);
const QString ReconPeriod = QStringLiteral("202702");

// Each month's history of an employee: account, code, debit, credit (cents).
const struct {
    int account;
    const char *code;
    qint64 debit;
    qint64 credit;
} MonthRows[] = {
    {1, "3601", 0, 1500000}, {2, "3605", 0, 75000},  {3, "3701", 0, 40000},
    {11, "4102", 210000, 0}, {12, "4141", 15000, 0}, {13, "4142", 15000, 0},
};
const char *const Codes[] = {"3601", "3605", "3696", "3699", "3701", "4102",
                             "4141", "4142", "4149", "4497", "4582"};

class Bench : bench::InstalledBench {
public:
    explicit Bench(int employees) : employees_(employees)
    {
        session_.Stelsel = QStringLiteral("Bench_IRP5FEB");
        fill();
        openDataModule();
    }

    void run(QTextStream &out)
    {
        out << "\n" << employees_ << " employees, " << employees_ * 12 * std::size(MonthRows)
            << " history rows\n";
        bench::printHeader(out);
        ReturnState returnState;
        bench::report(
            out, QStringLiteral("process the certificates"),
            [&] { CertificateProcessing(session_, *data_, returnState).run(ReconPeriod); },
            [this] {
                checkServiceRaw();
                passRaw();
                passRaw();
            });
    }

private:
    QString payroll(const char *table) const { return qualified(QString::fromLatin1(table)); }

    void fill()
    {
        Transaction transaction(databases_);
        exec(QStringLiteral("INSERT INTO %1 (FirmaNaam, BetaalPeriode, Belastingjaar) VALUES "
                            "('Bank', 'Maandeliks', 2027)")
                 .arg(payroll("FIRMA")));
        exec(QStringLiteral("INSERT INTO %1 (FindatumEerste, FindatumLaaste) VALUES ('%2', '%3')")
                 .arg(payroll("Skepper"), FirstDay.toString(Qt::ISODate),
                      LastDay.toString(Qt::ISODate)));
        Raw code(db(), QStringLiteral("INSERT INTO %1 (Kode, Grp, Beskrywing) VALUES (?, ?, ?)")
                           .arg(qualifiedTable(QStringLiteral("main"), QStringLiteral("Kodes"))));
        for (const char *text : Codes) {
            sqlite3_bind_text(*code, 1, text, -1, SQLITE_STATIC);
            sqlite3_bind_int(*code, 2, text[0] == '3' ? 1 : 4);
            sqlite3_bind_text(*code, 3, text, -1, SQLITE_STATIC);
            code.run();
        }
        Raw master(db(), QStringLiteral("INSERT INTO %1 (Nommer, \"Van & voorletters\", "
                                        "Geboortedatum, RedeKode) VALUES (?, ?, ?, "
                                        "'00 - Nie van toepassing')")
                             .arg(payroll("AANSTEL")));
        Raw sheet(db(), QStringLiteral("INSERT INTO %1 (Nommer, Naam) VALUES (?, ?)")
                            .arg(payroll("BSTAAT")));
        Raw service(db(), QStringLiteral("INSERT INTO %1 (Nommer, Indiensdatum, Ontslagdatum) "
                                         "VALUES (?, ?, ?)")
                              .arg(payroll("Ontslag")));
        Raw history(db(), QStringLiteral("INSERT INTO %1 (Periode, Klok, Rekening, Kode, Debiet, "
                                         "Krediet) VALUES (?, ?, ?, ?, ?, ?)")
                              .arg(payroll("Trsaksie")));
        for (int number = 1; number <= employees_; ++number) {
            const QByteArray name = QStringLiteral("Werker %1").arg(number).toUtf8();
            const QByteArray born =
                QDate(1952 + number % 55, 1 + number % 12, 1 + number % 28).toString(Qt::ISODate).toUtf8();
            sqlite3_bind_int(*master, 1, number);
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
            if (left)
                sqlite3_bind_text(*service, 3, "2026-09-30", -1, SQLITE_STATIC);
            else
                sqlite3_bind_null(*service, 3);
            service.run();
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
                    sqlite3_bind_int64(*history, 5, row.debit * Money::UnitsPerCent);
                    sqlite3_bind_int64(*history, 6, row.credit * Money::UnitsPerCent);
                    history.run();
                }
        }
        transaction.commit();
    }

    // The service check: every pay-sheet employee's master row and service rows.
    void checkServiceRaw()
    {
        Raw sheet(db(), QStringLiteral("SELECT Nommer FROM %1 ORDER BY Nommer").arg(payroll("BSTAAT")));
        Raw master(db(), QStringLiteral("SELECT * FROM %1 WHERE Nommer = ?").arg(payroll("AANSTEL")));
        Raw service(db(), QStringLiteral("SELECT Indiensdatum, Ontslagdatum FROM %1 WHERE Nommer "
                                         "= ? ORDER BY Nommer, rowid")
                              .arg(payroll("Ontslag")));
        while (sheet.step()) {
            sqlite3_bind_int(*master, 1, sqlite3_column_int(*sheet, 0));
            while (master.step())
                sink_ += master.readRow();
            sqlite3_reset(*master);
            sqlite3_bind_int(*service, 1, sqlite3_column_int(*sheet, 0));
            while (service.step())
                sink_ += service.readRow();
            sqlite3_reset(*service);
        }
    }

    void passRaw()
    {
        Transaction transaction(databases_);
        std::map<int, std::map<int, Money>> history;
        Raw summed(db(), QStringLiteral("SELECT Klok, Kode, Rekening > 10, SUM(Krediet), "
                                        "SUM(Debiet) FROM %1 GROUP BY Klok, Kode, Rekening > 10")
                             .arg(payroll("Trsaksie")));
        while (summed.step()) {
            Money amount = summed.money(3) - summed.money(4);
            if (sqlite3_column_int(*summed, 2) != 0)
                amount = -amount;
            history[sqlite3_column_int(*summed, 0)][summed.text(1).toInt()] += amount;
        }
        std::map<int, std::pair<int, QByteArray>> codes;
        Raw kodes(db(), QStringLiteral("SELECT Kode, Grp, Beskrywing FROM %1")
                            .arg(qualifiedTable(QStringLiteral("main"), QStringLiteral("Kodes"))));
        while (kodes.step())
            codes[kodes.text(0).toInt()] = {sqlite3_column_int(*kodes, 1), kodes.text(2).toUtf8()};

        Raw sheet(db(), QStringLiteral("SELECT Nommer FROM %1 ORDER BY Nommer").arg(payroll("BSTAAT")));
        Raw dropLines(db(), QStringLiteral("DELETE FROM %1 WHERE Nommer = ?").arg(payroll("Tax")));
        Raw service(db(), QStringLiteral("SELECT Indiensdatum, Ontslagdatum FROM %1 WHERE Nommer "
                                         "= ? ORDER BY Nommer, rowid")
                              .arg(payroll("Ontslag")));
        Raw master(db(), QStringLiteral("SELECT rowid, * FROM %1 WHERE Nommer = ?").arg(payroll("AANSTEL")));
        Raw store(db(), QStringLiteral("UPDATE %1 SET Betaalpergewerk = ?, RedeKode = ?, "
                                       "Certificate = ?, ETI = ? WHERE rowid = ?")
                            .arg(payroll("AANSTEL")));
        Raw line(db(), QStringLiteral("INSERT INTO %1 (Nommer, Grp, Kode, Bedrag, IndKlaring, "
                                      "Beskrywing) VALUES (?, ?, ?, ?, '', ?)")
                           .arg(payroll("Tax")));
        const int periodDays = int(FirstDay.daysTo(LastDay)) + 1;
        while (sheet.step()) {
            const int number = sqlite3_column_int(*sheet, 0);
            sqlite3_bind_int(*dropLines, 1, number);
            dropLines.run();
            int days = 0;
            sqlite3_bind_int(*service, 1, number);
            while (service.step())
                days += serviceDaysInPeriod(QDate::fromString(service.text(0), Qt::ISODate),
                                            QDate::fromString(service.text(1), Qt::ISODate),
                                            FirstDay, LastDay);
            sqlite3_reset(*service);
            CertificateFigures figures;
            figures.taxYear = 2027;
            figures.reconPeriod = ReconPeriod;
            figures.periodsWorked = double(days) / periodDays * 12;
            figures.periodsPerYear = 12;
            const CertificateAmounts amounts = certificateAmounts(history[number], figures);
            sqlite3_bind_int(*master, 1, number);
            if (master.step()) {
                const qint64 rowid = sqlite3_column_int64(*master, 0);
                sink_ += master.readRow();
                sqlite3_reset(*master);
                sqlite3_bind_double(*store, 1, figures.periodsWorked);
                sqlite3_bind_text(*store, 2, "00 - Nie van toepassing", -1, SQLITE_STATIC);
                sqlite3_bind_text(*store, 3, amounts.employeesTax ? "IRP5" : "IT3(a)", -1,
                                  SQLITE_STATIC);
                sqlite3_bind_text(*store, 4, amounts.eti ? "Y" : "N", -1, SQLITE_STATIC);
                sqlite3_bind_int64(*store, 5, rowid);
                store.run();
            }
            sqlite3_reset(*master);
            for (const auto &[code, amount] : amounts.lines) {
                const auto known = codes.find(code);
                if (known == codes.end())
                    continue;
                const QByteArray text = QByteArray::number(code);
                sqlite3_bind_int(*line, 1, number);
                sqlite3_bind_int(*line, 2, known->second.first);
                sqlite3_bind_text(*line, 3, text.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int64(*line, 4, amount.units());
                sqlite3_bind_text(*line, 5, known->second.second.constData(), -1, SQLITE_STATIC);
                line.run();
            }
        }
        Raw walk(db(), QStringLiteral("SELECT rowid, Nommer FROM %1 ORDER BY Nommer").arg(payroll("BSTAAT")));
        Raw count(db(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Nommer = ?").arg(payroll("Tax")));
        Raw drop(db(), QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(payroll("BSTAAT")));
        while (walk.step()) {
            sqlite3_bind_int(*count, 1, sqlite3_column_int(*walk, 1));
            count.step();
            const bool none = sqlite3_column_int(*count, 0) == 0;
            sqlite3_reset(*count);
            if (none) {
                sqlite3_bind_int64(*drop, 1, sqlite3_column_int64(*walk, 0));
                drop.run();
            }
        }
        transaction.commit();
    }

    int employees_;
    qint64 sink_ = 0;
};

} // namespace

int main(int argc, char **argv)
{
    return bench::runSizes<Bench>(argc, argv, {10000},
                                  "bench_certificates [employees 1..32767 ...]");
}
