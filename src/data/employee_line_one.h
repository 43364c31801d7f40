// What of an employee his line 1 counts by (`EmployeeLineOne`: his normal
// quantity `Werksure` and own ordinary week `Weekure`), read from the
// employee master: from a record, by number, or for every employee at once.
#pragma once

#include "core/line_one_hours.h"

#include <QHash>
#include <QString>

namespace velder {

class Databases;
class Table;

// The master's fields, in EmployeeLineOne's order.
const QStringList &employeeLineOneFields();
// Of the record `master` stands on.
EmployeeLineOne employeeLineOneOf(Table &master);
// Of the employee numbered `number`, by his first row; none where he is not on file.
EmployeeLineOne storedEmployeeLineOne(Databases &databases, const QString &payrollFolder,
                                      qint64 number);
// Of every employee, by number.
QHash<qint64, EmployeeLineOne> everyEmployeeLineOne(Databases &databases,
                                                    const QString &payrollFolder);
// Whether some employee's first row has the normal quantity 1, a period's
// wage whatever the payroll pays, asked without reading every employee.
bool anyEmployeeEarnsAPeriodsWage(Databases &databases, const QString &payrollFolder);

} // namespace velder
