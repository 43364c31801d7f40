// "Export To Excel" of the EMP201 history's annual report: the sheet "Annual
// Report" (the months side by side in blocks of amount, declared and
// difference, the year totals as formulas and the carry table), written as
// "Annual Report.xlsx" in the program folder and opened with the desktop's
// program for it.  Only when that workbook cannot be written is the report
// written as "Annual_Report.csv" there instead (without the carry columns)
// and opened.
#pragma once

#include "returns/emp201/annual_report.h"

namespace velder {

class DocumentOpener;
class Workbook;

extern const QString AnnualReportWorkbookName; // "Annual Report.xlsx"
extern const QString AnnualReportCsvName;      // "Annual_Report.csv"

Workbook annualReportWorkbook(const QList<AnnualReportRow> &report, const QString &companyName);

// Fourteen lines: the company and the year, the header and a line per month,
// the amounts as plain numbers with ".".
QStringList annualReportCsvLines(const QList<AnnualReportRow> &report, const QString &companyName);

// Writes and opens the workbook, or the CSV file when the workbook cannot be
// written; gives the path opened.  Raises Error when neither file can be
// written or the desktop has no program to open it.
QString exportAnnualReport(const QString &programFolder, const QList<AnnualReportRow> &report,
                           const QString &companyName, DocumentOpener &opener);

} // namespace velder
