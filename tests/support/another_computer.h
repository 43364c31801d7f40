// What another computer on the same payroll does meanwhile, on a connection
// of its own: stores a value in one field of an employee's row.
#pragma once

#include "platform/db/table/table.h"
#include "support/payroll_fixture.h"

namespace velder {

inline void storeFromAnotherComputer(const PayrollFixture &fixture, const QString &table,
                                     int employee, const char *field, const QString &text)
{
    const auto otherComputer = fixture.openDatabases();
    Table theirs(*otherComputer, table);
    theirs.setDatabaseFolder(fixture.payrollFolder);
    theirs.open();
    if (!theirs.locate({QStringLiteral("Nommer")}, {employee}))
        throw Error(QStringLiteral("no row of employee %1 in %2").arg(employee).arg(table));
    theirs.edit();
    theirs.field(QString::fromLatin1(field)).setString(text);
    theirs.post();
}

// The employee's value of a field as stored now.
inline QString storedValue(PayrollFixture &fixture, const QString &table, int employee,
                           const char *field)
{
    auto row = fixture.openTable(table);
    if (!row->locate({QStringLiteral("Nommer")}, {employee}))
        return QStringLiteral("(no row)");
    return row->field(QString::fromLatin1(field)).asString();
}

} // namespace velder
