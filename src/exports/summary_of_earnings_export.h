// "Summary of Earnings": per employee, the totals of his paid posted rows in
// the chosen periods (the ten earning lines' amounts and quantities, hours
// worked, payslip hours and gross), in employee-number order.
#pragma once

#include "exports/export_workbook.h"

namespace velder {

class ExcelExport;
class Progress;
class DataModule;
struct ExportRun;

ExportWorkbook summaryOfEarningsWorkbook(DataModule &data, const ExcelExport &window,
                                         Progress &progress);

// ExportSummaryOfEarnings: the workbook saved into "Exports" and opened.
void exportSummaryOfEarnings(ExportRun &run);

} // namespace velder
