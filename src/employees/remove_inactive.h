// "Remove inactive employees" of the employee form: after four questions,
// every employee whose Aktief is exactly "Onaktief" is removed with all his
// rows, in number order, each in a transaction of his own.
//
// Every employee-keyed table is cleared of his rows, his service periods,
// duty lines and fingerprints too, so that nothing is left for a later
// employee given the same number.  A failure is shown with the database's
// message and ends the run: those removed before stay removed, and "Voltooi"
// is not said.
#pragma once

#include "employees/employee_removal.h"

namespace velder {

class TFormdata;
struct Session;

// `shown` gets the form's two captions, the employee and the step.  Table12
// is ordered by "SNumeries" while the run lasts and by "Numeries" after.
void runRemoveInactive(Session &session, TFormdata &data, const EmployeeStepShown &shown = {});

} // namespace velder
