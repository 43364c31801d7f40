// Pay periods per year as the certificates count them, by the company's pay
// frequency `BetaalPeriode`.  These are not the pay run's figures: a weekly
// payroll counts 53 weeks, and an August return counts half a year.  The
// certificate pass and the SARS file writers read this one table.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace velder {

// Nothing for a frequency the company setup does not offer.
std::optional<double> certificatePeriodsPerYear(const QString &payFrequency, bool augustReturn);

// The days of one service row within the tax period `first`..`last`: an
// empty start counts as before the period, an empty end as its last day.
int serviceDaysInPeriod(QDate start, QDate end, QDate first, QDate last);

// Whether the reconciliation period "yyyymm" is an August return.
bool isAugustReturn(const QString &reconPeriod);

} // namespace velder
