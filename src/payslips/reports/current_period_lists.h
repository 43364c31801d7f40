// The lists of the pay sheet's menu "Verslae slegs vir huidige periode": the
// current period's pay-sheet rows as spreadsheets of the earnings and the
// deductions, the quantities, the debt balances and the contributors of
// accounts 12 and 13, and the reconciliation of the statutory totals of every
// period.  Each list's selection is a filter with bound values, set on the
// pay sheet only while its rows are read and removed also when that fails.
#pragma once

#include "platform/report/report.h"

#include <QString>
#include <utility>

namespace velder {

class DataModule;

enum class CurrentPeriodList {
    SumEarnings,     // FR_SumEarnings, "Sigblad verdienstes"
    SumDeductions,   // FR_SumDetuctions, "Sigblad aftrekkings"
    Quantities1to5,  // FR_Hoev1, "Hoeveelhede 1-5"
    Quantities6to10, // FR_Hoev2, "Hoeveelhede 6 -10"
    DebtBalances,    // FR_Balans, "Skuld Balanse"
    Account12,       // FR_Account12, "Rekening nommer 12 - WVF"
    Account13,       // FR_Account13, "Rekening nommer 13"
};

// The spreadsheets show an account's name on two heading lines: its
// characters 1-10 over 11-20.
std::pair<QString, QString> headingHalves(const QString &accountName);

// The list over the pay sheet as it stands in the current period, the
// payroll's name in its title lines; the pay sheet comes back on its first row.
Report currentPeriodList(DataModule &data, CurrentPeriodList list, const QString &payrollName);

// FR_SDLUIF: every period of "PERIODES", posted or not, with the totals.
Report statutoryReconciliation(DataModule &data);

} // namespace velder
