// The clock form's commands of normal hours, time slots, shifts, the clock
// manuals and the attendance resets, plugged into `form.hooks`.
#pragma once

namespace velder {

class ClockForm;

void addNormalHoursHooks(ClockForm &form);

// The full-hours controls show what "Normal hours for this period" set.
void showFullHours(ClockForm &form);

} // namespace velder
