// The labour-cost summaries as workbooks: written whole into the payroll
// folder as "<sheet name>.xlsx" and handed to the spreadsheet program.
#pragma once

#include "capture/piecework/labourcost/labour_cost_reports.h"

namespace velder {

class DocumentOpener;
class Workbook;

// The sheet "Costing Account", "Activity Report" or "Workgroup".
Workbook labourCostWorkbook(CostGrouping grouping, const QList<LabourCostRow> &rows,
                            const LabourCostHeading &heading, const QString &payroll);

// The sheet "Activities per Costing Acc".
Workbook activitiesPerAccountWorkbook(const QList<AccountActivities> &accounts,
                                      const LabourCostHeading &heading, const QString &payroll);

// Saves the workbook in the payroll folder and opens it; a workbook that
// cannot be written is named in an error and nothing is opened.
void handOverWorkbook(DataModule &data, DocumentOpener &opener, const Workbook &workbook);

} // namespace velder
