// Raising the first tariff by a percentage and keeping the employee master's
// `Uurtarief` and the pay sheet's `Tarief1` equal.
//
// The session's increaseFromPaySheet, set by the caller, chooses the
// direction: the pay sheet's row is raised and the master of the same
// `Nommer` takes its new tariff, or the master is raised and the pay-sheet
// row of his number (when he has one) takes it.  The value of the other
// table is overwritten, not raised itself.
#pragma once

#include <QString>

namespace velder {

class Progress;
class DataModule;

enum class TariffScope { CurrentEmployee, Everyone };

// The percentage as typed: its first 20 characters read with "." as the
// decimal point whatever the computer's setting, with an optional sign and
// exponent; blank is 0.  Anything else raises "'<text>' is not a valid
// percentage".
double percentageFromText(const QString &text);

// One "Process": every tariff of the scope times (1 + percentage / 100),
// posted through the data module's views so their record rules run, in one
// transaction over both tables; a refused percentage changes nothing.  With
// Everyone, the raised table is walked from its first row in its order (the
// pay sheet under its filter).  `progress` may be null.
void increaseTariffs(DataModule &data, const QString &percentage, TariffScope scope,
                     Progress *progress);

} // namespace velder
