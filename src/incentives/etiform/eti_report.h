// The ETI month report: the report rows "ETIReport1" of one month, their CSV
// file "ETICSV.csv" and the printed report.
#pragma once

#include "platform/money/money.h"

#include <QString>
#include <QStringList>

namespace velder {

class DocumentOpener;
struct Report;
struct Session;
class DataModule;

inline const QString EtiCsvFileName = QStringLiteral("ETICSV.csv");

// "Generate Report": empties "ETIReport1" and writes, in one transaction, a
// row for every employee (number order) whose posted ETI of `month` is above
// 0.  Returns the notes "<name> gross is less than R2000" for those whose
// month's gross at 160 hours lies below the law's least wage of the month
// (no hours count as below); from April 2025 the note names R2500.
QStringList generateEtiReport(Session &session, DataModule &data, int month);

// The lines of "ETICSV.csv" over the report rows.
QStringList etiCsvLines(DataModule &data);

// "Export to CSV": says where the rows go, writes "ETICSV.csv" whole into
// the payroll folder, hands it to the spreadsheet program and names the file.
void exportEtiCsv(Session &session, DataModule &data, DocumentOpener &opener);

// The title's period of "PRINT REPORT": the month's name and the year of
// the end date of the month's last pay period ("APRIL 2025"); the name alone
// when the summary or the period is missing.
QString etiReportPeriod(DataModule &data, int month);

// `FR_ETIRep` over the report rows, for the period text.
Report etiReport(DataModule &data, const QString &period);

} // namespace velder
