// What the register's carries ask of the period before they write into the
// pay sheets: that the register's rows are days of the current period, so
// that no day of another period is carried into the pay sheets.
#pragma once

#include "attendance/register/register_steps.h"

namespace velder {

class Databases;

// Raises, naming the day and the current period, where a register row
// ("RegInlees" of the payroll in `folder`, every employee's) is dated outside
// `period`.
void requireRowsInPeriod(Databases &databases, const QString &folder, const RegisterPeriod &period,
                         bool eng);

} // namespace velder
