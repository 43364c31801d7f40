// A payroll with a pay sheet for its three employees, the current period
// 1 to 31 March 2025 and the session's clock inside it.
#pragma once

#include "support/payroll_fixture.h"

#include <QDateTime>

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
