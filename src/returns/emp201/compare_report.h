// "Compare Payroll Totals" of the EMP201 history: for one financial year a
// block per payroll (in the order of the declaration table's "Main" index) of
// its monthly periods and PAYE, UIF, SDL and ETI; with two payrolls or more,
// a block adding them up by formulas and a block of the declared totals of
// every payroll with the declared less the recorded amounts.  The columns are
// named by computing their letters, so any number of payrolls lays out
// (8 columns a payroll, 15 more for the two closing blocks).  Written as
// "Compare Report.xlsx" in the program folder and opened with the desktop's
// program for it; a year without rows gives the empty sheet "Compare Report".
#pragma once

#include <QString>

namespace velder {

class Databases;
class DocumentOpener;
class Workbook;

extern const QString CompareReportWorkbookName; // "Compare Report.xlsx"

Workbook compareReportWorkbook(Databases &databases, const QString &programFolder,
                               const QString &finYear);

// Writes and opens the workbook; gives its path.  Raises Error when it cannot
// be written or the desktop has no program to open it.
QString exportCompareReport(Databases &databases, const QString &programFolder,
                            const QString &finYear, DocumentOpener &opener);

} // namespace velder
