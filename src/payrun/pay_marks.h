// The marks the pay run reads and writes: a pay sheet paid this period, and
// (from the pay periods) a period still open or posted.
#pragma once

#include "setup/periods/pay_periods.h"

#include <QString>

namespace velder {

inline const QString PaidMark = QStringLiteral("Betaal");

} // namespace velder
