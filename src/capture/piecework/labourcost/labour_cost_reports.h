// The printed labour-cost summaries and the capture sheet of one bundle.
#pragma once

#include "capture/piecework/labourcost/labour_cost_summaries.h"
#include "platform/report/report.h"

namespace velder {

// What heads every printed summary and exported sheet: the company's name
// and the period range as printed.
struct LabourCostHeading {
    QString company;
    PeriodTexts periods;
};

LabourCostHeading labourCostHeading(DataModule &data, PeriodRange range, const QLocale &locale);

// A grouping's printed title, its sheet's name and the captions of its name
// and cost columns, printed and on the sheet.
struct GroupingTexts {
    const char *title;
    const char *sheet;
    const char *name;
    const char *printedCost;
    const char *sheetCost;
};
GroupingTexts groupingTexts(CostGrouping grouping);

// The captions over an account's activities.
QStringList activityCaptions();

// "First generate report before printing." for a summary without rows.
std::optional<QString> refuseEmptySummary(bool empty);

// Per costing account, activity or work group, with a totals line.
Report labourCostReport(CostGrouping grouping, const QList<LabourCostRow> &rows,
                        const LabourCostHeading &heading);

// Each account with its cost, under it its activities.
Report activitiesPerAccountReport(const QList<AccountActivities> &accounts,
                                  const LabourCostHeading &heading);

// The current bundle's workers with empty boxes for the quantity and hours.
Report bundleSheetReport(DataModule &data);

} // namespace velder
