// A payroll ready for the SARS e-filing file: a company with every employer
// field filled, the creator record with a February tax period whose twelve
// months the payroll posted, a pay-sheet
// row and a master for each standard employee with every field his
// certificate needs (an IT3(a) for pay below the threshold), and readers of
// the file's records.
#pragma once

#include "platform/text/cp1252.h"
#include "returns/sars/fields/error_log.h"
#include "setup/periods/pay_periods.h"
#include "support/payroll_fixture.h"
#include "support/period_rows.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>

namespace velder {

// A record's "code,value" pairs, 9999 left out.
inline QStringList recordFields(const QString &line)
{
    // Splits at each comma without regard to quotes, so a value holding a comma would shift the
    // pairs after it.
    const QStringList parts = line.split(QLatin1Char(','));
    QStringList fields;
    // The step of two needs a partner for each code: "6010,3,9999" has three parts, so index 0
    // gives "6010,3" and index 2 has no partner, which is how the closing 9999 drops out.
    for (qsizetype index = 0; index + 1 < parts.size(); index += 2)
        fields << parts.at(index) + QLatin1Char(',') + parts.at(index + 1);
    return fields;
}

// Takes the first four characters of each pair, so it relies on codes of four digits. A code that
// occurs more than once in a record is returned as often, as the code sum needs.
inline QStringList recordCodes(const QString &line)
{
    QStringList codes;
    for (const QString &field : recordFields(line))
        codes << field.left(4);
    return codes;
}

// The trailer of a file without amounts: the employer record (its code sum
// given) and the employee records.
inline QString trailerWithoutAmounts(qint64 employerCodeSum, const QStringList &records)
{
    // recordCodes leaves out the closing 9999, so one is added back per employee record. The
    // employer's sum already holds its own: 61061 for the fixture's company.
    qint64 codeSum = employerCodeSum + 9999 * records.size();
    for (const QString &record : records)
        for (const QString &code : recordCodes(record))
            codeSum += code.toLongLong();
    // The employer record is the extra one in the count; the trailer counts neither itself nor its
    // own codes.
    return QStringLiteral("6010,%1,6020,%2,6030,0.00,9999").arg(records.size() + 1).arg(codeSum);
}

// Opens a new table object for each helper call, so a value is read back only after it was posted.
// Tests change single fields of this complete payroll to bring about one finding at a time.
class SarsFileFixture {
public:
    SarsFileFixture()
    {
        setCompany({{"FirmaNaam", "Velder Toets"},
                    {"SDLRefNo", "L230767891"},
                    {"UIFRefNo", "U230767891"},
                    {"Position", "Manager"},
                    {"Fax", "0821234567"},
                    {"Epos", "info@velder.co.za"},
                    {"SIC", "01110"},
                    {"Diplomatic", "N"},
                    {"ComplexNo", "1"},
                    {"Complex", "Park"},
                    {"Adreslyn1", "12"},
                    {"Adreslyn2", "Main Road"},
                    {"Adreslyn3", "Centurion"},
                    {"Adreslyn4", "Pretoria"},
                    {"Poskode", "0157"},
                    {"Diplomatiek", "ZA"},
                    {"IRP5NO", "01000001"},
                    {"BetaalPeriode", "Maandeliks"}});
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->edit();
        // setCompany writes strings, so the numeric company fields are set apart. A double holds
        // this ten-digit number exactly, though it is too large for a 32-bit integer.
        company->field("LBSnommer").setFloat(7230767891.0);
        company->field("Belastingjaar").setFloat(2026);
        company->post();
        auto creator = fixture.openTable(QStringLiteral("Skepper"));
        creator->edit();
        creator->field("Indikator").setString(QStringLiteral("TEST"));
        creator->field("Kontakpersoon").setString(QStringLiteral("Jan"));
        creator->field("Telefoon").setString(QStringLiteral("0123456789"));
        creator->field("FindatumEerste").setDate(QDate(2025, 3, 1));
        creator->field("FindatumLaaste").setDate(QDate(2026, 2, 28));
        creator->post();
        auto periods = fixture.openTable(QStringLiteral("PERIODES"));
        const QDate firstDay(2025, 3, 1);
        // Month 0 becomes period 1, 2025/03/01 to 2025/03/31, and month 11 becomes period 12,
        // 2026/02/01 to 2026/02/28. Taking a day off the next month's first gives the right end
        // for months of any length.
        for (int month = 0; month < 12; ++month)
            appendPeriod(*periods, month + 1, firstDay.addMonths(month),
                         firstDay.addMonths(month + 1).addDays(-1), PostedPeriodMark);
        fixture.addStandardPaySheetRows();
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        for (const FixtureEmployee &employee : PayrollFixture::standardEmployees()) {
            // The edits below go to the table's current record, so the employee has to be found
            // first.
            EXPECT_TRUE(master->locate({QStringLiteral("Nommer")}, {employee.number}));
            setTextFields(*master, CompleteEmployee);
            master->edit();
            // Agrees with the identity number in CompleteEmployee, whose first six digits 800101
            // are this date. The text fields were posted already, so the date needs its own edit
            // and post.
            master->field("Geboortedatum").setDate(QDate(1980, 1, 1));
            master->post();
        }
    }

    using TextFields = std::initializer_list<std::pair<const char *, const char *>>;

    // An individual with an identity number, his addresses and cash pay.
    static constexpr TextFields CompleteEmployee = {
        {"AardPersoon", "A - Individual"},
        {"Certificate", "IT3(a)"},
        {"ETI", "N"},
        {"RedeKode", "02 - Vergoeding is minder as belastingdrempel"},
        {"Handelsnaam", "Adams"},
        {"Volle voorname", "John"},
        {"Voorletters", "J"},
        {"ID nommer", "8001015009087"},
        {"SIC", "01110"},
        {"Werktel", "0123456789"},
        {"BusStreet", "Main"},
        {"BusSuburb", "Centurion"},
        {"BusCity", "Pretoria"},
        {"BusPostal", "0157"},
        {"CountryCode", "ZA"},
        {"ResStreet", "Kerk"},
        {"ResSuburb", "Lyttelton"},
        {"ResPostal", "0157"},
        {"CCodeRes", "ZA"},
        {"PostalisCO", "N"},
        {"Postal3218", "1"},
    };

    // Sets text fields of the table's current record.
    static void setTextFields(Table &table, TextFields values)
    {
        // Edits and posts in one go, so the caller must have the table on the wanted record and
        // must not have an edit of its own open.
        table.edit();
        for (const auto &[field, value] : values)
            table.field(QString::fromLatin1(field)).setString(QString::fromUtf8(value));
        table.post();
    }

    void setCompany(TextFields values)
    {
        // The table returned by openTable is a temporary that lives to the end of this statement,
        // long enough for the edit and the post.
        setTextFields(*fixture.openTable(QStringLiteral("FIRMA")), values);
    }

    // The employee master on the employee.
    std::unique_ptr<Table> masterOf(int number)
    {
        // The caller owns the table. An unknown number fails the test but does not stop it, and
        // the table is still returned.
        auto table = fixture.openTable(QStringLiteral("AANSTEL"));
        EXPECT_TRUE(table->locate({QStringLiteral("Nommer")}, {number}));
        return table;
    }

    void setMaster(int number, TextFields values) { setTextFields(*masterOf(number), values); }

    QString masterField(int number, const char *field)
    {
        return masterOf(number)->field(QString::fromLatin1(field)).asString();
    }

    void addTaxLine(int number, const char *code, int group, const char *amount)
    {
        auto tax = fixture.openTable(QStringLiteral("Tax"));
        tax->append();
        tax->field("Nommer").setInteger(number);
        tax->field("Kode").setString(QString::fromLatin1(code));
        tax->field("Grp").setInteger(group);
        tax->field("Beskrywing").setString(QStringLiteral("Kode ") + code);
        // The parsed amount is used unchecked, so the text must be a valid amount such as
        // "1234.56".
        tax->field("Bedrag").setMoney(*Money::parse(QString::fromLatin1(amount)));
        tax->post();
    }

    QStringList logLines() const
    {
        // Reads the log from disk, so a test that opens an ErrorLog itself closes it before
        // calling this.
        return readAnsiLines(QDir(fixture.payrollFolder).filePath(ErrorLog::FileName));
    }

    // Sole data member, so it is built before the constructor body fills it.
    PayrollFixture fixture;
};

} // namespace velder
