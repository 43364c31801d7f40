// The leave file's report commands: which pay-sheet rows a report takes (a
// work group, or the company record's employee range), the totals it runs
// first and the dates it works between.  The pay sheet's selection and the
// company record's dates are put back on every way out, a failure included;
// the finished report is returned for the preview.
#pragma once

#include "platform/report/report.h"

#include <QString>

namespace velder {

class DataModule;

// "Print Per Workgroup" ticked: the rows of `workgroup`; otherwise those
// from `BKlok` to `EKlok`.
struct LeaveReportRows {
    bool perWorkgroup = false;
    QString workgroup;
};

// "Print Leave Summary Report": the totals over all rows, then FR_LeaveRep.
Report printLeaveSummary(DataModule &data, const LeaveReportRows &rows);
// "Leave Detail": FR_LeaveDet.
Report printLeaveDetail(DataModule &data, const LeaveReportRows &rows);

// LeaveOptionsDialog' choices.
struct LeaveOptionsChoice {
    QString workgroup;
    bool allWorkgroups = false; // "Print all Workgroups"
    bool allDates = false;      // "Print for all Dates"
};

// "Summarised leave totals": the totals between the dates (all dates from
// 1800/01/01 to 2500/01/01), then FR_LeaveRep2 over every pay-sheet row or
// FR_LeaveRep over the work group.
Report printSummarisedLeave(DataModule &data, const LeaveOptionsChoice &choice);

} // namespace velder
