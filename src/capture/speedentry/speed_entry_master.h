// The employee master on the speed entries' tabs: the piecework-hours tab
// shows the active employees on their own, every other tab has the master
// follow the pay sheet's current row.
#pragma once

#include "core/line_one_hours.h"

namespace velder {

class Progress;
class Prompt;
class DataModule;

inline constexpr const char *PieceWorkHoursField = "Verlofbegin"; // "PieceWHrs"

// The master unlinked from the pay sheet, in number order, filtered to
// "Aktief", on its first employee.
void showActiveEmployees(DataModule &data);
// The master filtered no more and linked to the pay sheet on `Nommer`; the
// employment history read again.
void followPaySheetAgain(DataModule &data);

// The normal quantity (`Werksure`), own week (`Weekure`) and own day
// (`Dagure`) of the pay sheet's current employee where the master shows him (it follows the pay
// sheet's row), else none.
EmployeeLineOne shownEmployeeLineOne(DataModule &data);

// "Fill PieceWHrs with a number": asks for the number and whether to fill,
// then writes it into every employee the master shows.
void fillPieceWorkHours(DataModule &data, Prompt &prompt, Progress *progress);

} // namespace velder
