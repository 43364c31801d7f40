// The SARS file's raw side: raw SQLite doing the rows of "Skep SARS lêer" in
// one transaction (statements prepared once): the creator stamped, the group
// copies emptied, every pay-sheet row's number and name with its master's
// columns the record's fields name, service rows, certificate lines and ETI
// months read, one record per employee made whole (each ETI month's indicator
// worked out from his birth date), the master's certificate number and
// periods written, the lines copied to "Tax1"-"Tax4" with their next numbers
// (and the numbers' marks), and the file written whole through a temporary
// name.
#pragma once

#include "bench_payroll.h"
#include "bench_support.h"
#include "employees/eti_age.h"
#include "platform/db/transaction.h"
#include "platform/money/rounding.h"
#include "returns/sars/certificate_rows.h"
#include "returns/sars/sars_file_run.h"

#include <QDir>
#include <QSaveFile>
#include <array>
#include <memory>

namespace bench {

class RawSarsFile {
public:
    explicit RawSarsFile(BenchPayroll &payroll)
        : payroll_(payroll), db_(payroll.db()),
          sheet_(db_, sql("SELECT rowid, Nommer, Naam FROM %1 ORDER BY Nommer", "BSTAAT")),
          master_(db_, QStringLiteral("SELECT %1 FROM %2 WHERE Nommer = ? ORDER BY Nommer, rowid "
                                      "LIMIT 1")
                           .arg(recordFieldList(), payroll_.qualified("AANSTEL"))),
          service_(db_, sql("SELECT Indiensdatum, Ontslagdatum FROM %1 WHERE Nommer = ? ORDER BY "
                            "rowid",
                            "Ontslag")),
          lines_(db_, sql("SELECT Grp, Kode, Beskrywing, Bedrag, IndKlaring FROM %1 WHERE "
                          "Nommer = ? ORDER BY rowid",
                          "Tax")),
          eti_(db_, sql("SELECT Month, Hrs, Gross, Minimum, ETI, PerEndDate, StartDate, DisQ, MNo "
                        "FROM %1 WHERE No = ? ORDER BY No, Month",
                        "ETIReport")),
          store_(db_, sql("UPDATE %1 SET IRP5 = ?, Betaalper = ? WHERE rowid = ?", "AANSTEL")),
          copies_{copyInsert("Tax1"), copyInsert("Tax2"), copyInsert("Tax3"), copyInsert("Tax4")},
          columns_(recordColumns(master_)), birth_(master_.column("Geboortedatum"))
    {}

    // Writes the file into the payroll folder under `name`.
    qint64 run(const QString &name)
    {
        velder::Transaction transaction(payroll_.databases);
        stampCreator();
        for (const char *copy : {"Tax1", "Tax2", "Tax3", "Tax4"})
            Raw(db_, sql("DELETE FROM %1", copy)).run();
        for (int copy = 0; copy < 4; ++copy)
            nextNumbers_[copy] = firstNumber(CopyTables[copy]);
        QByteArray file = "2010,\"Bench Boerdery\",2015,\"TEST\",9999\r\n";
        const int number = sheet_.column("Nommer");
        qint64 records = 0;
        while (sheet_.step()) {
            sink_ += sheet_.readRow();
            file += record(sqlite3_column_int(*sheet_, number),
                           velder::certificateNumber(numbering_.prefix, numbering_.counter++));
            ++records;
        }
        file += "6010," + QByteArray::number(records + 1) + ",6020,0,6030,0.00,9999\r\n";
        for (int copy = 0; copy < 4; ++copy)
            markNumbers(CopyTables[copy], nextNumbers_[copy] - 1);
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

    static constexpr const char *CopyTables[] = {"Tax1", "Tax2", "Tax3", "Tax4"};

    std::unique_ptr<Raw> copyInsert(const char *table)
    {
        return std::make_unique<Raw>(db_,
                                     sql("INSERT INTO %1 (Nommer, Grp, Kode, Beskrywing, "
                                         "Bedrag, IndKlaring, Nr) VALUES (?, ?, ?, ?, ?, ?, ?)",
                                         table));
    }

    // A copy's next number: above every number stored and every one marked.
    qint64 firstNumber(const char *table)
    {
        Raw next(db_, QStringLiteral("SELECT max(COALESCE((SELECT MAX(Nr) FROM %1), 0), "
                                     "COALESCE((SELECT Mark FROM %2 WHERE TableName = ? AND "
                                     "FieldName = 'Nr'), 0)) + 1")
                          .arg(payroll_.qualified(table), payroll_.qualified("AutoIncMark")));
        sqlite3_bind_text(*next, 1, table, -1, SQLITE_STATIC);
        next.step();
        return sqlite3_column_int64(*next, 0);
    }

    void markNumbers(const char *table, qint64 last)
    {
        if (last == 0)
            return;
        Raw mark(db_, sql("INSERT INTO %1 (TableName, FieldName, Mark) VALUES (?, 'Nr', ?) ON "
                          "CONFLICT (TableName, FieldName) DO UPDATE SET Mark = max(Mark, "
                          "excluded.Mark)",
                          "AutoIncMark"));
        sqlite3_bind_text(*mark, 1, table, -1, SQLITE_STATIC);
        sqlite3_bind_int64(*mark, 2, last);
        mark.run();
    }

    // The master's columns the record's fields name, with its number and birth date.
    static QString recordFieldList()
    {
        using velder::CertificateRowGroup;
        QStringList names{QStringLiteral("rowid"), QStringLiteral("Nommer"),
                          QStringLiteral("Geboortedatum")};
        for (const auto group :
             {CertificateRowGroup::Identity, CertificateRowGroup::Personal,
              CertificateRowGroup::Employment, CertificateRowGroup::AddressAndBank})
            for (const auto &row : velder::certificateRows(group))
                if (row.field && !names.contains(QLatin1String(row.field), Qt::CaseInsensitive))
                    names.append(QString::fromLatin1(row.field));
        for (qsizetype i = 1; i < names.size(); ++i)
            names[i] = velder::quoteIdentifier(names[i]);
        return names.join(QStringLiteral(", "));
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
        const auto numbering =
            velder::certificateNumbering(company.text(company.column("IRP5NO")).trimmed());
        if (!numbering)
            throw velder::Error(QStringLiteral("No certificate numbers"));
        numbering_ = *numbering;
        Raw stamp(db_, sql("UPDATE %1 SET Datum = ? WHERE rowid = ?", "Skepper"));
        sqlite3_bind_text(*stamp, 1, "2026-03-31", -1, SQLITE_STATIC);
        sqlite3_bind_int64(*stamp, 2, sqlite3_column_int64(*creator, 0));
        stamp.run();
    }

    // The employee's record line, his master written and his lines copied.
    QByteArray record(int number, const QString &certificateNumber)
    {
        sqlite3_bind_int(*master_, 1, number);
        if (!master_.step())
            throw velder::Error(QStringLiteral("Employee %1 has no master").arg(number));
        sink_ += master_.readRow();
        const QByteArray certificate = certificateNumber.toLatin1();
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
        addEtiMonths(line, number, QDate::fromString(master_.text(birth_), Qt::ISODate));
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
            if (group < 1 || group > 8)
                continue;
            const int copyIndex = group <= 4 ? 0 : group == 5 ? 1 : group == 6 ? 2 : 3;
            Raw &copy = *copies_[copyIndex];
            sqlite3_bind_int(*copy, 1, number);
            sqlite3_bind_int(*copy, 2, group);
            // the copy's texts are stored empty where the line's are null
            for (const auto &[to, from] : {std::pair{3, 1}, {4, 2}, {6, 4}}) {
                const auto *text =
                    reinterpret_cast<const char *>(sqlite3_column_text(*lines_, from));
                sqlite3_bind_text(*copy, to, text ? text : "", sqlite3_column_bytes(*lines_, from),
                                  SQLITE_STATIC);
            }
            sqlite3_bind_int64(*copy, 5, sqlite3_column_int64(*lines_, 3));
            sqlite3_bind_int64(*copy, 7, nextNumbers_[copyIndex]++);
            copy.run();
        }
        sqlite3_reset(*lines_);
    }

    // 0 for a month without ETI; else 1 or 2 for a qualifying month in his
    // first or second year of employment, 4 for any other.
    int etiIndicator(const QDate &birth) const
    {
        if (eti_.money(4) <= velder::Money())
            return 0;
        const int month = sqlite3_column_int(*eti_, 0);
        const QDate monthEnd =
            velder::etiCalendarMonthEnd(month, QDate::fromString(eti_.text(5), Qt::ISODate));
        const bool qualifies =
            velder::etiMonthQualifies(birth, monthEnd, QDate::fromString(eti_.text(6), Qt::ISODate),
                                      sqlite3_column_int(*eti_, 7) != 0);
        const double employmentMonth = sqlite3_column_double(*eti_, 8);
        if (qualifies && employmentMonth <= 12)
            return 1;
        return qualifies && employmentMonth >= 13 && employmentMonth <= 24 ? 2 : 4;
    }

    void addEtiMonths(QByteArray &line, int number, const QDate &birth)
    {
        sqlite3_bind_int(*eti_, 1, number);
        while (eti_.step()) {
            addField(line, "7006",
                     QByteArray::number(sqlite3_column_int(*eti_, 0)).rightJustified(2, '0'));
            const int indicator = etiIndicator(birth);
            addField(line, "7005", QByteArray::number(indicator));
            const bool counts = indicator != 0;
            addField(line, "7007",
                     QByteArray::number(
                         counts ? std::min(sqlite3_column_double(*eti_, 1), 160.0) : 0.0, 'f', 4));
            const QByteArray gross =
                counts ? roundedAmount(eti_.money(2)) : QByteArrayLiteral("0.00");
            addField(line, "7002", gross);
            addField(line, "7003", counts ? MinimumWage : QByteArrayLiteral("0.00"));
            addField(line, "7008", gross);
            addField(line, "7004", roundedAmount(eti_.money(4)));
        }
        sqlite3_reset(*eti_);
    }

    static QByteArray roundedAmount(velder::Money amount)
    {
        return velder::RoundCents(amount).toString(2).toLatin1();
    }

    BenchPayroll &payroll_;
    sqlite3 *db_;
    Raw sheet_, master_, service_, lines_, eti_, store_;
    std::array<std::unique_ptr<Raw>, 4> copies_;
    QList<std::pair<QByteArray, int>> columns_;
    int birth_;
    velder::CertificateNumbering numbering_;
    std::array<qint64, 4> nextNumbers_{};
    qint64 sink_ = 0;
    const QByteArray MinimumWage = velder::DefaultMinimumWage.trimmed().toLatin1();
};

} // namespace bench
