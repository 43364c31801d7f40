// The clock form's summaries: "Summarize" splits each register day of the
// pay sheet's employees into normal hours, overtime, double time and holiday
// hours and carries them into the pay sheet; "Day Totals" carries the days
// as they stand (hand edits included) without splitting them again.  Each
// has a form for the current employee, and "Summarize" an older form that
// takes shift 1's lunch for every day and has no date to start from.
//
// The pay sheet `paySheet` is walked as filtered, each employee's days
// through `attendanceRegister`; only the employees the clock is for are
// summarized, and a day holding a time without its pair stops the summary,
// named (clocked_days.h).  Every question, setting and the holiday account
// are checked before anything changes; the days and the pay sheet are then
// written in one transaction, so a setting that is no number (named in the
// message) leaves everything as it was.  A summary whose register days hold
// no counted hours is refused, and one that replaces normal hours, overtime
// or double time already on pay sheets asks first, naming those employees
// and the lines it writes (a period's wage keeps line 1); either leaves the
// days and the pay sheet as they were.
#pragma once

#include <functional>

namespace velder {

class ClockSettings;
class Progress;
class DataModule;
struct ClockFormValues;
struct SystemFormats;

struct SummaryRun {
    DataModule &data;
    const ClockSettings &settings;
    const SystemFormats &formats;
    Progress *progress = nullptr;
};

// "Summarize": from the date chosen in "Select Date" (`selectDate` shows it
// over `values`), then the clock-times PDF (`writePdf`), the pay sheet's first
// row and "Done!".
void summarize(SummaryRun &run, ClockFormValues &values, const std::function<void()> &selectDate,
               const std::function<void()> &writePdf);
// "Summarize Current Worker": the same for the current employee, no PDF.
void summarizeCurrentWorker(SummaryRun &run, ClockFormValues &values,
                            const std::function<void()> &selectDate);
// The older "Summarize", for every employee and every day.
void calculateWorkingHours(SummaryRun &run);
// The older form for the current employee, which no control invokes.
void calculateWorkerWorkingHours(SummaryRun &run);

// "Day Totals": every employee, then the clock-times PDF.
void dayTotals(SummaryRun &run, const std::function<void()> &writePdf);
// "Day Totals - Current Worker".
void dayTotalsCurrentWorker(SummaryRun &run);

} // namespace velder
