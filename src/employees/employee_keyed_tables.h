// The payroll tables whose rows belong to one employee through a copy of his
// number, each with the field that holds it.
//
// Removing an employee deletes his rows from every one of them, so that a
// later employee given the same number starts with nothing of his.  A new
// payroll table that keeps an employee's number belongs in this list; a test
// holds the list against the table catalogue.
//
// The program folder's tables are not here: the declarations "EMP_Detail" and
// "Recon_Detail" hold a payroll's totals per month and code, not rows per
// employee, and record what was declared to SARS for every payroll of the
// installation; the "Blacklist" keys persons by identity number and outlives
// their employment.
#pragma once

#include <QList>
#include <QString>

namespace velder {

struct EmployeeKeyedTable {
    QString table;
    QString keyField;
};

const QList<EmployeeKeyedTable> &employeeKeyedTables();

} // namespace velder
