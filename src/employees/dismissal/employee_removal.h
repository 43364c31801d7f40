// Removing an employee for good: the rows of his number in the tables the
// steps name (removal_steps.h), then his master record, in one transaction.
// A failure anywhere leaves every table as it was.  His rows in the other
// employee-keyed tables (employee_keyed_tables.h) stay.
//
// The pay-sheet row goes through the data module's paySheet and the master
// record through employees, so that their delete rules run: the pay sheet's
// refuses levels 1, 2 and 4 ("Ongemagtigde operasie - te lae wagwoord") and
// keeps the clock card number, the master's deletes his notes.  The pay sheet
// is the first step, so a refusal comes before anything else is touched.
#pragma once

#include "employees/dismissal/removal_steps.h"

#include <QList>
#include <QString>
#include <functional>

namespace velder {

class DataModule;

// Shows the name of the step about to run, in the session's language.
using StepShown = std::function<void(const QString &step)>;
// The same with the name ("Van & voorletters") of the employee being removed.
using EmployeeStepShown = std::function<void(const QString &employee, const QString &step)>;

// Removes the employee on employees's current record: the steps in order, then
// the personal file step.  Raises Error with everything rolled back.  Open
// data-module views of the tables touched read their rows again.
void removeEmployee(DataModule &data, const QList<RemovalStep> &steps, const StepShown &shown);

// Removes the employees with these numbers in turn (a number no longer in the
// master is passed), each in a transaction of his own.  A failure is shown
// through the prompt and ends the turn: those removed before stay removed.
// False when it ended so.
bool removeEmployeesInTurn(DataModule &data, const QList<qint64> &numbers,
                           const QList<RemovalStep> &steps, const EmployeeStepShown &shown);

enum class RemovalResult { Removed, Declined, Failed };

// The removal window's "Verwyder" (removeShownEmployee) for employees's current
// employee: asks "Verwyder persoon permanent - is u seker? ", then removes him
// with the window's groups.  A failure is shown through the prompt.
RemovalResult removeCurrentEmployee(DataModule &data, const StepShown &shown);

// "Multi Verwyder": asks the two questions, then removes the employees with
// these numbers as the removal window does, without its question, and says
// "Voltooi".  A failure ends the run without "Voltooi".
void removeMarkedEmployees(DataModule &data, const QList<qint64> &numbers, const StepShown &shown);

} // namespace velder
