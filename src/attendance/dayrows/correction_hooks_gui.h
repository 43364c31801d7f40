// The clock form's corrections of punches, day rows and clock numbers,
// plugged into `form.hooks`.
#pragma once

namespace velder {

class ClockForm;

void addCorrectionHooks(ClockForm &form);

} // namespace velder
