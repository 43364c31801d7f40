// An employee's rows across the payroll's employee-keyed tables, for the
// removal tests: one row in every such table, debts on three accounts with
// their transactions, a count of what is left of him afterwards and what each
// removal takes.
#pragma once

#include "employees/employee_keyed_tables.h"
#include "platform/db/table/filter.h"
#include "support/payroll_fixture.h"

#include <QMap>

namespace velder {

// Debt accounts the seeded employees owe on.
inline const QList<int> &debtAccounts()
{
    static const QList<int> accounts = {13, 14, 15};
    return accounts;
}

inline void addKeyedRow(PayrollFixture &fixture, const QString &tableName, const QString &keyField,
                        int number)
{
    auto table = fixture.openTable(tableName);
    table->append();
    table->field(keyField).setInteger(number);
    table->post();
}

inline void addDebts(PayrollFixture &fixture, int number)
{
    auto balances = fixture.openTable(QStringLiteral("SKULD1"));
    auto transactions = fixture.openTable(QStringLiteral("SKULD2"));
    for (int account : debtAccounts()) {
        balances->append();
        balances->field("Klok").setInteger(number);
        balances->field("Rekening").setInteger(account);
        balances->field("Balans").setString(QStringLiteral("100.00"));
        balances->post();
        for (const char *amount : {"60.00", "40.00"}) {
            transactions->append();
            transactions->field("Klok").setInteger(number);
            transactions->field("Rekening").setInteger(account);
            transactions->field("Debiet").setString(QString::fromLatin1(amount));
            transactions->post();
        }
    }
}

// His pay-sheet row, notes, service period, duties, fingerprints, history,
// certificates and a row in every other employee-keyed table; his debts.
inline void addEmployeeRows(PayrollFixture &fixture, int number)
{
    for (const EmployeeKeyedTable &keyed : employeeKeyedTables())
        if (keyed.table != QStringLiteral("AANSTEL") && keyed.table != QStringLiteral("SKULD1") &&
            keyed.table != QStringLiteral("SKULD2"))
            addKeyedRow(fixture, keyed.table, keyed.keyField, number);
    addKeyedRow(fixture, QStringLiteral("Trsaksie"), QStringLiteral("Klok"), number);
    addDebts(fixture, number);
}

// Rows holding his number, per employee-keyed table that has any.
inline QMap<QString, int> rowsOf(PayrollFixture &fixture, int number)
{
    QMap<QString, int> rows;
    for (const EmployeeKeyedTable &keyed : employeeKeyedTables()) {
        Table table(*fixture.databases, keyed.table);
        table.setDatabaseFolder(fixture.payrollFolder);
        table.setFilter(Filter::where(keyed.keyField, Filter::Equal, number));
        table.setFiltered(true);
        table.open();
        if (!table.isEmpty())
            rows.insert(keyed.table, table.recordCount());
    }
    return rows;
}

// The tables every removal empties of his rows (his notes go with the master
// record); his service periods, duty lines and posted pay sheets stay.
inline const QStringList &removedTables()
{
    static const QStringList tables = {"AANSTEL",  "AANSTEL1", "BSTAAT",   "LEAVE",    "Briewe",
                                       "KURSUSSE", "VORDER",   "SKULD1",   "SKULD2",   "WAARSKU",
                                       "AANPRYS",  "PERSOPM",  "PROJEKTE", "EIENSKAP", "Trsaksie"};
    return tables;
}

// The statutory records that outlive every removal.
inline const QStringList &keptRecordTables()
{
    static const QStringList tables = {"Ontslag",      "PLIGTE", "Bstaat1",   "PligVer",
                                       "fingerprints", "Tax",    "ETI_split", "UI19_schedule"};
    return tables;
}

// His rows as they should be after a removal that emptied `removed`.
inline QMap<QString, int> keptOf(QMap<QString, int> rows, const QStringList &removed)
{
    for (const QString &table : removed)
        rows.remove(table);
    return rows;
}

} // namespace velder
