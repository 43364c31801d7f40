// What the register's carries ask of the period before they write into the
// pay sheets: that the register's rows are days of the current period, so
// that no day of another period is carried into the pay sheets.
#pragma once

#include "attendance/register/register_steps.h"

namespace velder {

struct Session;

// The current period as the open payroll stores it now (currentRegisterPeriod()).
std::optional<RegisterPeriod> storedCurrentPeriod(Session &session);

// Raises, naming the current period and the employee of a row without a
// date or else the earliest day outside it, where a register row ("RegInlees"
// of the open payroll, every employee's) is undated or dated outside the
// period current as stored now; nothing where the payroll has no current
// period.  One statement over the rows: the carries run it inside
// their own transaction, so that what they carry is what it found.
void requireRowsInCurrentPeriod(Session &session);

} // namespace velder
