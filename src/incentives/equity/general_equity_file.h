// "General Report" of the "E&quity" menu: every employee's equity
// particulars in "General_equity.csv" in the payroll folder, for the
// spreadsheet program.
//
// Line 1 is "GENERAL EQUITY", line 2 the headings, then one line per employee
// of the master in its order: fields joined by commas as they are (a name
// holding a comma shifts the rest of its line), dates as "yyyy/MM/dd",
// flags as "True" or "False" (empty when never set); Windows-1252 with CR LF.
//
// On the way each employee's engagement and dismissal dates are copied from
// his last employment-history row into `Datum indiens` and `Datum ontslag`;
// the "Dismissed" column shows `Datum ontslag` as it stood before the copy.
// An employee without a history row keeps his dates; a row without an
// engagement date keeps the stored one; a row without a dismissal date
// empties `Datum ontslag`.  The copy is one transaction, committed only once
// the file is written whole.
#pragma once

#include <QString>

namespace velder {

class DocumentOpener;
class DataModule;
struct Session;

inline const QString GeneralEquityFileName = QStringLiteral("General_equity.csv");

// Writes the file and copies the dates; returns the file's path.  Raises
// Error, with nothing changed, when the file cannot be written.
QString writeGeneralEquityFile(Session &session, DataModule &data);

// Writes the file and opens it with the desktop's spreadsheet program.
void runGeneralEquityReport(Session &session, DataModule &data, DocumentOpener &opener);

} // namespace velder
