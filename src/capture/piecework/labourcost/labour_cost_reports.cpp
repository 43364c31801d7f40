// Laying the labour-cost summaries and the bundle sheet out as reports.
#include "capture/piecework/labourcost/labour_cost_reports.h"

#include "data/data_module.h"
#include "platform/money/rounding.h"

namespace velder {

namespace {

// Turns summary rows and the current bundle into report objects: a definition with headings,
// columns and footers, and rows of ready-made text. The two summary layouts share the same
// heading, column widths and row formatting, so a change in those helpers shows in both. The
// bundle sheet builds its own definition and reads the tables directly, while the summaries are
// handed rows already added up. The placeholders in the footers are left unfilled here for
// whatever prints the report.
QString moneyText(Money amount)
{
    return QStringLiteral("R ") + centsText(amount);
}

QString twoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

QString companyName(DataModule &data)
{
    Table &company = data.company;
    // Moves the company table to its first record, so the name does not depend on where the table
    // stood.
    company.first();
    return company.field(QStringLiteral("FirmaNaam")).asString();
}

// The title, the company and the period line, and the footers of the
// three summaries.
ReportDefinition summaryDefinition(const QString &title, const LabourCostHeading &heading)
{
    ReportDefinition definition;
    definition.title = title;
    definition.subtitle = heading.company;
    definition.titleLines = {
        {QStringLiteral("From Period: %1 to %2").arg(heading.periods.from, heading.periods.to),
         {}}};
    definition.printedFooter = QStringLiteral("Printed: %1, %2");
    definition.pageFooter = QStringLiteral("Page: %1");
    return definition;
}

QList<ReportColumn> figureColumns(const QStringList &captions)
{
    // value() gives an empty caption when the list is too short, so an empty list yields the same
    // four columns without headings. The widths add up to 190, as they do on the bundle sheet.
    return {{captions.value(0), 85, Qt::AlignLeft},
            {captions.value(1), 35, Qt::AlignRight},
            {captions.value(2), 35, Qt::AlignRight},
            {captions.value(3), 35, Qt::AlignRight}};
}

QStringList figures(const LabourCostRow &row)
{
    // The order must match the captions handed to figureColumns: name, cost, hours, quantity.
    return {row.name, moneyText(row.cost), twoDecimals(row.manHours), twoDecimals(row.qty)};
}

} // namespace

LabourCostHeading labourCostHeading(DataModule &data, PeriodRange range, const QLocale &locale)
{
    return {companyName(data), periodTexts(data, range, locale)};
}

GroupingTexts groupingTexts(CostGrouping grouping)
{
    switch (grouping) {
    case CostGrouping::CostingAccount:
        return {"Labour Cost per Costing Account", "Costing Account", "CostingAccount", "TotalCost",
                "TotalCost"};
    case CostGrouping::Activity:
        return {"Labour Cost per Activity", "Activity Report", "Activity", "Total Cost",
                "Total Cost"};
    // Leaves the switch for the return below, which also gives a value outside the enumeration the
    // work-group texts.
    case CostGrouping::Workgroup:
        break;
    }
    return {"Labour Cost per Workgroup", "Workgroup", "Workgroup", "TotalCost", "Total Cost"};
}

QStringList activityCaptions()
{
    return {QStringLiteral("Activity"), QStringLiteral("Total Cost"),
            QStringLiteral("Total Man Hours"), QStringLiteral("Total Qty")};
}

std::optional<QString> refuseEmptySummary(bool empty)
{
    if (!empty)
        return std::nullopt;
    return QStringLiteral("First generate report before printing.");
}

Report labourCostReport(CostGrouping grouping, const QList<LabourCostRow> &rows,
                        const LabourCostHeading &heading)
{
    const GroupingTexts texts = groupingTexts(grouping);
    Report report;
    report.definition = summaryDefinition(QLatin1String(texts.title), heading);
    report.definition.columns =
        figureColumns({QLatin1String(texts.name), QLatin1String(texts.printedCost),
                       QStringLiteral("Total Man hours"), QStringLiteral("Total Qty")});
    // Added up from the rows passed in, so whatever the summary left out is missing from the
    // totals too. Costs of 100 and 250 give a last line of 350, formatted like any other row.
    LabourCostRow total;
    for (const LabourCostRow &row : rows) {
        report.rows << figures(row);
        total.cost += row.cost;
        total.manHours += row.manHours;
        total.qty += row.qty;
    }
    total.name = QStringLiteral("Total:");
    report.totals = figures(total);
    return report;
}

Report activitiesPerAccountReport(const QList<AccountActivities> &accounts,
                                  const LabourCostHeading &heading)
{
    Report report;
    report.definition =
        summaryDefinition(QStringLiteral("Labour Cost - Activities per Costing Account"), heading);
    // Replaces the footers that summaryDefinition has just set, so this has to come after that
    // call.
    report.definition.printedFooter = QStringLiteral("%1 %2");
    report.definition.pageFooter = QStringLiteral("Page %1");
    // The captions head each account's activities rather than each page.
    report.definition.columns = figureColumns({});
    const QStringList subHeading = activityCaptions();
    for (const AccountActivities &account : accounts) {
        // The key is the index of the account's own row, taken before that row is added. If the
        // first account has two activities it fills rows 0 to 2, and the second account's captions
        // go in at 3.
        report.groupCaptions.insert(int(report.rows.size()), subHeading);
        // Only the name and the cost are given; hours and quantity appear on the activity rows
        // beneath.
        report.rows << QStringList{account.account, moneyText(account.cost)};
        for (const LabourCostRow &activity : account.activities)
            report.rows << figures(activity);
    }
    return report;
}

Report bundleSheetReport(DataModule &data)
{
    // Uses the bundle the table stands on and does not move it, so the caller must have selected
    // the one to print.
    Table &bundle = data.pieceworkBundles;
    Table &lines = data.pieceworkBundleLines;
    Report report;
    ReportDefinition &definition = report.definition;
    definition.title =
        QStringLiteral("Bundle %1 Spreadsheet").arg(bundle.field(QStringLiteral("No")).asInteger());
    definition.subtitle = companyName(data);
    definition.titleLines = {
        {QStringLiteral("Workgroup: ") + bundle.field(QStringLiteral("Workgroup")).asString(), {}},
        {QStringLiteral("Activity: ") + bundle.field(QStringLiteral("Activity")).asString(), {}}};
    definition.columns = {{QStringLiteral("WorkerNo"), 25, Qt::AlignLeft},
                          {QStringLiteral("Name"), 85, Qt::AlignLeft},
                          {QStringLiteral("Qty"), 40, Qt::AlignRight},
                          {QStringLiteral("HrsWorked"), 40, Qt::AlignRight}};
    definition.lineHeightMm = 8; // room to write in
    definition.boxedRows = true;
    definition.printedFooter = QStringLiteral("Printed: %1, %2");
    definition.pageFooter = QStringLiteral("Page: %1");
    // Each row gets two cells for four columns. Quantity and hours stay blank even when the line
    // already holds figures, as they are to be written in by hand.
    for (lines.first(); !lines.eof(); lines.next())
        report.rows << QStringList{lines.field(QStringLiteral("WorkerNo")).asString(),
                                   lines.field(QStringLiteral("Name")).asString()};
    return report;
}

} // namespace velder
