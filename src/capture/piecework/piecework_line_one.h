// The payroll's rule of line 1 the piecework lines price a worker's normal
// hour by, read from the payroll's settings as they stand while it lives
// (setup/payrules/saved_line_one_rule.h): the form holds one while it shows,
// "Apply MinWage" one while it runs.
#pragma once

#include "setup/payrules/saved_line_one_rule.h"

namespace velder {

// Where the rule cannot be had (line 1's pay never chosen, `DEELTAL`
// unusable, a period's hours beyond the Act's week) no line shows a normal
// rate, and takeSavedMeanwhile() raises the reader's Error.
class PieceworkLineOneRule : public SavedLineOneRule {
public:
    explicit PieceworkLineOneRule(DataModule &data);
};

} // namespace velder
