// The two work schedules as positioned layouts on A4 with 10 mm margins, a
// layout per employee so that each starts on a page of its own:
// - FR_WorkSched (portrait): the employer and employee, a line per schedule
//   line with its own non-contribution reason digit, the date and the
//   signature (both only when the signature is in use), "Printed : " and the
//   date at the foot of every page;
// - FR_WorkSched2 (landscape): the employer and employee in framed boxes and
//   the lines across the page in twelve columns of four cells, with a
//   thirteenth column of row titles shown on screen and in files only.
#pragma once

#include "platform/report/positioned_layout.h"
#include "returns/uif/workschedule/work_schedule.h"

namespace velder {

inline constexpr double WorkSched2ColumnMm = 21.4;

PositionedLayout workSchedLayout(const WorkSchedule &schedule,
                                 const WorkScheduleEmployee &employee);
PositionedLayout workSched2Layout(const WorkSchedule &schedule,
                                  const WorkScheduleEmployee &employee);

// "R12345.67": the currency sign, two decimals and "." between.
QString randAmount(Money amount);

} // namespace velder
