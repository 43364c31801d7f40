// A payroll with a pay sheet for its three employees, the current period
// 1 to 31 March 2025 and the session's clock inside it.
#pragma once

#include "platform/db/connection/query.h"
#include "platform/ini/ini_file.h"
#include "setup/payroll_settings_files.h"
#include "support/payroll_fixture.h"

#include <QDateTime>
#include <QStringList>

namespace velder {

// The company record's current period runs from `begin` to `end`.
inline void setCompanyPeriodDates(PayrollFixture &fixture, const QDate &begin, const QDate &end)
{
    auto company = fixture.openTable(QStringLiteral("FIRMA"));
    company->first();
    company->edit();
    company->field("BPerDatum").setDate(begin);
    company->field("EPerDatum").setDate(end);
    company->post();
}

// The unit `Eenh` of pay account `number`: "Hour", "Day" or "Period" for
// account 1 says how line 1 is paid.
inline void setAccountUnit(PayrollFixture &fixture, int number, const QString &unit)
{
    auto accounts = fixture.openTable(QStringLiteral("REKENING"));
    accounts->locate({QStringLiteral("No")}, {number});
    accounts->edit();
    accounts->field("Eenh").setString(unit);
    accounts->post();
}

// How line 1 is paid ("Hour", "Day" or "Period"), as Overtime Calculation
// keeps it: the setting, account 1's unit, and lines 2 and 3 paid by the hour.
inline void setLineOnePaidPer(PayrollFixture &fixture, const QString &paidPer)
{
    inFolder(fixture.payrollFolder, ResetFile)
        .writeString(QStringLiteral("OverTimeCalc"), QStringLiteral("TimeWorkPaidPer"), paidPer);
    setAccountUnit(fixture, 1, paidPer);
    setAccountUnit(fixture, 2, QStringLiteral("Hour"));
    setAccountUnit(fixture, 3, QStringLiteral("Hour"));
}

// The hours of a day of line 1 (`DEELTAL`) as Overtime Calculation saves them.
inline void setLineOneHoursPerDay(PayrollFixture &fixture, double hoursPerDay)
{
    inFolder(fixture.payrollFolder, ResetFile)
        .writeString(ResetSection, DeeltalKey, QString::number(hoursPerDay));
}

// How employee `number`'s line 1 is paid: the payroll's "TimeWork (Account
// 1) is paid per" and his normal quantity `Werksure` (1 a period's wage).
inline void setEmployeeLineOne(PayrollFixture &fixture, int number, const QString &paidPer,
                               double normalQuantity, double ownDay = 0, double ownWeek = 0)
{
    inFolder(fixture.payrollFolder, ResetFile)
        .writeString(QStringLiteral("OverTimeCalc"), QStringLiteral("TimeWorkPaidPer"), paidPer);
    auto master = fixture.openTable(QStringLiteral("AANSTEL"));
    ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {number}));
    master->edit();
    master->field("Werksure").setFloat(normalQuantity);
    master->field("Dagure").setFloat(ownDay);
    master->field("Weekure").setFloat(ownWeek);
    master->post();
}

// `count` more employees numbered from 101, each with an unpaid pay-sheet row
// and nothing else: rows for a step to walk.
inline void addBareEmployees(PayrollFixture &fixture, int count)
{
    QStringList numbers;
    for (int number = 101; number < 101 + count; ++number)
        numbers << QStringLiteral("(%1)").arg(number);
    for (const char *table : {"AANSTEL", "BSTAAT"}) {
        Query insert(*fixture.databases);
        insert.setDatabaseFolder(fixture.payrollFolder);
        insert.setSql(QStringLiteral("INSERT INTO {db}.%1 (Nommer) VALUES %2")
                          .arg(QString::fromLatin1(table), numbers.join(u',')));
        insert.execute();
    }
}

class PaySheetPayroll {
public:
    PaySheetPayroll()
    {
        setCompanyPeriodDates(fixture, QDate(2025, 3, 1), QDate(2025, 3, 31));
        fixture.addStandardPaySheetRows();
        setNow(QDateTime(QDate(2025, 3, 15), QTime(10, 0)));
    }

    // Employee 1's pay-sheet row into work team A, 2's into D, 5's into B.
    void setWorkTeams()
    {
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        const std::pair<int, const char *> teams[] = {{1, "A"}, {2, "D"}, {5, "B"}};
        for (const auto &[employee, team] : teams) {
            paySheet->locate({QStringLiteral("Nommer")}, {employee});
            paySheet->edit();
            paySheet->field("Werkspan").setString(QString::fromLatin1(team));
            paySheet->post();
        }
    }

    void setNow(const QDateTime &now)
    {
        fixture.session->clock = [now] { return now; };
    }

    PayrollFixture fixture;
};

} // namespace velder
