// The clock form's commands of normal hours, time slots, shifts, the clock
// manuals and the attendance resets, plugged into `form.hooks`.
#pragma once

namespace velder {

class TForm5000A;

void addNormalHoursHooks(TForm5000A &form);

// The full-hours controls show what "Normal hours for this period" set.
void showFullHours(TForm5000A &form);

} // namespace velder
