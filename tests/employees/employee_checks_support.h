// A master for the checks and clean-ups: the fixture's employees 1, 2
// (active) and 5 (inactive) with employees 3, 4 and 7 (active) added, the
// data module's master open in its browsing order (1, 2, 3, 4, 7, 5).
#pragma once

#include "employees/employee_tables.h"
#include "exchange_support.h"

namespace velder {

class CheckedPayroll {
public:
    CheckedPayroll()
    {
        for (int number : {3, 4, 7})
            fixture.addEmployee({number, QStringLiteral("Employee %1").arg(number),
                                 QStringLiteral("Aktief"), QStringLiteral("Boord"),
                                 QStringLiteral("200.00")});
        employees.setIndexName(BrowsingIndex);
        employees.open();
    }

    // Sets one field of each employee named.
    void set(const QString &field, const QList<std::pair<int, QString>> &values)
    {
        for (const auto &[number, value] : values)
            setEmployeeFields(fixture, number, {{field, value}});
        employees.refresh();
    }

    // The field of employees 1, 2, 3, 4, 5 and 7, "/" between them.
    QString stored(const QString &field)
    {
        QStringList values;
        for (int number : {1, 2, 3, 4, 5, 7})
            values.append(employeeTexts(fixture, number, {field}).front());
        return values.join(u'/');
    }

    PayrollFixture fixture;
    Session &session = *fixture.session;
    DataModule &data = *fixture.data;
    Table &employees = fixture.data->employees;
};

} // namespace velder
