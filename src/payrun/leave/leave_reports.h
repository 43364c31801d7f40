// The leave file's reports as data: `FR_LeaveRep` (with the work-group line)
// and `FR_LeaveRep2` (without) list each pay-sheet row in view with his
// master's leave totals; `FR_LeaveDet` heads each of them with his available
// leave and lists his leave rows; `FR_LeaveAppl` is the leave application of
// the current employee, a form of labelled blank fields.
#pragma once

#include "platform/report/positioned_layout.h"
#include "platform/report/report.h"

#include <QDateTime>
#include <optional>

namespace velder {

class DataModule;

// The leave legend under the leave reports.
extern const QString LeaveReportLegend;

// Over the pay sheet's rows in view, first to last; `workgroup` given: the
// "Workgroup :" line (FR_LeaveRep), none: FR_LeaveRep2.
Report leaveSummaryReport(DataModule &data, const std::optional<QString> &workgroup);
Report leaveDetailReport(DataModule &data);
// The employee master's current employee.
PositionedLayout leaveApplication(DataModule &data, const QDateTime &printedAt);

} // namespace velder
