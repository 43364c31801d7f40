// What the current ETI rule sets need filled in before they compute, checked
// after the service records: a minimum wage, and for every employee paid in a
// month he is not marked out of (`DisQ`), a date of birth and a service record
// that has him employed by that month.  Without them his incentive would come
// out nil for want of an age or a start nobody typed, so the run refuses and
// names what to fill in.
#pragma once

#include "platform/money/money.h"

#include <QStringList>

namespace velder {

class DataModule;

// One line per missing item, the minimum wage first, then the employees in the
// master's order (left on its first row); none when all is filled in.  Reads
// the month rows the preparation wrote.
QStringList missingEtiSetup(DataModule &data, const Money &minimumWage);

// The error that names them (the first few, and how many more).
QString etiSetupRefusal(const QStringList &missing);

} // namespace velder
