// The full hours before overtime: the normal hours of a period are capped
// at the full hours F (VOLURE, shift 1's, whatever the employee's shift) and
// the hours past F are overtime; an employee who worked fewer than F hours
// has all of them as normal hours.  Only `Hoev1` and `Hoev2` of the pay sheet
// `paySheet` (as filtered) change, written through it in one transaction so
// that its line amounts follow, and only where line 1 is paid by the hour
// (line_one_pay.h).  A later summary undoes the rule.
#pragma once

namespace velder {

class ClockSettings;
class DataModule;
struct SystemFormats;

// "FullHrs Before Overtime - Shift0 Only" and its menu item: for each row, a
// first pass when it has overtime and its normal hours fall short of F (their
// sum split at F, even when it is 0 or less), then the second pass: normal
// plus overtime (when positive) split again at F.  A VOLURE that is no number
// is refused before the question.
void fullHoursBeforeOvertime(DataModule &data, const ClockSettings &settings,
                             const SystemFormats &formats);
// The second pass alone, which no control invokes.
void recalculateWithinFullHours(DataModule &data, const ClockSettings &settings,
                                const SystemFormats &formats);

} // namespace velder
