// A period's UIF as the pay run works it out, for every road that works it
// out again: the monthly ceiling scaled to the period exactly, and the
// contribution on the subject earnings up to it.
#pragma once

#include "platform/money/money.h"
#include "platform/money/percentage_sum.h"

#include <QString>

namespace velder {

// The monthly ceiling times the pay frequency's exact fraction of a month
// (a week's is 3/13 of it), rounded to cents; 0 for none of the seven.
Money periodUifCeiling(Money monthlyCeiling, const QString &betaalPeriode);

// The period's ceiling and the least UIF of an employee with remuneration
// (account 12's `Plafon` scaled to the period, and its `Vloer`).
struct UifLimits {
    Money periodCeiling;
    Money floor;
};

// The contribution, each earning at its percentage, on the subject earnings
// up to the period's ceiling; above it the contribution on the ceiling at the
// rate the subject earnings bear (1 % under the UIF, 0.9 % under Namibia's
// social security), rounded to cents once.  Never more than a hundredth of
// the ceiling, whatever the percentages (2 % of earnings above R17 712 a
// month is still R177.12).  A contribution below the floor is the floor;
// without remuneration there is none.
Money uifContribution(const PercentageSum &contribution, Money subject, const UifLimits &limits);

} // namespace velder
