// Times the SARS e-filing certificate file ("Skep SARS lêer"): every
// pay-sheet employee's record from his master, certificate lines, service
// period and ETI months, the certificate numbers stored on the masters and the
// group copies "Tax1" to "Tax4" rebuilt, beside raw SQLite doing the same rows
// in one transaction (statements prepared once): the same rows read, one
// record per employee made whole from the columns the record's fields name,
// the file written whole, and the same master and group-copy writes.
//
//   bench_sars_file [N...]     (default 10000 employees)
#include "platform/db/transaction.h"
#include "returns/journal/tax_period.h"
#include "returns/sars/certificate_rows.h"
#include "returns/sars/sars_file_run.h"

#include "bench_payroll.h"
#include "bench_support.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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
        bench::report(
            out, QStringLiteral("write the SARS file"),
            [&] {
                if (!sarsFile.run({LogicFile, QStringLiteral("202602"), DefaultMinimumWage}))
                    throw Error(QStringLiteral("The SARS file was not written"));
            },
            [this] { writeRaw(); });
        out << QStringLiteral("file sizes: %1 MB, raw %2 MB\n")
                   .arg(megabytes(LogicFile), 0, 'f', 1)
                   .arg(megabytes(RawFile), 0, 'f', 1);
        out.flush();
    }

private:
    static inline const QString LogicFile = QStringLiteral("IRP5.26F");
    static inline const QString RawFile = QStringLiteral("RAW.26F");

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
                               "\"SIC\", \"Diplomatic\", \"Adreslyn2\", \"Poskode\", "
                               "\"Diplomatiek\") VALUES ('Bench Boerdery', 7230767891, "
                               "'L230767891', 'U230767891', 2026, '01000001', 'Maandeliks', "
                               "'01110', 'N', 'Hoofstraat', '0157', 'ZA')")
                    .arg(payroll_.qualified("FIRMA")))
            .run();
        Raw(db, QStringLiteral("INSERT INTO %1 (\"Indikator\", \"Kontakpersoon\", \"Telefoon\", "
                               "\"FindatumEerste\", \"FindatumLaaste\") VALUES ('TEST', 'Jan', "
                               "'0123456789', '2025-03-01', '2026-02-28')")
                    .arg(payroll_.qualified("Skepper")))
            .run();
        Raw row(db, QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Naam\") VALUES (?, ?)")
                        .arg(payroll_.qualified("BSTAAT")));
        Raw employee(db, QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Van & voorletters\", "
                                        "\"Handelsnaam\", \"AardPersoon\", \"Certificate\", "
                                        "\"ETI\", \"ID nommer\", \"Geboortedatum\", "
                                        "\"Belasting nr\", \"Betaalpergewerk\", \"AccountType\", "
                                        "\"HolderRelation\", \"Postal3218\") VALUES (?, ?, ?, "
                                        "'A - Individual', 'IRP5', ?, '8001015009087', "
                                        "'1980-01-01', 1339050, 12, 1, 1, '1')")
                             .arg(payroll_.qualified("AANSTEL")));
        Raw service(db, QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Indiensdatum\") VALUES "
                                       "(?, '2020-01-01')")
                            .arg(payroll_.qualified("Ontslag")));
        Raw line(db, QStringLiteral("INSERT INTO %1 (\"Nommer\", \"Grp\", \"Kode\", \"Bedrag\") "
                                    "VALUES (?, ?, ?, ?)")
                         .arg(payroll_.qualified("Tax")));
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

    // The record's fields by code: the master's column each is written
    // from, -1 for those the record works out.
    static QList<std::pair<QByteArray, int>> recordColumns(const Raw &master)
    {
        QList<std::pair<QByteArray, int>> columns;
        for (const auto group :
             {CertificateRowGroup::Identity, CertificateRowGroup::Personal,
              CertificateRowGroup::Employment, CertificateRowGroup::AddressAndBank})
            for (const auto &row : certificateRows(group))
                columns.append({QString::fromUtf16(row.code).toLatin1(),
                                row.field ? master.column(row.field) : -1});
        return columns;
    }

    static void addField(QByteArray &record, const char *code, const QByteArray &value)
    {
        record += code;
        record += ',';
        record += value;
        record += ',';
    }

    void writeRaw()
    {
        sqlite3 *db = payroll_.db();
        Transaction transaction(payroll_.databases);
        Raw company(db, QStringLiteral("SELECT * FROM %1").arg(payroll_.qualified("FIRMA")));
        Raw creator(db,
                    QStringLiteral("SELECT rowid, * FROM %1").arg(payroll_.qualified("Skepper")));
        if (!company.step() || !creator.step())
            throw Error(QStringLiteral("No company or creator record"));
        sink_ += company.readRow() + creator.readRow();
        Raw stamp(db, QStringLiteral("UPDATE %1 SET Datum = ? WHERE rowid = ?")
                          .arg(payroll_.qualified("Skepper")));
        sqlite3_bind_text(*stamp, 1, "2026-03-31", -1, SQLITE_STATIC);
        sqlite3_bind_int64(*stamp, 2, sqlite3_column_int64(*creator, 0));
        stamp.run();
        const char *const copies[] = {"Tax1", "Tax2", "Tax3", "Tax4"};
        std::vector<std::unique_ptr<Raw>> copyInserts;
        for (const char *copy : copies) {
            Raw(db, QStringLiteral("DELETE FROM %1").arg(payroll_.qualified(copy))).run();
            copyInserts.push_back(std::make_unique<Raw>(
                db, QStringLiteral("INSERT INTO %1 (Nommer, Grp, Kode, Beskrywing, Bedrag, "
                                   "IndKlaring) VALUES (?, ?, ?, ?, ?, ?)")
                        .arg(payroll_.qualified(copy))));
        }
        Raw sheet(db, QStringLiteral("SELECT rowid, * FROM %1 ORDER BY Nommer")
                          .arg(payroll_.qualified("BSTAAT")));
        Raw master(db, QStringLiteral("SELECT rowid, * FROM %1 WHERE Nommer = ? ORDER BY Nommer, "
                                      "rowid LIMIT 1")
                           .arg(payroll_.qualified("AANSTEL")));
        Raw service(db, QStringLiteral("SELECT Indiensdatum, Ontslagdatum FROM %1 WHERE Nommer = ? "
                                       "ORDER BY rowid")
                            .arg(payroll_.qualified("Ontslag")));
        Raw lines(db, QStringLiteral("SELECT Grp, Kode, Beskrywing, Bedrag, IndKlaring FROM %1 "
                                     "WHERE Nommer = ? ORDER BY rowid")
                          .arg(payroll_.qualified("Tax")));
        Raw eti(db, QStringLiteral("SELECT Month, Hrs, Gross, Minimum, ETI FROM %1 WHERE No = ? "
                                   "ORDER BY No, Month")
                        .arg(payroll_.qualified("ETIReport")));
        Raw store(db, QStringLiteral("UPDATE %1 SET IRP5 = ?, Betaalper = ? WHERE rowid = ?")
                          .arg(payroll_.qualified("AANSTEL")));
        const int numberColumn = sheet.column("Nommer");
        const QList<std::pair<QByteArray, int>> columns = recordColumns(master);
        QByteArray file = "2010,\"Bench Boerdery\",2015,\"TEST\",9999\r\n";
        qint64 counter = 1;
        while (sheet.step()) {
            sink_ += sheet.readRow();
            const int number = sqlite3_column_int(*sheet, numberColumn);
            sqlite3_bind_int(*master, 1, number);
            if (!master.step())
                throw Error(QStringLiteral("Employee %1 has no master").arg(number));
            sink_ += master.readRow();
            const QByteArray certificate = QByteArray::number(counter++).rightJustified(8, '0');
            QByteArray record = "3010,\"7230767891202602" + certificate + "\",";
            for (const auto &[code, column] : columns) {
                if (column < 0)
                    addField(record, code.constData(), "N");
                else if (sqlite3_column_bytes(*master, column) > 0)
                    addField(record, code.constData(), '"' + master.bytes(column) + '"');
            }
            addField(record, "3200", "12.0000");
            addField(record, "3210", "12.0000");
            sqlite3_bind_int(*service, 1, number);
            while (service.step()) {
                addField(record, "3170", service.bytes(0));
                addField(record, "3180", service.bytes(1));
            }
            sqlite3_reset(*service);
            sqlite3_bind_int(*lines, 1, number);
            while (lines.step()) {
                const int group = sqlite3_column_int(*lines, 0);
                addField(record, reinterpret_cast<const char *>(sqlite3_column_text(*lines, 1)),
                         QByteArray::number(double(lines.money(3).units()) / 10000, 'f', 2));
                Raw &copy = *copyInserts[group <= 4 ? 0 : group == 5 ? 1 : group == 6 ? 2 : 3];
                sqlite3_bind_int(*copy, 1, number);
                for (int column = 0; column < 5; ++column)
                    copy.bindColumn(column + 2, *lines, column);
                copy.run();
            }
            sqlite3_reset(*lines);
            sqlite3_bind_int(*eti, 1, number);
            while (eti.step()) {
                addField(record, "7006", QByteArray::number(sqlite3_column_int(*eti, 0)));
                addField(record, "7005", "1");
                addField(record, "7007",
                         QByteArray::number(sqlite3_column_double(*eti, 1), 'f', 4));
                for (const char *code : {"7002", "7003", "7008", "7004"})
                    addField(record, code,
                             QByteArray::number(double(eti.money(2).units()) / 10000, 'f', 2));
            }
            sqlite3_reset(*eti);
            record += "9999\r\n";
            file += record;
            sqlite3_bind_text(*store, 1, certificate.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(*store, 2, 12);
            sqlite3_bind_int64(*store, 3, sqlite3_column_int64(*master, 0));
            sqlite3_reset(*master);
            store.run();
        }
        file += "6010," + QByteArray::number(counter) + ",6020,0,6030,0.00,9999\r\n";
        QSaveFile out(QDir(payroll_.folder()).filePath(RawFile));
        if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size() || !out.commit())
            throw Error(QStringLiteral("The raw file was not written"));
        transaction.commit();
    }

    int rows_;
    bench::BenchPayroll payroll_;
    TFormdata *data_ = nullptr;
    qint64 sink_ = 0;
};

} // namespace

int main(int argc, char **argv)
{
    return bench::runSizes<Bench>(argc, argv, {10000}, "bench_sars_file [N...]");
}
