// A payroll ready for the SARS e-filing file: a company with every employer
// field filled, the creator record with a February tax period, a pay-sheet
// row and a master for each standard employee, and readers of the file's
// records.
#pragma once

#include "platform/text/cp1252.h"
#include "returns/sars/error_log.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <QStringList>

namespace velder {

// A record's "code,value" pairs, 9999 left out.
inline QStringList recordFields(const QString &line)
{
    const QStringList parts = line.split(QLatin1Char(','));
    QStringList fields;
    for (qsizetype index = 0; index + 1 < parts.size(); index += 2)
        fields << parts.at(index) + QLatin1Char(',') + parts.at(index + 1);
    return fields;
}

inline QStringList recordCodes(const QString &line)
{
    QStringList codes;
    for (const QString &field : recordFields(line))
        codes << field.left(4);
    return codes;
}

class SarsFileFixture {
public:
    SarsFileFixture()
    {
        setCompany({{"FirmaNaam", "Velder Toets"}, {"SDLRefNo", "L230767891"},
                    {"UIFRefNo", "U230767891"},    {"Position", "Manager"},
                    {"Fax", "0821234567"},         {"Epos", "info@velder.co.za"},
                    {"SIC", "01110"},              {"Diplomatic", "N"},
                    {"ComplexNo", "1"},            {"Complex", "Park"},
                    {"Adreslyn1", "12"},           {"Adreslyn2", "Main Road"},
                    {"Adreslyn3", "Centurion"},    {"Adreslyn4", "Pretoria"},
                    {"Poskode", "0157"},           {"Diplomatiek", "ZA"},
                    {"IRP5NO", "01000001"},        {"BetaalPeriode", "Maandeliks"}});
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->edit();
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
        fixture.addStandardPaySheetRows();
    }

    using TextFields = std::initializer_list<std::pair<const char *, const char *>>;

    // Sets text fields of the table's current record.
    static void setTextFields(Table &table, TextFields values)
    {
        table.edit();
        for (const auto &[field, value] : values)
            table.field(QString::fromLatin1(field)).setString(QString::fromUtf8(value));
        table.post();
    }

    void setCompany(TextFields values)
    {
        setTextFields(*fixture.openTable(QStringLiteral("FIRMA")), values);
    }

    void addTaxLine(int number, const char *code, int group, const char *amount)
    {
        auto tax = fixture.openTable(QStringLiteral("Tax"));
        tax->append();
        tax->field("Nommer").setInteger(number);
        tax->field("Kode").setString(QString::fromLatin1(code));
        tax->field("Grp").setInteger(group);
        tax->field("Beskrywing").setString(QStringLiteral("Kode ") + code);
        tax->field("Bedrag").setMoney(*Money::parse(QString::fromLatin1(amount)));
        tax->post();
    }

    QStringList logLines() const
    {
        return readAnsiLines(QDir(fixture.payrollFolder).filePath(ErrorLog::FileName));
    }

    PayrollFixture fixture;
};

} // namespace velder
