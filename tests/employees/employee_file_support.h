// Rows the employee-file tests build on: a job title with its duties, a work
// group, an employee's duty line and pay-sheet row.
#pragma once

#include "data/data_module.h"
#include "employees/pay_file.h"
#include "setup/accounts/accounts.h"
#include "support/payroll_fixture.h"

#include <QStringList>

namespace velder {

inline void addJob(PayrollFixture &fixture, const QString &job, double hours, double tariff,
                   const QString &benefits, const QStringList &duties)
{
    auto jobs = fixture.openTable(QStringLiteral("POSNAAM"));
    jobs->append();
    jobs->field("Posbenaming").setString(job);
    jobs->field("Ure").setFloat(hours);
    jobs->field("Uurtarief").setFloat(tariff);
    jobs->field("Voordele").setString(benefits);
    jobs->post();
    auto jobDuties = fixture.openTable(QStringLiteral("PosDet"));
    for (const QString &duty : duties) {
        jobDuties->append();
        jobDuties->field("Posnaam").setString(job);
        jobDuties->field("Plig").setString(duty);
        jobDuties->post();
    }
}

inline void addWorkGroup(PayrollFixture &fixture, const QString &name)
{
    auto groups = fixture.openTable(QStringLiteral("WSPAN"));
    groups->append();
    groups->field("Werkspan").setString(name);
    groups->post();
}

inline void addDuty(PayrollFixture &fixture, int number, const QString &duty)
{
    auto duties = fixture.openTable(QStringLiteral("PligVer"));
    duties->append();
    duties->field("No").setInteger(number);
    duties->field("Plig").setString(duty);
    duties->post();
}

// The employee's duty lines, in the order stored.
inline QStringList dutiesOf(PayrollFixture &fixture, int number)
{
    auto duties = fixture.openTable(QStringLiteral("PligVer"));
    QStringList lines;
    for (duties->first(); !duties->eof(); duties->next())
        if (duties->field("No").asInteger() == number)
            lines.append(duties->field("Plig").asString());
    return lines;
}

// Stands the data module's master on the employee and gives him a pay-sheet row.
inline void givePaySheetRow(PayrollFixture &fixture, int number)
{
    DataModule &data = *fixture.data;
    loadAccountSetup(*fixture.session, data.accounts);
    data.employees.locate({QStringLiteral("Nommer")}, {number});
    buildPaySheetRow(data);
}

// The stored master row of an employee.
inline std::unique_ptr<Table> storedEmployee(PayrollFixture &fixture, int number)
{
    auto employees = fixture.openTable(QStringLiteral("AANSTEL"));
    employees->locate({QStringLiteral("Nommer")}, {number});
    return employees;
}

inline std::unique_ptr<Table> storedPaySheetRow(PayrollFixture &fixture, int number)
{
    auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
    paySheet->locate({QStringLiteral("Nommer")}, {number});
    return paySheet;
}

} // namespace velder
