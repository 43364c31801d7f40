// "ETI Query Report": the workbook "ETI DATA QUERY SHEET.xlsx" that sets out
// the report rows of one month ("ETIReport1") for a query on the ETI: the
// employer, three fixed answers on its standing, a row per employee with its
// dates, hours, gross and ETI, and the total.
#pragma once

#include <QString>

namespace velder {

class DocumentOpener;
class Progress;
struct Session;
class DataModule;
class Workbook;

inline const QString EtiQuerySheetName = QStringLiteral("ETI DATA QUERY SHEET");
inline const QString EtiQueryWorkbookName = QStringLiteral("ETI DATA QUERY SHEET.xlsx");

// The sheet over the report rows; each row's month falls in the calendar
// year of the company's tax year `Belastingjaar` (March to December the year
// before it); `progress` steps once per row.  Raises Error for a month
// outside 1 to 12 or a missing tax year.
Workbook etiQueryWorkbook(DataModule &data, Progress &progress);

// Writes the workbook whole into the payroll folder, opens it and says
// "Export Complete"; without report rows it says "No information in the
// table to export" and writes nothing.
void exportEtiQueryWorkbook(Session &session, DataModule &data, DocumentOpener &opener,
                            Progress &progress);

} // namespace velder
