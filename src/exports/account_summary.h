// The account summary workbook "Excel Summary": per pay period or per month
// of the tax year, every employee with payment history in it and his totals
// on the accounts 1 to 24, a totals row of formulas under each block.
#pragma once

#include "exports/export_workbook.h"

#include <QDate>
#include <QString>

namespace velder {

class Databases;
class Progress;
class DataModule;
struct ExportRun;

enum class SummaryBlocks { PerPeriod, PerMonth };

struct SummaryTitle {
    QString company;
    QString payroll;
    QDate exported;
};

// The workbook, employees in the order of the open master view (employees).
// The progress steps once per employee in every period or month, skipped
// ones included; its maximum is employees x blocks.
ExportWorkbook accountSummary(DataModule &data, const QString &payrollFolder, SummaryBlocks blocks,
                              const SummaryTitle &title, Progress &progress);

// How many blocks the summary walks: the pay periods or the months of the map.
int summaryBlockCount(DataModule &data, const QString &payrollFolder, SummaryBlocks blocks);

// The export window's "Summary Per Period" and "Summary Per Month".
void exportSummaryPerPeriod(ExportRun &run);
void exportSummaryPerMonth(ExportRun &run);

} // namespace velder
