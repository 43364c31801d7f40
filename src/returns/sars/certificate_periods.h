// Pay periods per year as the certificates count them, by the company's pay
// frequency `BetaalPeriode`.  These are not the pay run's figures: a weekly
// payroll counts 53 weeks, and an August return counts half a year.  The
// certificate pass and the SARS file writers read this one table.
#pragma once

#include <QString>
#include <optional>

namespace velder {

// Nothing for a frequency the company setup does not offer.
std::optional<double> certificatePeriodsPerYear(const QString &payFrequency, bool augustReturn);

// Whether the reconciliation period "yyyymm" is an August return.
bool isAugustReturn(const QString &reconPeriod);

} // namespace velder
