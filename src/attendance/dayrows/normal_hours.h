// The normal hours of the period day table "BSure" and the full hours of the
// pay period before overtime, for each shift pattern (shift_patterns.h).
#pragma once

#include "attendance/clock_text.h"

namespace velder {

class ClockSettings;
class Progress;
class Table;
class DataModule;

// A shift's normal hours of a day: its length rounded to one decimal, less
// the lunch minutes when the employees clock out for lunch; never below 0.
double dayNormalHours(const ClockSettings &settings, int shift, const SystemFormats &formats);

// A shift's ordinary day by the normal hours setup: the longest hours of its
// column in the period day table `periodDays` on a day that is no holiday, or,
// where it holds none, dayNormalHours().  Lunch not clocked is not taken off.
double setupDayHours(Table &periodDays, const ClockSettings &settings, int shift,
                     const SystemFormats &formats);

// "Fill Normal Hours": asks "Fill normal hours?", then writes each pattern's
// day hours into its column on the Monday to Friday rows of `paySheetHours`
// (Saturday, Sunday and the holiday flags stay), in one transaction, and
// says "Done!".
void fillNormalHours(DataModule &data, const ClockSettings &settings, const SystemFormats &formats);

// The full hours of each pattern over the day rows dated within the company's
// period: a day longer than the lunch threshold loses its lunch when the
// employees do not clock out for it.
double periodFullHours(Table &days, const ClockSettings &settings, int shift,
                       const SystemFormats &formats, const QDate &begin, const QDate &end);
// "Normal hours for this period": VOLURE, VOLURE2 and VOLURE3 become the
// shortest decimal text of each pattern's full hours.  `progress` may be null.
void normalHoursForPeriod(DataModule &data, ClockSettings &settings, const SystemFormats &formats,
                          Progress *progress);

extern const QString FillNormalHoursQuestion; // "Fill normal hours?"

} // namespace velder
