// What the renumbering and consolidation tests look at: every row of the
// employee-keyed tables as stored, plain SQL for bulk rows and for a trigger
// that fails one update, an employee's stored fields and the master's numbers.
#pragma once

#include "employees/employee_keyed_tables.h"
#include "employees/new_employee_setup.h"
#include "employees/technician_code.h"
#include "platform/db/connection/query.h"
#include "platform/db/connection/sqlite.h"
#include "support/payroll_fixture.h"

#include <QMap>
#include <QVariant>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace velder {

// Every stored row of every employee-keyed table, in the order written, as
// text ("Nr|Klok|...") so that a difference reads plainly.
inline std::map<std::string, std::vector<std::string>> everyKeyedRow(PayrollFixture &fixture)
{
    std::map<std::string, std::vector<std::string>> rows;
    for (const EmployeeKeyedTable &keyed : employeeKeyedTables()) {
        Query all(*fixture.databases);
        all.setDatabaseFolder(fixture.payrollFolder);
        all.setSql(QStringLiteral("SELECT * FROM {db}.%1 ORDER BY rowid")
                       .arg(quoteIdentifier(keyed.table)));
        all.open();
        for (all.first(); !all.eof(); all.next()) {
            QStringList row;
            for (const QString &column : all.columns())
                row.append(all.value(column).toString());
            rows[keyed.table.toStdString()].push_back(row.join(u'|').toStdString());
        }
    }
    return rows;
}

inline void runSql(PayrollFixture &fixture, const QString &sql,
                   const QList<std::pair<QString, QVariant>> &values = {})
{
    Query query(*fixture.databases);
    query.setDatabaseFolder(fixture.payrollFolder);
    query.setSql(sql);
    for (const auto &[name, value] : values)
        query.bind(name, value);
    query.execute();
}

// Employees `first`..`last` of one work group, straight into the master.
inline void addEmployeesInBulk(PayrollFixture &fixture, int first, int last, const QString &active,
                               const QString &group)
{
    runSql(fixture,
           QStringLiteral("WITH RECURSIVE n(x) AS (SELECT :first UNION ALL SELECT x + 1 FROM n "
                          "WHERE x < :last) INSERT INTO {db}.AANSTEL (Nommer, Aktief, Werkspan) "
                          "SELECT x, :active, :grp FROM n"),
           {{"first", first}, {"last", last}, {"active", active}, {"grp", group}});
}

// Makes SQLite refuse the update of `table`'s rows held by `number`.
inline void failUpdatesOf(PayrollFixture &fixture, const QString &table, int number)
{
    const EmployeeKeyedTable &keyed = employeeKeyedTable(table);
    runSql(fixture, QStringLiteral("CREATE TRIGGER {db}.failing BEFORE UPDATE ON %1 WHEN "
                                   "OLD.%2 = %3 BEGIN SELECT RAISE(ABORT, 'update refused'); END")
                        .arg(quoteIdentifier(keyed.table), quoteIdentifier(keyed.keyField))
                        .arg(number));
}

inline void setEmployeeField(PayrollFixture &fixture, int number, const QString &field,
                             const QString &value)
{
    auto master = fixture.openTable(QStringLiteral("AANSTEL"));
    ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {number})) << number;
    master->edit();
    master->field(field).setString(value);
    master->post();
}

} // namespace velder
