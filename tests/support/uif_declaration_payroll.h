// A payroll ready for its UIF declaration file, for the tests of the file and
// of its build: the company's UIF details (reference "9876543/6") and old
// totals, the creator record, employees 1 (a contributor) and 2 (who has
// left, a non-contributor) "Geregistreer" with every field the file
// declares, 5 "Geregistreer" but excluded and 7 "Ongeregistreer".  Nothing in
// it draws a fault, so a test changes one value and sees one finding.
#pragma once

#include "platform/db/table/field.h"
#include "support/payroll_fixture.h"

#include <QDate>
#include <QList>
#include <QVariant>
#include <gtest/gtest.h>
#include <utility>

namespace velder {

using FieldValues = QList<std::pair<const char *, QVariant>>;

// Writes the values into the row in edit or insert and posts it.
inline void postValues(Table &table, const FieldValues &values)
{
    for (const auto &[name, value] : values) {
        Field field = table.field(QString::fromLatin1(name));
        field.setStoredValue(toStoredValue(field.def(), value));
    }
    table.post();
}

// The current row (a new one in an empty table) takes the values.
inline void setRowValues(Table &table, const FieldValues &values)
{
    if (table.eof())
        table.append();
    else
        table.edit();
    postValues(table, values);
}

inline void appendRowValues(Table &table, const FieldValues &values)
{
    table.append();
    postValues(table, values);
}

inline void setEmployeeValues(PayrollFixture &fixture, int number, const FieldValues &values)
{
    auto master = fixture.openTable(QStringLiteral("AANSTEL"));
    EXPECT_TRUE(master->locate({QStringLiteral("Nommer")}, {number})) << number;
    setRowValues(*master, values);
}

inline void setCompanyValues(PayrollFixture &fixture, const FieldValues &values)
{
    setRowValues(*fixture.openTable(QStringLiteral("FIRMA")), values);
}

inline void setCreatorValues(PayrollFixture &fixture, const FieldValues &values)
{
    setRowValues(*fixture.openTable(QStringLiteral("Skepper")), values);
}

inline void fillUifDeclarationPayroll(PayrollFixture &fixture)
{
    setCompanyValues(fixture, {{"WVFNommer", "9876543/6"},
                               {"Epos", "salaris@plaas.co.za"},
                               {"LBSnommer", 7123456789.0},
                               {"TBBB", "12000.00"},
                               {"TBUIF", "11500.50"},
                               {"TUIF2", "230.02"},
                               {"Aantal", 9}});
    setCreatorValues(
        fixture,
        {{"Indikator", "LIVE"}, {"Kontakpersoon", "Anna Smit"}, {"Telefoon", "0215551234"}});
    setEmployeeValues(fixture, 1,
                      {{"WVF", "Geregistreer"},
                       {"ID nommer", "7501015800089"},
                       {"Handelsnaam", "Adams"},
                       {"Volle voorname", "John Peter"},
                       {"Geboortedatum", QDate(1975, 1, 1)},
                       {"Datum indiens", QDate(2020, 3, 1)},
                       {"Datum ontslag", QDate(2027, 6, 30)}, // active: not declared
                       {"Diensstatus", "01 = Aktief"},
                       {"UIFRedekode", "00 = Bydraer"},
                       {"BBB", "5000.00"},
                       {"BUIF", "5000.00"},
                       {"UIF2", "100.00"},
                       {"Taknommer", "250655"},
                       {"Bankrekeningnr", "62123456789"},
                       {"Tipe rekening", "Lopende rekening"}});
    setEmployeeValues(fixture, 2,
                      {{"WVF", "Geregistreer"},
                       {"Aktief", "Onaktief"},
                       {"ID nommer", "8203155800081"},
                       {"Paspoortno", "P9876543"},
                       {"Handelsnaam", "Botha"},
                       {"Volle voorname", QString::fromUtf8("Daniël")},
                       {"Geboortedatum", QDate(1982, 3, 15)},
                       {"Datum indiens", QDate(2021, 6, 1)},
                       {"Datum ontslag", QDate(2027, 3, 20)},
                       {"Diensstatus", "06 = Resigned"},
                       {"UIFRedekode", "01 = Tydelike werknemer (minder as 24 uur per maand)"},
                       {"BBB", "700.00"},
                       {"BUIF", "0.00"},
                       {"UIF2", "0.00"},
                       {"Taknommer", "632005"},
                       {"Bankrekeningnr", "1020304050"},
                       {"Tipe rekening", "Savings"}});
    setEmployeeValues(fixture, 5, {{"WVF", "Geregistreer"}, {"Bklere5", true}});
    fixture.addEmployee({7, QStringLiteral("Du Toit K"), QStringLiteral("Aktief"),
                         QStringLiteral("Boord"), QStringLiteral("250.00")});
    setEmployeeValues(fixture, 7, {{"WVF", "Ongeregistreer"}});
}

} // namespace velder
