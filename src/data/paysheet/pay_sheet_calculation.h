// The figures of one pay-sheet row: line amounts, gross and net pay, the
// cash-rounded net pay, leave, hours and costing figures.
//
// A pure function of the row's stored values and its context (the account
// cache, the hours a unit of the employee's line 1 stands for, the hour
// accounts, the labour-costing boxes, the company's rounding and the
// employee's normal hours), so any screen can work out a row in edit, and the
// pay sheet's calculated fields use the same code.
#pragma once

#include "core/account_roles.h"
#include "platform/money/money.h"

#include <QString>
#include <array>
#include <optional>

namespace velder {

struct PaySheetRow {
    std::array<double, 10> Hoev{};
    std::array<Money, 10> Tarief{};
    std::array<Money, 10> Bedrag{};
    double BV = 0, OV = 0, SV = 0, MV = 0;
    double UreGewerk = 0;
    double TotHoev1 = 0;
};

struct PaySheetContext {
    std::array<bool, AccountCount> paidInMoney{}; // accounts 1..20
    // The hours one unit of the employee's line 1 stands for; none where the
    // payroll never chose how line 1 is paid.
    std::optional<double> lineOneHours = 1;
    std::array<bool, 10> hourAccounts{}; // earning lines 1..10 counted in hours
    bool labourCosting = false;
    std::array<bool, 10> costingAccounts{};
    QString afronding;   // company rounding unit
    QString afronding1;  // company rounding direction
    double werksure = 0; // the employee's normal hours
};

struct PaySheetFigures {
    std::array<Money, 10> lineAmounts{};
    Money totalEarnings, Kontver, totalDeductions, Netto;
    std::optional<Money> roundedNet;
    double normalHours = 0;
    std::optional<double> ASV;
    double sickLeaveEarned = 0;
    Money sickLeaveBalance;
    std::optional<double> finalRate;
    std::optional<double> leaveHours; // none where line 1 counts and its hours are not known
    std::optional<double> costingAmount;
};

PaySheetFigures calculatePaySheet(const PaySheetRow &row, const PaySheetContext &context);

// Parts of the figures for a step that needs no more of them: the earning
// lines' amounts (`lineAmounts`) and the hours of the hour accounts (`leaveHours`),
// worked out as calculatePaySheet works them out.
std::array<Money, 10> earningAmounts(const PaySheetRow &row);
// None where line 1 counts, holds a quantity and its hours are not known.
std::optional<double> hourAccountHours(const PaySheetRow &row, const PaySheetContext &context);

// The net pay rounded for a cash envelope by the company's unit ("01c", "05c",
// "10c", "50c", "R1", "R5", "R10") and direction ("Na Onder" down, else up);
// nothing for an unknown unit and for "R5"/"R10" downwards.
std::optional<Money> cashRounding(Money net, const QString &afronding, const QString &afronding1);

} // namespace velder
