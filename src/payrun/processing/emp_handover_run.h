// Which run the EMP hand-over belongs to: the processing reports name the
// period and whether the run's selection held every paid pay sheet; the
// update passes on only the figures of its own period over every employee.
#pragma once

#include "core/emp_handover.h"

namespace velder {

class TFormdata;
struct RunRanges;
struct Session;

// The current period of the company record, and whether `ranges` hold every
// paid pay sheet.
EmpHandOverRun empHandOverRunOf(TFormdata &data, const RunRanges &ranges);

// Before the update's month dialog: false after saying why the open
// payroll's hand-over may not be posted.  Without a hand-over the month
// dialog says what to do.
bool empHandOverFitsUpdate(TFormdata &data);

// After the posting the hand-over is spent and goes; a file that cannot go is
// named in a warning, and the posting stands.
void removePostedEmpHandOver(Session &session);

} // namespace velder
