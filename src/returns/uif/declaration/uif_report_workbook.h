// "Export To Excel" (the journal dialog's `ExportUIFReportToExcel`): the copy
// of the UIF declaration file, "wvfverslag.csv", laid out as the sheet "UIF
// Report" so that the employer can check the declaration before sending it.
//
// Each line is split at every "," into at most eighteen fields of at most 50
// characters; double quotes are not interpreted, so they stay part of a field
// and a comma inside a quoted name splits it too, shifting that row's later
// columns.  The first line (the "UICR" record) fills the header block A1:B6,
// the last (the "UIEM" record) the totals block D1:E5, and every line between
// them one row of the table below the headings of row 8.  Every value is a
// text cell, so identity numbers keep their leading zeros; amounts are "R"
// followed by the file's text.
//
// The sheet becomes the workbook "UIF Report.xlsx" in the payroll folder,
// written whole in place of an earlier one, and is opened with the desktop's
// program for it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace velder {

class DocumentOpener;
class Workbook;

extern const QString UifReportWorkbookName; // "UIF Report.xlsx"

// The working set: one row of eighteen fields per line of the file.
QList<QStringList> uifReportRows(const QStringList &lines);

// The sheet "UIF Report" of the rows.
Workbook uifReportWorkbook(const QList<QStringList> &rows);

// Reads "wvfverslag.csv" of the payroll folder, writes the workbook beside it
// and hands it to the desktop; gives the workbook's path.  Raises Error when
// the file cannot be read, the workbook cannot be written or the desktop has
// no program to open it.
QString exportUIFReportToExcel(const QString &payrollFolder, DocumentOpener &opener);

} // namespace velder
