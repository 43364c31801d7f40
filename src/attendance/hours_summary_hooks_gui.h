// The clock form's summaries, full hours and Friday double time, plugged
// into `form.hooks`, with the Attendance tab's bar as their progress.
#pragma once

namespace velder {

class TForm5000A;

void addHoursSummaryHooks(TForm5000A &form);

} // namespace velder
