// Whether the periods the ETI steps read are posted.  The preparation reads
// the posted pay sheets and the history the period update writes, so before a
// month's periods are posted every figure of that month comes out nil.  The
// steps refuse while nothing is posted yet, while a month has some of its
// periods posted and others not, or while the current period was processed
// and is not posted yet, and name those months.
#pragma once

#include "incentives/eti_month_ranges.h"

#include <QStringList>
#include <optional>

namespace velder {

class DataModule;

// The months ("March 2026") whose periods are not yet posted, in period
// order; none when the steps may go on.  A period belongs to the month of its
// end date.  `processed` is the number of the current period when the last
// processing processed it.
QStringList etiMonthsNotPosted(const QList<EtiPeriod> &periods, std::optional<int> processed);

// Shows the error that names the months of the payroll's periods not yet
// posted; false when there are such months.
bool etiPeriodsPosted(DataModule &data);

} // namespace velder
