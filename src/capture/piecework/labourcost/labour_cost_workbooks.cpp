// Laying the labour-cost summaries out on a sheet.
#include "capture/piecework/labourcost/labour_cost_workbooks.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/error.h"
#include "platform/launcher/document_opener.h"
#include "platform/prompt/prompt.h"
#include "platform/workbook/workbook.h"

#include <QDir>

namespace velder {

namespace {

constexpr quint32 HeadingGrey = 0xC0C0C0;
constexpr int LastColumn = 3; // D

// The widths and the merged first row naming the company, payroll and periods.
Workbook startSheet(const QString &name, const LabourCostHeading &heading, const QString &payroll)
{
    Workbook workbook(name);
    workbook.setColumnWidth(0, 50);
    for (int column = 1; column <= LastColumn; ++column)
        workbook.setColumnWidth(column, 20);
    workbook.merge(0, 0, 0, LastColumn);
    workbook.setBorders(0, 0, 0, LastColumn);
    workbook.setText(0, 0,
                     QStringLiteral("Company: %1     Payroll: %2     Periods: %3 to %4")
                         .arg(heading.company, payroll, heading.periods.from, heading.periods.to));
    return workbook;
}

void writeHeadings(Workbook &workbook, int row, const QStringList &headings)
{
    for (int column = 0; column <= LastColumn; ++column)
        workbook.setText(row, column, headings.value(column));
    workbook.setBorders(row, 0, row, LastColumn);
    workbook.setFill(row, 0, row, LastColumn, HeadingGrey);
}

void writeFigures(Workbook &workbook, int row, const LabourCostRow &figures)
{
    workbook.setText(row, 0, figures.name);
    workbook.setAmount(row, 1, figures.cost);
    workbook.setNumber(row, 2, figures.manHours);
    workbook.setNumber(row, 3, figures.qty);
    workbook.setBorders(row, 0, row, LastColumn);
}

} // namespace

Workbook labourCostWorkbook(CostGrouping grouping, const QList<LabourCostRow> &rows,
                            const LabourCostHeading &heading, const QString &payroll)
{
    const GroupingTexts texts = groupingTexts(grouping);
    Workbook workbook = startSheet(QLatin1String(texts.sheet), heading, payroll);
    writeHeadings(workbook, 2,
                  {QLatin1String(texts.name), QLatin1String(texts.sheetCost),
                   QStringLiteral("Total Man Hours"), QStringLiteral("Total Qty")});
    int row = 3;
    for (const LabourCostRow &figures : rows)
        writeFigures(workbook, row++, figures);
    return workbook;
}

Workbook activitiesPerAccountWorkbook(const QList<AccountActivities> &accounts,
                                      const LabourCostHeading &heading, const QString &payroll)
{
    Workbook workbook = startSheet(QStringLiteral("Activities per Costing Acc"), heading, payroll);
    int row = 2;
    for (const AccountActivities &account : accounts) {
        workbook.setText(row, 0, account.account);
        workbook.setAmount(row, LastColumn, account.cost);
        workbook.merge(row, 0, row, 2);
        workbook.setBorders(row, 0, row, LastColumn);
        writeHeadings(workbook, ++row, activityCaptions());
        for (const LabourCostRow &activity : account.activities)
            writeFigures(workbook, ++row, activity);
        row += 2; // an empty row before the next account
    }
    return workbook;
}

void handOverWorkbook(DataModule &data, DocumentOpener &opener, const Workbook &workbook)
{
    Prompt &prompt = data.session().prompt;
    const QString path =
        QDir(data.session().payrollFolder).filePath(workbook.sheetName() + QStringLiteral(".xlsx"));
    try {
        workbook.save(path);
    } catch (const Error &error) {
        prompt.error(error.message());
        return;
    }
    if (!opener.open(path))
        prompt.warn(QStringLiteral("No program opens %1").arg(QDir::toNativeSeparators(path)));
}

} // namespace velder
