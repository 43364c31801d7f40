// Times the SARS e-filing certificate file ("Skep SARS lêer"): every
// pay-sheet employee's record from his master, certificate lines, service
// period and ETI months, the certificate numbers stored on the masters and the
// group copies "Tax1" to "Tax4" rebuilt, beside raw SQLite doing the same rows
// (raw_sars_file.h) from the same starting rows (the copies a former file left
// included): it must leave the rows as the program did and write the same
// file, byte for byte, or the benchmark stops.
//
//   bench_sars_file [N...]     (default 10000 employees)
#include "platform/db/transactions/transaction.h"
#include "returns/journal/tax_period.h"
#include "returns/sars/sars_file_run.h"

#include "bench_payroll.h"
#include "bench_support.h"
#include "raw_sars_file.h"
#include "same_rows.h"

#include <QDir>
#include <QFileInfo>
#include <array>
#include <memory>

using namespace velder;
using bench::Raw;

namespace {

// The certificate lines each employee gets: code, group and amount in units.
const struct {
    const char *code;
    int group;
    qint64 units;
} Lines[] = {{"3601", 1, 1234567800}, {"3605", 1, 50000000}, {"4001", 6, 12000000},
             {"4102", 4, 150000000},  {"4141", 4, 1771200},  {"4142", 4, 1234500}};

const char *const CopyTables[] = {"Tax1", "Tax2", "Tax3", "Tax4"};

// The copy a line of the group goes to.
int copyOfGroup(int group)
{
    return group <= 4 ? 0 : group == 5 ? 1 : group == 6 ? 2 : 3;
}

class Bench {
public:
    explicit Bench(int rows) : rows_(rows), payroll_(Answer::Yes)
    {
        fill();
        data_ = &payroll_.openDataModule();
    }

    void run(QTextStream &out)
    {
        out << "\n" << rows_ << " employees\n";
        bench::printHeader(out);
        ReturnState returnState;
        SarsFileRun sarsFile(payroll_.session, *data_, returnState);
        QList<bench::KeptColumns> written{
            {payroll_.qualified("AANSTEL"), QStringLiteral("rowid, IRP5, Betaalper"),
             QStringLiteral("bench_masters")},
            {payroll_.qualified("AutoIncMark"), QStringLiteral("TableName, FieldName, Mark"),
             QStringLiteral("bench_marks")}};
        for (const char *copy : CopyTables)
            written.append({payroll_.qualified(copy),
                            QStringLiteral("Nr, Nommer, Grp, Kode, Beskrywing, Bedrag, IndKlaring"),
                            QStringLiteral("bench_%1").arg(QLatin1String(copy))});
        const double logicMs = bench::millisecondsOf([&] {
            if (!sarsFile.run({LogicFile, QStringLiteral("202602"), DefaultMinimumWage}))
                throw Error(QStringLiteral("The SARS file was not written"));
        });
        for (const bench::KeptColumns &rows : written)
            bench::keepRows(payroll_.db(), rows);
        // the copies' numbers start again as they did for the program
        Raw(payroll_.db(), QStringLiteral("DELETE FROM %1").arg(payroll_.qualified("AutoIncMark")))
            .run();
        const double rawMs =
            bench::millisecondsOf([this] { sink_ += bench::RawSarsFile(payroll_).run(RawFile); });
        bench::printStep(out, QStringLiteral("write the SARS file"), logicMs, rawMs);
        for (const bench::KeptColumns &rows : written)
            bench::requireRowsKept(payroll_.db(), rows);
        requireSameFile();
        out << QStringLiteral("file sizes: %1 MB, raw %2 MB\n")
                   .arg(megabytes(LogicFile), 0, 'f', 1)
                   .arg(megabytes(RawFile), 0, 'f', 1);
        out.flush();
    }

private:
    static inline const QString LogicFile = QStringLiteral("IRP5.26F");
    static inline const QString RawFile = QStringLiteral("RAW.26F");

    // Raw SQLite wrote the file the program wrote, byte for byte.
    void requireSameFile() const
    {
        QFile logic(QDir(payroll_.folder()).filePath(LogicFile));
        QFile raw(QDir(payroll_.folder()).filePath(RawFile));
        if (!logic.open(QIODevice::ReadOnly) || !raw.open(QIODevice::ReadOnly) ||
            logic.readAll() != raw.readAll())
            throw Error(QStringLiteral("Raw SQLite did not write the program's file"));
    }

    double megabytes(const QString &name) const
    {
        return double(QFileInfo(QDir(payroll_.folder()).filePath(name)).size()) / 1e6;
    }

    void fill()
    {
        sqlite3 *db = payroll_.db();
        Transaction transaction(payroll_.databases);
        Raw(db, QStringLiteral("INSERT INTO %1 (\"FirmaNaam\", \"LBSnommer\", \"SDLRefNo\", "
                               "\"UIFRefNo\", \"Belastingjaar\", \"IRP5NO\", \"BetaalPeriode\", "
                               "\"SIC\", \"Diplomatic\", \"Adreslyn2\", \"Adreslyn4\", "
                               "\"Poskode\", \"Diplomatiek\", \"Position\", \"Fax\") VALUES "
                               "('Bench Boerdery', '7230767891', 'L230767891', 'U230767891', 2026, "
                               "'01000001', 'Maandeliks', '01110', 'N', 'Hoofstraat', 'Pretoria', "
                               "'0157', 'ZA', 'Manager', '0821234567')")
                    .arg(payroll_.qualified("FIRMA")))
            .run();
        Raw(db, QStringLiteral("INSERT INTO %1 (\"Indikator\", \"Kontakpersoon\", \"Telefoon\", "
                               "\"FindatumEerste\", \"FindatumLaaste\") VALUES ('TEST', 'Jan', "
                               "'0123456789', '2025-03-01', '2026-02-28')")
                    .arg(payroll_.qualified("Skepper")))
            .run();
        // The tax year's twelve months, posted: the file is of the periods the payroll holds.
        Raw period(db, QStringLiteral("INSERT INTO %1 (\"Periodenr\", \"Begindatum\", "
                                      "\"Einddatum\", \"Opdateer\") VALUES (?, ?, ?, 'JA')")
                           .arg(payroll_.qualified("PERIODES")));
        const QDate firstDay(2025, 3, 1);
        for (int month = 0; month < 12; ++month) {
            const QByteArray begin = firstDay.addMonths(month).toString(Qt::ISODate).toUtf8();
            const QByteArray end =
                firstDay.addMonths(month + 1).addDays(-1).toString(Qt::ISODate).toUtf8();
            sqlite3_bind_int(*period, 1, month + 1);
            sqlite3_bind_text(*period, 2, begin.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(*period, 3, end.constData(), -1, SQLITE_TRANSIENT);
            period.run();
        }
        Raw row(db, QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Naam\") VALUES (?, ?)")
                        .arg(payroll_.qualified("BSTAAT")));
        // Every field a certificate needs, so that the whole file is written.
        Raw employee(db, QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Van & voorletters\", "
                                        "\"Handelsnaam\", \"AardPersoon\", \"Certificate\", "
                                        "\"ETI\", \"ID nommer\", \"Geboortedatum\", "
                                        "\"Belasting nr\", \"Betaalpergewerk\", \"AccountType\", "
                                        "\"HolderRelation\", \"Postal3218\", \"Volle voorname\", "
                                        "\"Voorletters\", \"SIC\", \"Werktel\", \"BusStreet\", "
                                        "\"BusSuburb\", \"BusPostal\", \"CountryCode\", "
                                        "\"ResStreet\", \"ResSuburb\", \"ResPostal\", "
                                        "\"CCodeRes\", \"PostalisCO\", \"Bankrekeningnr\", "
                                        "\"Taknommer\", \"Bank\", \"Branchname\", "
                                        "\"AccountHolder\") VALUES (?, ?, ?, 'A - Individual', "
                                        "'IRP5', ?, '8001015009087', '1980-01-01', 1339050, 12, "
                                        "1, 1, '1', 'Jan', 'J', '01110', '0123456789', 'Hoof', "
                                        "'Centurion', '0157', 'ZA', 'Kerk', 'Lyttelton', '0157', "
                                        "'ZA', 'N', '62001234567', '250655', 'FNB', 'Centurion', "
                                        "'J Werker')")
                             .arg(payroll_.qualified("AANSTEL")));
        Raw service(db, QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Indiensdatum\") VALUES "
                                       "(?, '2020-01-01')")
                            .arg(payroll_.qualified("Ontslag")));
        Raw line(db, QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Grp\", \"Kode\", \"Bedrag\") "
                                    "VALUES (?, ?, ?, ?)")
                         .arg(payroll_.qualified("Tax")));
        // The group copies a former file left, which both sides empty first.
        std::array<std::unique_ptr<Raw>, 4> formerCopies;
        for (int copy = 0; copy < 4; ++copy)
            formerCopies[copy] = std::make_unique<Raw>(
                db, QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Grp\", \"Kode\", "
                                   "\"Bedrag\") VALUES (?, ?, ?, ?)")
                        .arg(payroll_.qualified(CopyTables[copy])));
        Raw eti(db, QStringLiteral("INSERT INTO %1 (\"No\", \"Month\", \"PerEndDate\", "
                                   "\"StartDate\", \"DisQ\", \"ETI\", \"MNo\", \"Hrs\", "
                                   "\"Gross\", \"Minimum\") VALUES (?, ?, ?, '2024-01-01', 0, "
                                   "10000000, ?, 172, 40000000, 20000000)")
                        .arg(payroll_.qualified("ETIReport")));
        for (int number = 1; number <= rows_; ++number) {
            const QByteArray name = QStringLiteral("Werker %1").arg(number).toUtf8();
            const bool withEti = number % 10 == 0; // every tenth a young employee with ETI
            sqlite3_bind_int(*row, 1, number);
            sqlite3_bind_text(*row, 2, name.constData(), -1, SQLITE_TRANSIENT);
            row.run();
            sqlite3_bind_int(*employee, 1, number);
            sqlite3_bind_text(*employee, 2, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(*employee, 3, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(*employee, 4, withEti ? "Y" : "N", -1, SQLITE_STATIC);
            employee.run();
            sqlite3_bind_int(*service, 1, number);
            service.run();
            for (const auto &entry : Lines) {
                sqlite3_bind_int(*line, 1, number);
                sqlite3_bind_int(*line, 2, entry.group);
                sqlite3_bind_text(*line, 3, entry.code, -1, SQLITE_STATIC);
                sqlite3_bind_int64(*line, 4, entry.units);
                line.run();
                Raw &former = *formerCopies[copyOfGroup(entry.group)];
                sqlite3_bind_int(*former, 1, number);
                sqlite3_bind_int(*former, 2, entry.group);
                sqlite3_bind_text(*former, 3, entry.code, -1, SQLITE_STATIC);
                sqlite3_bind_int64(*former, 4, entry.units);
                former.run();
            }
            for (int month = 1; withEti && month <= 12; ++month) {
                const QByteArray end =
                    QDate(month >= 3 ? 2025 : 2026, month, 28).toString(Qt::ISODate).toUtf8();
                sqlite3_bind_int(*eti, 1, number);
                sqlite3_bind_int(*eti, 2, month);
                sqlite3_bind_text(*eti, 3, end.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(*eti, 4, month);
                eti.run();
            }
        }
        transaction.commit();
    }

    int rows_;
    bench::BenchPayroll payroll_;
    DataModule *data_ = nullptr;
    qint64 sink_ = 0;
};

} // namespace

int main(int argc, char **argv)
{
    return bench::runSizes<Bench>(argc, argv, {10000}, "bench_sars_file [N...]");
}
