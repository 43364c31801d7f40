// "Paysheet History": every posted pay-sheet row of the chosen periods, paid
// or not, one worksheet row each with 80 columns, the employee's identity
// from the master and the period's and the service's dates.
#pragma once

#include "exports/export_workbook.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace velder {

class ExcelExport;
class Progress;
class DataModule;
struct ExportRun;
struct ExportWindowHooks;

// The headings of row 2, in column order.
QStringList paysheetHistoryHeadings();

// One period of service of the employee's history.
struct ServicePeriod {
    QDate engaged;   // Indiensdatum
    QDate dismissed; // Ontslagdatum; invalid while still employed
};

struct EmploymentDates {
    QDate engaged;
    QDate dismissed;
};

// The dates shown beside a row of the period `begin`..`end`: the first
// period's engagement, overwritten by a later period dismissed in the pay
// period (both dates) or engaged in it.  No date is invalid.
EmploymentDates employmentDatesInPeriod(const QList<ServicePeriod> &service, QDate begin,
                                        QDate end);

ExportWorkbook paysheetHistoryWorkbook(DataModule &data, const ExcelExport &window,
                                       Progress &progress);

// ExportPaysheetHistory: the workbook saved into "Exports" and opened.
void exportPaysheetHistory(ExportRun &run);

// The window's "Paysheet History" and "Summary of Earnings".
void addPayHistoryExports(ExportWindowHooks &hooks);

} // namespace velder
