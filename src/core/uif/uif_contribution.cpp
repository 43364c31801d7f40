// A period's UIF as the pay run works it out.
#include "core/uif/uif_contribution.h"

#include "core/pay_frequencies.h"
#include "platform/money/rounding.h"

namespace velder {

Money periodUifCeiling(Money monthlyCeiling, const QString &betaalPeriode)
{
    const PeriodMonths months = periodMonths(betaalPeriode);
    return roundCentsScaled(monthlyCeiling, months.months, months.periods);
}

namespace {

Money cappedContribution(const PercentageSum &contribution, Money subject, Money periodCeiling)
{
    if (!contribution.isPositive() || subject <= Money()) {
        const Money cap = roundCentsScaled(periodCeiling, 1, 100);
        return contribution.isBelow(cap) ? roundCents(contribution) : cap;
    }
    if (subject < periodCeiling)
        return roundCents(contribution);
    return roundCentsScaled(contribution, periodCeiling, subject);
}

} // namespace

Money uifContribution(const PercentageSum &contribution, Money subject, const UifLimits &limits)
{
    if (contribution.isPositive() && contribution.isBelow(limits.floor))
        return limits.floor;
    return cappedContribution(contribution, subject, limits.periodCeiling);
}

} // namespace velder
