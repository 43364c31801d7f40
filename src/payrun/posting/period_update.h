// The update command ("Update Period", "<== Update period", "Pos = sluit
// periode af", "Update current period"): it closes the current period after
// processing and payslips.  Refused before the period's last day; the debt
// transactions are checked; paid pay sheets the last processing did not
// process, or that changed since, are refused by name, and a hand-over
// "EMP_Detail.dat" of another period, of a run over some employees only or of
// an earlier processing; the EMP201 month dialog takes the month's figures.
// Every question is asked before the payroll is held, so that one left open
// keeps no other computer out; once held, what they relied on is checked
// again (post_period.h).  After the warning the period is posted and every
// pay sheet reset for the new period, which its `Periode` then holds (an edit
// begun on the old one is refused), in one transaction, so that a failure or
// a killed program leaves either the period open with every pay sheet as it
// was, or the period posted with every pay sheet reset.  The posted hand-over
// is then removed.
#pragma once

#include "core/emp_handover.h"

#include <functional>
#include <optional>

namespace velder {

class DataModule;
struct PeriodWarning;

// The two dialogs of the command, shown by the pay sheet.
struct PeriodUpdateDialogs {
    // The EMP201 month dialog: the month's figures, or nothing when cancelled.
    std::function<std::optional<EmpMonthHandOver>()> empMonth;
    // The warning: true to go on.
    std::function<bool(const PeriodWarning &)> warning;
};

// True when the period was posted and the pay sheets reset: the pay sheet
// then closes.  Every stop has been said.
bool updatePeriod(DataModule &data, const PeriodUpdateDialogs &dialogs);

} // namespace velder
