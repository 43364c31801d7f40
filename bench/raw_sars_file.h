// The SARS file's raw side: raw SQLite doing the rows of "Skep SARS lêer" in
// one transaction (statements prepared once): the creator stamped, the group
// copies emptied, every pay-sheet row with its master, service, certificate
// lines and ETI months read, one record per employee made whole from the
// columns the record's fields name, the master's certificate number and
// periods written, the lines copied to "Tax1"-"Tax4", and the file written
// whole through a temporary name.
#pragma once

#include "bench_payroll.h"
#include "bench_support.h"
#include "platform/db/transaction.h"
#include "returns/sars/certificate_rows.h"

#include <QDir>
#include <QSaveFile>
#include <array>
#include <memory>

namespace bench {

class RawSarsFile {
public:
    explicit RawSarsFile(BenchPayroll &payroll)
        : payroll_(payroll), db_(payroll.db()),
          sheet_(db_, sql("SELECT rowid, * FROM %1 ORDER BY Nommer", "BSTAAT")),
          master_(db_, sql("SELECT rowid, * FROM %1 WHERE Nommer = ? ORDER BY Nommer, rowid "
                           "LIMIT 1",
                           "AANSTEL")),
          service_(db_, sql("SELECT Indiensdatum, Ontslagdatum FROM %1 WHERE Nommer = ? ORDER BY "
                            "rowid",
                            "Ontslag")),
          lines_(db_, sql("SELECT Grp, Kode, Beskrywing, Bedrag, IndKlaring FROM %1 WHERE "
                          "Nommer = ? ORDER BY rowid",
                          "Tax")),
          eti_(db_, sql("SELECT Month, Hrs, Gross, Minimum, ETI FROM %1 WHERE No = ? ORDER BY No, "
                        "Month",
                        "ETIReport")),
          store_(db_, sql("UPDATE %1 SET IRP5 = ?, Betaalper = ? WHERE rowid = ?", "AANSTEL")),
          copies_{copyInsert("Tax1"), copyInsert("Tax2"), copyInsert("Tax3"), copyInsert("Tax4")},
          columns_(recordColumns(master_))
    {}

    // Writes the file into the payroll folder under `name`.
    qint64 run(const QString &name)
    {
        velder::Transaction transaction(payroll_.databases);
        stampCreator();
        for (const char *copy : {"Tax1", "Tax2", "Tax3", "Tax4"})
            Raw(db_, sql("DELETE FROM %1", copy)).run();
        QByteArray file = "2010,\"Bench Boerdery\",2015,\"TEST\",9999\r\n";
        const int number = sheet_.column("Nommer");
        qint64 records = 0;
        while (sheet_.step()) {
            sink_ += sheet_.readRow();
            file += record(sqlite3_column_int(*sheet_, number), ++records);
        }
        file += "6010," + QByteArray::number(records + 1) + ",6020,0,6030,0.00,9999\r\n";
        QSaveFile out(QDir(payroll_.folder()).filePath(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size() || !out.commit())
            throw velder::Error(QStringLiteral("The raw file was not written"));
        transaction.commit();
        return sink_;
    }

private:
    QString sql(const char *text, const char *table) const
    {
        return QString::fromLatin1(text).arg(payroll_.qualified(table));
    }

    std::unique_ptr<Raw> copyInsert(const char *table)
    {
        return std::make_unique<Raw>(db_, sql("INSERT INTO %1 (Nommer, Grp, Kode, Beskrywing, "
                                              "Bedrag, IndKlaring) VALUES (?, ?, ?, ?, ?, ?)",
                                              table));
    }

    // The record's fields by code: the master's column each is written
    // from, -1 for those the record works out.
    static QList<std::pair<QByteArray, int>> recordColumns(const Raw &master)
    {
        using velder::CertificateRowGroup;
        QList<std::pair<QByteArray, int>> columns;
        for (const auto group :
             {CertificateRowGroup::Identity, CertificateRowGroup::Personal,
              CertificateRowGroup::Employment, CertificateRowGroup::AddressAndBank})
            for (const auto &row : velder::certificateRows(group))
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

    static QByteArray amount(const Raw &statement, int column)
    {
        return QByteArray::number(double(statement.money(column).units()) / 10000, 'f', 2);
    }

    void stampCreator()
    {
        Raw company(db_, sql("SELECT * FROM %1", "FIRMA"));
        Raw creator(db_, sql("SELECT rowid, * FROM %1", "Skepper"));
        if (!company.step() || !creator.step())
            throw velder::Error(QStringLiteral("No company or creator record"));
        sink_ += company.readRow() + creator.readRow();
        Raw stamp(db_, sql("UPDATE %1 SET Datum = ? WHERE rowid = ?", "Skepper"));
        sqlite3_bind_text(*stamp, 1, "2026-03-31", -1, SQLITE_STATIC);
        sqlite3_bind_int64(*stamp, 2, sqlite3_column_int64(*creator, 0));
        stamp.run();
    }

    // The employee's record line, his master written and his lines copied.
    QByteArray record(int number, qint64 counter)
    {
        sqlite3_bind_int(*master_, 1, number);
        if (!master_.step())
            throw velder::Error(QStringLiteral("Employee %1 has no master").arg(number));
        sink_ += master_.readRow();
        const QByteArray certificate = QByteArray::number(counter).rightJustified(8, '0');
        QByteArray line = "3010,\"7230767891202602" + certificate + "\",";
        for (const auto &[code, column] : columns_) {
            if (column < 0)
                addField(line, code.constData(), "N");
            else if (sqlite3_column_bytes(*master_, column) > 0)
                addField(line, code.constData(), '"' + master_.bytes(column) + '"');
        }
        addField(line, "3200", "12.0000");
        addField(line, "3210", "12.0000");
        addService(line, number);
        addLines(line, number);
        addEtiMonths(line, number);
        line += "9999\r\n";
        sqlite3_bind_text(*store_, 1, certificate.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(*store_, 2, 12);
        sqlite3_bind_int64(*store_, 3, sqlite3_column_int64(*master_, 0));
        sqlite3_reset(*master_);
        store_.run();
        return line;
    }

    void addService(QByteArray &line, int number)
    {
        sqlite3_bind_int(*service_, 1, number);
        while (service_.step()) {
            addField(line, "3170", service_.bytes(0));
            addField(line, "3180", service_.bytes(1));
        }
        sqlite3_reset(*service_);
    }

    void addLines(QByteArray &line, int number)
    {
        sqlite3_bind_int(*lines_, 1, number);
        while (lines_.step()) {
            const int group = sqlite3_column_int(*lines_, 0);
            addField(line, reinterpret_cast<const char *>(sqlite3_column_text(*lines_, 1)),
                     amount(lines_, 3));
            Raw &copy = *copies_[group <= 4 ? 0 : group == 5 ? 1 : group == 6 ? 2 : 3];
            sqlite3_bind_int(*copy, 1, number);
            for (int column = 0; column < 5; ++column)
                copy.bindColumn(column + 2, *lines_, column);
            copy.run();
        }
        sqlite3_reset(*lines_);
    }

    void addEtiMonths(QByteArray &line, int number)
    {
        sqlite3_bind_int(*eti_, 1, number);
        while (eti_.step()) {
            addField(line, "7006", QByteArray::number(sqlite3_column_int(*eti_, 0)));
            addField(line, "7005", "1");
            addField(line, "7007", QByteArray::number(sqlite3_column_double(*eti_, 1), 'f', 4));
            for (const char *code : {"7002", "7003", "7008", "7004"})
                addField(line, code, amount(eti_, 2));
        }
        sqlite3_reset(*eti_);
    }

    BenchPayroll &payroll_;
    sqlite3 *db_;
    Raw sheet_, master_, service_, lines_, eti_, store_;
    std::array<std::unique_ptr<Raw>, 4> copies_;
    QList<std::pair<QByteArray, int>> columns_;
    qint64 sink_ = 0;
};

} // namespace bench
