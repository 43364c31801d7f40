// The posted pay-sheet rows ("Bstaat1") of a period range, in period-then-
// employee order, on a cursor of their own: the data module's history
// cursor is never filtered.
#pragma once

#include "platform/db/table/table.h"

#include <memory>

namespace velder {

class ExcelExport;
class ExportWorkbook;
class DataModule;

// The chosen range; an empty field counts as period 0.
struct PeriodRange {
    int first = 0;
    int last = 0;
};
PeriodRange chosenRange(const ExcelExport &window);

// Only rows whose Betaal is exactly "Betaal" when `paidOnly`.
// A1 "Payroll:" and the payroll's name, C1 "Company Name:" and the company's.
void writeNamesRow(ExportWorkbook &book, const ExcelExport &window);

// The progress label of the n-th row (from 0): "Exporting" with 0 to 3 dots.
QString exportingLabel(int ordinal);

std::unique_ptr<Table> postedHistoryRows(DataModule &data, const PeriodRange &range,
                                         bool paidOnly = false);

} // namespace velder
