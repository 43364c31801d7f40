// A period's UIF as the pay run works it out.
#include "core/uif/uif_contribution.h"

#include "core/pay_frequencies.h"
#include "platform/money/rounding.h"

#include <algorithm>

namespace velder {

Money periodUifCeiling(Money monthlyCeiling, const QString &betaalPeriode)
{
    const PeriodMonths months = periodMonths(betaalPeriode);
    return roundCentsScaled(monthlyCeiling, months.months, months.periods);
}

namespace {

// The contribution on the subject earnings up to the ceiling: above it, the
// contribution scaled down to the ceiling's share of the earnings.
Money contributionUpToTheCeiling(const PercentageSum &contribution, Money subject,
                                 Money periodCeiling)
{
    if (!contribution.isPositive() || subject <= Money() || subject < periodCeiling)
        return roundCents(contribution);
    return roundCentsScaled(contribution, periodCeiling, subject);
}

} // namespace

Money uifContribution(const PercentageSum &contribution, Money subject, const UifLimits &limits)
{
    if (contribution.isPositive() && contribution.isBelow(limits.floor))
        return limits.floor;
    // However high an account's percentage, the employee pays at most 1 % of
    // the ceiling.
    const Money cap = roundCentsScaled(limits.periodCeiling, 1, 100);
    return std::min(contributionUpToTheCeiling(contribution, subject, limits.periodCeiling), cap);
}

} // namespace velder
