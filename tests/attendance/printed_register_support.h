// A payroll for the printed registers: the clock payroll's three pay-sheet
// lines in pay groups 1, 2 and 2, and the company's current period 2 of 1 to
// 31 March 2026.
//
//   no  name       Werkspan   BetaalGrp
//   1   Adams J    Boord      1
//   2   Botha P    O'Brien    2
//   5   Cloete M   Pakhuis    2
#pragma once

#include "attendance/clock_support.h"

namespace velder {

class RegisterPayroll : public ClockPayroll {
public:
    RegisterPayroll()
    {
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        for (const auto &[number, group] : {std::pair{1, 1}, {2, 2}, {5, 2}}) {
            paySheet->locate({QStringLiteral("Nommer")}, {number});
            paySheet->edit();
            paySheet->field("BetaalGrp").setInteger(group);
            paySheet->post();
        }
        auto periods = fixture.openTable(QStringLiteral("PERIODES"));
        appendPeriod(*periods, 2, QDate(2026, 3, 1), QDate(2026, 3, 31));
        setCurrentPeriod(*fixture.openTable(QStringLiteral("FIRMA")), 2);
    }

    QString settingsPath() const
    {
        return QDir(fixture.payrollFolder).filePath(QStringLiteral("Begindag.ini"));
    }
};

} // namespace velder
