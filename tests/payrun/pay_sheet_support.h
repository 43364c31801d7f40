// A payroll with a pay sheet for its three employees, the current period
// 1 to 31 March 2025 and the session's clock inside it.
#pragma once

#include "support/payroll_fixture.h"

#include <QDateTime>

namespace velder {

class PaySheetPayroll {
public:
    PaySheetPayroll()
    {
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        company->edit();
        company->field("BPerDatum").setDate(QDate(2025, 3, 1));
        company->field("EPerDatum").setDate(QDate(2025, 3, 31));
        company->post();
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        for (const FixtureEmployee &employee : PayrollFixture::standardEmployees()) {
            paySheet->append();
            paySheet->field("Nommer").setInteger(employee.number);
            paySheet->field("Naam").setString(employee.name);
            paySheet->post();
        }
        setNow(QDateTime(QDate(2025, 3, 15), QTime(10, 0)));
    }

    void setNow(const QDateTime &now)
    {
        fixture.session->clock = [now] { return now; };
    }

    PayrollFixture fixture;
};

} // namespace velder
