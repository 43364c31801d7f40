// The UI-19 forms as positioned layouts on A4 with 10 mm
// margins, the legends at the foot of every page:
// - FR_UI19 (portrait) and FR_UI19LandScape: the heading, the employer's
//   details and the column heads once, a line per contributing employee,
//   then the declaration;
// - FR_UI192 (landscape): the whole form for each contributing employee on a
//   page of its own; without one, a single form without lines;
// - FR_UI19Sum (portrait): one employee's year, as FR_UI19 with a line per
//   contributing month, headed by the employee.
#pragma once

#include "platform/report/positioned_layout.h"
#include "returns/uif/ui19/ui19_contents.h"

namespace velder {

enum class Ui19Report { FR_UI19, FR_UI19LandScape, FR_UI192, FR_UI19Sum };

PositionedLayout ui19Layout(Ui19Report report, const Ui19Form &form);

} // namespace velder
