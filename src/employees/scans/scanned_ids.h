// The waiting list of scanned identity documents ("IDScan", the data
// module's idScans): importing the phone app's scan file, finding the
// people already employed, refreshing their particulars and emptying the list.
//
// The scan file holds one record per three lines.  The first line carries
// surname, first names, gender, country, identity number and date of birth,
// separated by "|"; the date reads "DD MMM YYYY" with the month in capitals.
// The other two lines are skipped, and an empty line where a record should
// begin is skipped together with the line after it.
//
// These steps work on the views idScans and employees (the employee master),
// which the caller keeps open.
#pragma once

#include "platform/prompt/prompt.h"

#include <QDate>
#include <QString>
#include <vector>

namespace velder {

class Table;
class DataModule;

// One person read from the scan file.
struct ScannedPerson {
    QString surname;
    QString firstNames;
    QString gender;
    QString country;
    QString idNumber;
    QDate birth;
};

// Whether the person answered Yes to the list's question.
bool askedSure(Prompt &prompt, const QString &question, QuestionKind kind = QuestionKind::Warning);

// The persons of a scan file, in its order.  Raises Error naming the line of
// a record that is not whole or whose date is no "DD MMM YYYY" date.
std::vector<ScannedPerson> readScanFile(const QString &path);

// "Anna Maria" gives "AM": the first character and the first one after the
// first blank.
QString makeInitials(const QString &firstNames);

// "Manlik" for "M", "Vroulik" for anything else.
QString genderWord(const QString &gender);

// The name the master shows: the call name when there is one, else the
// surname and the initials of the first names.
QString callNameOrInitials(const QString &callName, const QString &surname,
                           const QString &firstNames);

// A row of the list as the steps read it.
struct ScanRow {
    ScannedPerson person;
    QString callName;      // Occupation, shown as "Call Name"
    int payrollNumber = 0; // Payroll_no; 0 while none is given
};

// The rows of the list, in its order.
std::vector<ScanRow> scanRows(Table &scan);

// The row's particulars written into the master's current record: names,
// initials, identity number, date of birth, gender and the shown name.
void writeParticulars(Table &employee, const ScanRow &row);

// "Import Scanned Data File": the rows of a chosen scan file are added to
// the list, all or none.
void importScannedDataFile(DataModule &data);

// "Find those who are already enrolled": a row whose identity number an
// employee carries gets his number; a row without one is left alone.
void findThoseEnrolled(DataModule &data);

// "Update those already enrolled ": every employee whose identity number a
// row carries takes the row's particulars; the numbered rows then leave the
// list.
void updateThoseEnrolled(DataModule &data);

// "Clear Table".
void clearScanTable(DataModule &data);

} // namespace velder
