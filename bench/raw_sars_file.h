// The SARS file's raw side: raw SQLite doing the rows of "Skep SARS lêer" in
// one transaction (statements prepared once): the creator stamped, the group
// copies emptied, every pay-sheet row's number and name with its master's
// columns the record's fields name, service rows, certificate lines and ETI
// months read, the employer's record, one record per employee made whole
// (the values the record works out: certificate, nature, tax year, birth
// date, employment dates, account type and holder; amounts in rands or
// cents by code, each ETI month's indicator worked out from his birth date)
// and the trailer with the code sum and amount total, the master's
// certificate number and periods written, the lines copied to "Tax1"-"Tax4"
// with their next numbers (and the numbers' marks), and the file written
// whole through a temporary name.  The benchmark checks the file is the
// program's, byte for byte.
#pragma once

#include "bench_payroll.h"
#include "bench_support.h"
#include "employees/eti_age.h"
#include "platform/db/transactions/transaction.h"
#include "platform/money/rounding.h"
#include "returns/sars/certificate_record.h"
#include "returns/sars/certificate_rows.h"
#include "returns/sars/sars_file_run.h"

#include <QDir>
#include <QSaveFile>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace bench {

// Builds the file in memory as one byte array and writes it to disk in one go, with the table
// changes held in a single transaction. The constructor prepares the statements and looks up
// column positions; run then calls stampCreator, which sets the tax year, numbering, dates and
// employer's line that the records depend on, and calls record for each pay-sheet row. Fields pass
// through addField and addAmount, which build up the code sum and amount total that the trailer
// prints. Those sums start at zero with the object and run does not clear them, so one object
// serves for one file.
class RawSarsFile {
public:
    // Members are initialised in the order they are declared, not as listed here: master_ has to
    // be declared before columns_ and the column positions, which are looked up in it.
    explicit RawSarsFile(BenchPayroll &payroll)
        : payroll_(payroll), db_(payroll.db()),
          sheet_(db_, sql("SELECT rowid, Nommer, Naam FROM %1 ORDER BY Nommer", "BSTAAT")),
          master_(db_, QStringLiteral("SELECT %1 FROM %2 WHERE Nommer = ? ORDER BY Nommer, rowid "
                                      "LIMIT 1")
                           .arg(recordFieldList(), payroll_.qualified("AANSTEL"))),
          serviceRows_(db_,
                       sql("SELECT Indiensdatum, Ontslagdatum FROM %1 WHERE Nommer = ? ORDER BY "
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
          columns_{recordColumns(master_, velder::CertificateRowGroup::Identity),
                   recordColumns(master_, velder::CertificateRowGroup::Personal),
                   recordColumns(master_, velder::CertificateRowGroup::Employment),
                   recordColumns(master_, velder::CertificateRowGroup::AddressAndBank)},
          birth_(master_.column("Geboortedatum")), number_(master_.column("Nommer")),
          certificate_(master_.column("Certificate")), nature_(master_.column("AardPersoon")),
          taxNumber_(master_.column("Belasting nr")), accountType_(master_.column("AccountType")),
          holderRelation_(master_.column("HolderRelation")),
          worked_(master_.column("Betaalpergewerk"))
    {}

    // Writes the file into the payroll folder under `name`.
    qint64 run(const QString &name)
    {
        velder::Transaction transaction(payroll_.databases);
        // Has to come before the records and the employer's line is used: it fills employerLine_,
        // numbering_, taxYear_, certificateBase_ and the two period dates.
        stampCreator();
        for (const char *copy : {"Tax1", "Tax2", "Tax3", "Tax4"})
            Raw(db_, sql("DELETE FROM %1", copy)).run();
        // The copies are empty by now, so the numbers carry on from the stored marks: a mark of 40
        // gives 41 as the next.
        for (int copy = 0; copy < 4; ++copy)
            nextNumbers_[copy] = firstNumber(CopyTables[copy]);
        // The codes of the employer's line are already in codeSum_ from when the line was built.
        QByteArray file = employerLine_;
        const int number = sheet_.column("Nommer");
        qint64 records = 0;
        while (sheet_.step()) {
            sink_ += sheet_.readRow();
            // The counter moves on for each pay-sheet row, so certificate numbers follow the order
            // of Nommer.
            file += record(sqlite3_column_int(*sheet_, number),
                           velder::certificateNumber(numbering_.prefix, numbering_.counter++));
            ++records;
        }
        // The record count includes the employer's line: 20 employees give 6010,21. The trailer's
        // own codes are written directly and stay out of the code sum.
        file += "6010," + QByteArray::number(records + 1) + ",6020," +
                QByteArray::number(codeSum_) + ",6030," + amountTotal_.toString(2).toLatin1() +
                ",9999\r\n";
        // The next number less one is the last one used; if no line was copied it is the number
        // before the run, and the mark keeps its value.
        for (int copy = 0; copy < 4; ++copy)
            markNumbers(CopyTables[copy], nextNumbers_[copy] - 1);
        // QSaveFile writes to a temporary file and puts it in place at commit, so a failed write
        // leaves a file already there as it was.
        QSaveFile out(QDir(payroll_.folder()).filePath(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size() || !out.commit())
            throw velder::Error(QStringLiteral("The raw file was not written"));
        // Reached only once the file is in place; a throw above skips this commit.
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
        // Parameters are 1 Nommer, 2 Grp, 3 Kode, 4 Beskrywing, 5 Bedrag, 6 IndKlaring and 7 Nr;
        // addLines binds them by these numbers.
        return std::make_unique<Raw>(db_,
                                     sql("INSERT INTO %1 (Nommer, Grp, Kode, Beskrywing, "
                                         "Bedrag, IndKlaring, Nr) VALUES (?, ?, ?, ?, ?, ?, ?)",
                                         table));
    }

    // A copy's next number: above every number stored and every one marked.
    qint64 firstNumber(const char *table)
    {
        // The inner MAX is the aggregate over the table and the outer max picks the larger of two
        // values. With 120 stored and 150 marked the result is 151; with neither it is 1.
        Raw next(db_, QStringLiteral("SELECT max(COALESCE((SELECT MAX(Nr) FROM %1), 0), "
                                     "COALESCE((SELECT Mark FROM %2 WHERE TableName = ? AND "
                                     "FieldName = 'Nr'), 0)) + 1")
                          .arg(payroll_.qualified(table), payroll_.qualified("AutoIncMark")));
        // SQLITE_STATIC makes no copy, which holds because the names are string literals.
        sqlite3_bind_text(*next, 1, table, -1, SQLITE_STATIC);
        next.step();
        return sqlite3_column_int64(*next, 0);
    }

    void markNumbers(const char *table, qint64 last)
    {
        // Zero means that no number was ever given out, so no mark row is made.
        if (last == 0)
            return;
        // The upsert relies on TableName and FieldName being unique together; max keeps a mark
        // from going down.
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
        // rowid must stay first, since record reads column 0 to find the master row it updates.
        QStringList names{QStringLiteral("rowid"),         QStringLiteral("Nommer"),
                          QStringLiteral("Geboortedatum"), QStringLiteral("Van & voorletters"),
                          QStringLiteral("AardPersoon"),   QStringLiteral("Certificate"),
                          QStringLiteral("Belasting nr"),  QStringLiteral("Betaalpergewerk"),
                          QStringLiteral("AccountType"),   QStringLiteral("HolderRelation")};
        for (const auto group :
             {CertificateRowGroup::Identity, CertificateRowGroup::Personal,
              CertificateRowGroup::Employment, CertificateRowGroup::AddressAndBank})
            for (const auto &row : velder::certificateRows(group))
                if (row.field && !names.contains(QLatin1String(row.field), Qt::CaseInsensitive))
                    names.append(QString::fromLatin1(row.field));
        // Starts at 1 to leave rowid bare; the others are quoted because names such as "Belasting
        // nr" hold spaces.
        for (qsizetype i = 1; i < names.size(); ++i)
            names[i] = velder::quoteIdentifier(names[i]);
        return names.join(QStringLiteral(", "));
    }

    // One of the record's fields: its code, the master's column it is
    // written from (-1 for those the record works out) and whether the file
    // quotes it.
    struct RecordField {
        QByteArray code;
        int column;
        bool quoted;
    };

    // A group's fields in the record's order.
    static QList<RecordField> recordColumns(const Raw &master, velder::CertificateRowGroup group)
    {
        // A row without a field name gets column -1, which later sends addFields to workedOut.
        QList<RecordField> columns;
        for (const auto &row : velder::certificateRows(group))
            columns.append({QString::fromUtf16(row.code).toLatin1(),
                            row.field ? master.column(row.field) : -1,
                            row.writer == velder::SarsWriter::CodeAndText});
        return columns;
    }

    // "code,value," and the code into the file's code sum.
    void addField(QByteArray &record, const char *code, const QByteArray &value)
    {
        record += code;
        record += ',';
        record += value;
        record += ',';
        // The code is added each time it is written, so one that repeats, such as 7002 for each
        // ETI month, counts once per occurrence.
        codeSum_ += std::atoi(code);
    }

    // The total takes the amount and the file takes the text, so the caller must pass two forms of
    // the same figure.
    void addAmount(QByteArray &record, const char *code, velder::Money amount,
                   const QByteArray &text)
    {
        addField(record, code, text);
        amountTotal_ += amount;
    }

    void stampCreator()
    {
        // Only the first row of each table is used, and fields are found by column name because
        // the SELECT takes all of them.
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
        // The year is read as a floating-point number and rounded, so 2026.0 is written as 2026
        // without decimals.
        taxYear_ = QByteArray::number(
            std::llround(sqlite3_column_double(*company, company.column("Belastingjaar"))));
        // Needs taxYear_ set just above. A reference of 7123456789 with year 2026 gives
        // 7123456789, 2026, 02 and 000000 run together; record appends the certificate number to
        // this.
        certificateBase_ = company.bytes(company.column("LBSnommer")).trimmed() + taxYear_ +
                           ReconPeriod.right(2) + "000000";
        firstDay_ = QDate::fromString(creator.text(creator.column("FindatumEerste")), Qt::ISODate);
        lastDay_ = QDate::fromString(creator.text(creator.column("FindatumLaaste")), Qt::ISODate);
        // Called after taxYear_ is set, because code 2030 takes its value from there.
        employerLine_ = employerLine(company, creator);
        Raw stamp(db_, sql("UPDATE %1 SET Datum = ? WHERE rowid = ?", "Skepper"));
        sqlite3_bind_text(*stamp, 1, "2026-03-31", -1, SQLITE_STATIC);
        // Column 0 is the rowid, as the creator's SELECT names it ahead of the star.
        sqlite3_bind_int64(*stamp, 2, sqlite3_column_int64(*creator, 0));
        stamp.run();
    }

    // The employer's record: the company's and creator's fields that have a
    // value, quoted unless the file gives them as numbers.
    QByteArray employerLine(const Raw &company, const Raw &creator)
    {
        // The table's order is the order in the file. With no row, field is the value itself; with
        // neither row nor field, the value is the tax year.
        const struct {
            const char *code;
            const Raw *row; // none: the value is given
            const char *field;
            bool quoted;
        } fields[] = {{"2010", &company, "FirmaNaam", true},
                      {"2015", &creator, "Indikator", true},
                      {"2020", &company, "LBSnommer", false},
                      {"2022", &company, "SDLRefNo", true},
                      {"2024", &company, "UIFRefNo", true},
                      {"2025", &creator, "Kontakpersoon", true},
                      {"2036", &creator, "Kontakpersoon", true},
                      {"2038", &company, "Position", true},
                      {"2026", &creator, "Telefoon", true},
                      {"2040", &company, "Fax", true},
                      {"2027", &company, "Epos", true},
                      {"2028", nullptr, "Velder Lone", true},
                      {"2029", nullptr, "Velder Lone", true},
                      {"2030", nullptr, nullptr, false},
                      {"2031", nullptr, ReconPeriod.constData(), false},
                      {"2082", &company, "SIC", true},
                      {"2037", &company, "Diplomatic", true},
                      {"2061", &company, "ComplexNo", true},
                      {"2062", &company, "Complex", true},
                      {"2063", &company, "Adreslyn1", true},
                      {"2064", &company, "Adreslyn2", true},
                      {"2065", &company, "Adreslyn3", true},
                      {"2066", &company, "Adreslyn4", true},
                      {"2080", &company, "Poskode", false},
                      {"2081", &company, "Diplomatiek", true}};
        QByteArray line;
        for (const auto &field : fields) {
            const QByteArray value =
                !field.row ? (field.field ? QByteArray(field.field) : taxYear_)
                           : field.row->bytes(field.row->column(field.field)).trimmed();
            // An empty value drops the whole field, so its code does not reach the code sum
            // either.
            if (!value.isEmpty())
                addField(line, field.code, field.quoted ? '"' + value + '"' : value);
        }
        // The closing 9999 does not pass through addField and has to be counted by hand.
        codeSum_ += 9999;
        return line + "9999\r\n";
    }

    // The employee's record line, his master written and his lines copied.
    QByteArray record(int number, const QString &certificateNumber)
    {
        // master_ stays on this employee's row until the reset near the end, because addFields and
        // workedOut read from it in between.
        sqlite3_bind_int(*master_, 1, number);
        if (!master_.step())
            throw velder::Error(QStringLiteral("Employee %1 has no master").arg(number));
        sink_ += master_.readRow();
        const QByteArray certificate = certificateNumber.toLatin1();
        // Comes before the field groups, since codes 3170, 3180 and 3190 are worked out from
        // service_.
        readService(number);
        QByteArray line;
        addField(line, "3010", '"' + certificateBase_ + certificate + '"');
        addFields(line, columns_[0]);
        addFields(line, columns_[1]);
        const QByteArray taxNumber = master_.bytes(taxNumber_).trimmed();
        // Pads on the left with zeros, so 123456789 becomes 0123456789; a longer number is kept
        // whole.
        if (!taxNumber.isEmpty())
            addField(line, "3100", taxNumber.rightJustified(10, '0'));
        addFields(line, columns_[2]);
        addField(line, "3200", "12.0000");
        addField(line, "3210",
                 QByteArray::number(sqlite3_column_double(*master_, worked_), 'f', 4));
        addFields(line, columns_[3]);
        addLines(line, number);
        addEtiMonths(line, number, QDate::fromString(master_.text(birth_), Qt::ISODate));
        line += "9999\r\n";
        codeSum_ += 9999;
        sqlite3_bind_text(*store_, 1, certificate.constData(), -1, SQLITE_TRANSIENT);
        // The same fixed 12 periods that code 3200 gives in the record.
        sqlite3_bind_double(*store_, 2, 12);
        // The rowid has to be read before master_ is reset, as a reset statement has no current
        // row to read from.
        sqlite3_bind_int64(*store_, 3, sqlite3_column_int64(*master_, 0));
        // Ends the read of AANSTEL before store_ updates that same table.
        sqlite3_reset(*master_);
        store_.run();
        return line;
    }

    // The group's fields with a value: the master's, or those the record works out.
    void addFields(QByteArray &line, const QList<RecordField> &fields)
    {
        for (const RecordField &field : fields) {
            const QByteArray value =
                field.column < 0 ? workedOut(field.code) : master_.bytes(field.column);
            if (!value.isEmpty())
                addField(line, field.code.constData(), field.quoted ? '"' + value + '"' : value);
        }
    }

    static QByteArray dateDigits(const QDate &date)
    {
        // 2026-02-28 becomes 20260228; an invalid date gives an empty value, and addFields then
        // leaves the field out.
        return date.isValid() ? date.toString(QStringLiteral("yyyyMMdd")).toLatin1() : QByteArray();
    }

    // Supplies the fields that have no master column, chosen by code, from master_'s current row,
    // service_ and the creator's dates. An empty result leaves the field out of the record.
    QByteArray workedOut(const QByteArray &code) const
    {
        const int which = code.toInt();
        switch (which) {
        case 3015:
            return master_.bytes(certificate_);
        case 3020:
            return master_.bytes(nature_).left(1);
        case 3025:
            return taxYear_;
        case 3080:
            return dateDigits(QDate::fromString(master_.text(birth_), Qt::ISODate));
        case 3160:
            return QByteArray::number(sqlite3_column_int64(*master_, number_));
        case 3170:
            return dateDigits(velder::employedFrom(service_, firstDay_, lastDay_));
        case 3180:
            // The last service row's end, held to the period's last day: with a last day of
            // 2026-02-28, an end of 2025-11-30 is kept and one of 2026-03-15 becomes 2026-02-28.
            // Without a valid end, or without service rows, the last day is used.
            return dateDigits(!service_.empty() && service_.back().end.isValid()
                                  ? std::min(service_.back().end, lastDay_)
                                  : lastDay_);
        case 3190:
            // The start of the first service row as stored, not held to the period's first day.
            return service_.empty() ? QByteArray() : dateDigits(service_.front().start);
        case 3240:
            // NULL is tested for and written as 0; any other value is cut to its first character.
            return sqlite3_column_type(*master_, accountType_) == SQLITE_NULL
                       ? QByteArray("0")
                       : QByteArray::number(sqlite3_column_int64(*master_, accountType_)).left(1);
        case 3246: {
            // A NULL reads as 0, which falls outside 1 to 3 and so leaves the field out.
            const qint64 relation = sqlite3_column_int64(*master_, holderRelation_);
            return relation >= 1 && relation <= 3 ? QByteArray::number(relation) : QByteArray();
        }
        default:
            // Any other code without a master column is answered with N, so its field does appear
            // in the record.
            return "N";
        }
    }

    void readService(int number)
    {
        // Cleared first so that the previous employee's periods do not carry over; rowid order
        // makes front the first stored row and back the last.
        service_.clear();
        sqlite3_bind_int(*serviceRows_, 1, number);
        while (serviceRows_.step())
            service_.push_back({QDate::fromString(serviceRows_.text(0), Qt::ISODate),
                                QDate::fromString(serviceRows_.text(1), Qt::ISODate)});
        sqlite3_reset(*serviceRows_);
    }

    void addLines(QByteArray &line, int number)
    {
        sqlite3_bind_int(*lines_, 1, number);
        while (lines_.step()) {
            const int group = sqlite3_column_int(*lines_, 0);
            // Done before the group is checked, so a line outside groups 1 to 8 can still be
            // written to the file although it is not copied.
            addAmountLine(line, sqlite3_column_int(*lines_, 1), lines_.money(3));
            if (group < 1 || group > 8)
                continue;
            // Groups 1 to 4 go to Tax1, 5 to Tax2, 6 to Tax3, and 7 and 8 to Tax4.
            const int copyIndex = group <= 4 ? 0 : group == 5 ? 1 : group == 6 ? 2 : 3;
            Raw &copy = *copies_[copyIndex];
            sqlite3_bind_int(*copy, 1, number);
            sqlite3_bind_int(*copy, 2, group);
            // the copy's texts are stored empty where the line's are null
            for (const auto &[to, from] : {std::pair{3, 1}, {4, 2}, {6, 4}}) {
                const auto *text =
                    reinterpret_cast<const char *>(sqlite3_column_text(*lines_, from));
                // The text belongs to the current row of lines_ and is bound without a copy, so
                // the insert must run before lines_ steps again.
                sqlite3_bind_text(*copy, to, text ? text : "", sqlite3_column_bytes(*lines_, from),
                                  SQLITE_STATIC);
            }
            // The copy takes the stored units as they are, not the rounded amount that the file
            // shows.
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
        // Reads the current row of eti_, so it may be called only while addEtiMonths is standing
        // on a month.
        if (eti_.money(4) <= velder::Money())
            return 0;
        const int month = sqlite3_column_int(*eti_, 0);
        const QDate monthEnd =
            velder::etiCalendarMonthEnd(month, QDate::fromString(eti_.text(5), Qt::ISODate));
        const bool qualifies =
            velder::etiMonthQualifies(birth, monthEnd, QDate::fromString(eti_.text(6), Qt::ISODate),
                                      sqlite3_column_int(*eti_, 7) != 0);
        const double employmentMonth = sqlite3_column_double(*eti_, 8);
        // For a qualifying month, employment month 8 gives 1, 13 gives 2 and 25 gives 4; a month
        // with ETI that does not qualify gives 4 whatever its number.
        if (qualifies && employmentMonth <= 12)
            return 1;
        return qualifies && employmentMonth >= 13 && employmentMonth <= 24 ? 2 : 4;
    }

    void addEtiMonths(QByteArray &line, int number, const QDate &birth)
    {
        sqlite3_bind_int(*eti_, 1, number);
        while (eti_.step()) {
            // Two digits, so month 3 is written as 03.
            addField(line, "7006",
                     QByteArray::number(sqlite3_column_int(*eti_, 0)).rightJustified(2, '0'));
            const int indicator = etiIndicator(birth);
            addField(line, "7005", QByteArray::number(indicator));
            const bool counts = indicator != 0;
            // Hours are capped at 160: 176 is written as 160.0000, and a month with indicator 0
            // gets 0.0000.
            addField(line, "7007",
                     QByteArray::number(
                         counts ? std::min(sqlite3_column_double(*eti_, 1), 160.0) : 0.0, 'f', 4));
            // The same rounded gross is written under 7002 and again under 7008, so it enters the
            // amount total twice.
            const velder::Money gross =
                counts ? velder::roundCents(eti_.money(2)) : velder::Money();
            const QByteArray grossText = gross.toString(2).toLatin1();
            addAmount(line, "7002", gross, grossText);
            if (counts)
                addAmount(line, "7003", MinimumWageAmount, MinimumWage);
            else
                addAmount(line, "7003", velder::Money(), "0.00");
            addAmount(line, "7008", gross, grossText);
            const velder::Money eti = velder::roundCents(eti_.money(4));
            addAmount(line, "7004", eti, eti.toString(2).toLatin1());
        }
        sqlite3_reset(*eti_);
    }

    // An income or deduction code in whole rands (cents left off), a tax code
    // with its cents, the rest not at all; 4141 and 4142 as the company has
    // the UIF and SDL references.
    void addAmountLine(QByteArray &line, int code, velder::Money amount)
    {
        // Rounded before any test, so an amount that rounds to zero is treated as zero.
        const velder::Money cents = velder::roundCents(amount);
        const QByteArray codeText = QByteArray::number(code);
        // These ranges are written only when the amount is above zero; a zero or negative one adds
        // neither field nor code.
        const bool rands = (code >= 3601 && code <= 3699) || (code >= 3701 && code <= 3999) ||
                           (code >= 4001 && code <= 4030) || (code >= 4472 && code <= 4582);
        if (rands && cents > velder::Money()) {
            const QByteArray whole = cents.toString(0).toLatin1();
            // The total takes the whole rands as written, not the exact amount: a text of 1234
            // adds 1234.00, which keeps the total equal to the sum of the figures in the file.
            addAmount(line, codeText.constData(), velder::Money::fromRands(whole.toLongLong()),
                      whole);
        } else if (code >= 4101 && code <= 4149 && !cents.isNegative() &&
                   (cents > velder::Money() || code == 4115 || code == 4120 || code == 4141 ||
                    code == 4142)) {
            // A zero is written as 0.00 only for 4115, 4120, 4141 and 4142; a zero under another
            // code from 4101 to 4149 is left out, as is a negative amount.
            addAmount(line, codeText.constData(), cents, cents.toString(2).toLatin1());
        }
    }

    BenchPayroll &payroll_;
    sqlite3 *db_;
    // Declared after db_, which they are prepared on, and before the columns and positions taken
    // from master_.
    Raw sheet_, master_, serviceRows_, lines_, eti_, store_;
    std::array<std::unique_ptr<Raw>, 4> copies_;
    std::array<QList<RecordField>, 4> columns_;
    int birth_, number_, certificate_, nature_, taxNumber_, accountType_, holderRelation_, worked_;
    // Holds the periods of the employee being written, refilled by readService for each record.
    std::vector<velder::ServicePeriod> service_;
    QByteArray employerLine_, certificateBase_, taxYear_;
    QDate firstDay_, lastDay_;
    qint64 codeSum_ = 0;
    velder::Money amountTotal_;
    velder::CertificateNumbering numbering_;
    // One per copy table, in the order of CopyTables; each holds the number that the next inserted
    // line will take.
    std::array<qint64, 4> nextNumbers_{};
    qint64 sink_ = 0;
    // This text goes into the file under 7003 while the amount parsed from the same constant goes
    // into the total, so the two agree.
    const QByteArray MinimumWage = velder::DefaultMinimumWage.trimmed().toLatin1();
    const velder::Money MinimumWageAmount = *velder::Money::parse(velder::DefaultMinimumWage);
    // Initialised last with the two above, so the constructor's initialisers must not read it; it
    // gives code 2031 and, by its last two digits, part of the certificate base.
    const QByteArray ReconPeriod = "202602";
};

} // namespace bench
