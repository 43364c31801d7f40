// Available employee numbers: the lowest numbers that no employee of the open
// payroll carries, listed on a report so that they can be handed out on paper.
#pragma once

#include "platform/report/report.h"

#include <QStringList>
#include <optional>

namespace velder {

class Databases;
class Prompt;
class Table;

// The free numbers from 1 upward, as decimal texts (the rows of CDS_AvailNr),
// at most `count` of them.  `employees` is the employee master ordered by
// "SNumeries", so that each candidate is one key lookup; a number that still
// holds a removed employee's records (employee_keyed_tables.h) is not free.
// The search ends at the highest number an employee can carry, so the list
// may hold fewer.
QStringList availableNumbers(Databases &databases, Table &employees, int count);

// The report FR_AvailNr over the numbers.
Report availableNumbersReport(const QStringList &numbers);

// "Print": checks the count box's text and builds a new list and its report;
// nothing after a message when the count is empty or not a whole number of
// 1 or more.
std::optional<Report> printAvailableNumbers(Prompt &prompt, Databases &databases, Table &employees,
                                            const QString &countText);

} // namespace velder
