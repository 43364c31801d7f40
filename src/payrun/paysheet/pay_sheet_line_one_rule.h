// The rule of line 1 the pay sheet's leave hours (`LeaveHrs`) count by as a
// row is worked out, read from the payroll's settings as they stand
// (setup/payrules/saved_line_one_rule.h).
#pragma once

#include "setup/payrules/saved_line_one_rule.h"

namespace velder {

struct Session;

// None where the payroll never chose how line 1 is paid, which the rows then
// leave as they are.
class PaySheetLineOneRule : public SavedLineOneRule {
public:
    PaySheetLineOneRule(Session &session, DataModule &data);
};

} // namespace velder
