// The ETI figures of each pay period ("ETI_split"): the ETI remuneration and
// the ETI the payment history holds for the period, and the hours worked from
// the posted pay sheets ("Bstaat1").
//
// An earning account marked for ETI (its `ETI` value) raises the remuneration
// by its credit less its debit, times the mark; a deduction account marked for
// ETI lowers it by its debit less its credit, times the mark; account 24
// holds the ETI, debit less credit.  Amounts stay exact.
#pragma once

#include "core/line_one_hours.h"
#include "incentives/eti_settings.h"
#include "platform/money/money.h"

#include <QHash>

namespace velder {

class DataModule;

// Which accounts make the remuneration: the preparation takes the
// deductions too, the older preparation the earnings only.
enum class EtiGrossAccounts { EarningsAndDeductions, EarningsOnly };

struct AccountSums {
    Money debit;
    Money credit;
};

struct EtiPeriodAmounts {
    Money gross;
    Money eti;
};

// One period's amounts from its history sums by account.
EtiPeriodAmounts etiPeriodAmounts(const QHash<int, AccountSums> &byAccount,
                                  const EtiAccountFlags &flags, EtiGrossAccounts accounts);

// The sums over an employee's paid rows of one period in the posted pay sheets.
struct PaidQuantities {
    double quantity = 0; // Hoev1
    double hours = 0;    // UreGewerk
};

// `EtiPeriodHours`: none without hours per day, else the hours worked, else
// the quantity of earning line 1 in hours as the employee's wage is paid
// (`rule`, read once for the preparation, and his normal quantity and week).
double etiPeriodHours(const PaidQuantities &paid, const LineOneHours &rule,
                      const EmployeeLineOne &employee);

// Writes `Gross`, `ETI`, `HrsWorked` and `FullHours` of every "ETI_split"
// row of the master's current employee, reading his history and posted pay
// sheets with one grouped query each.  His full hours are his normal quantity
// (`Werksure`) counted in hours as his line 1 is paid.
void writePeriodFigures(DataModule &data, const EtiAccountFlags &flags, const LineOneHours &hours,
                        EtiGrossAccounts accounts);

} // namespace velder
