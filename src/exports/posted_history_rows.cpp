#include "exports/posted_history_rows.h"

#include "core/session.h"
#include "data/data_module.h"
#include "exports/excel_export.h"
#include "exports/export_workbook.h"
#include "platform/db/table/filter.h"

namespace velder {

PeriodRange chosenRange(const ExcelExport &window)
{
    return {window.periodChoice.firstPeriod.value_or(0),
            window.periodChoice.lastPeriod.value_or(0)};
}

void writeNamesRow(ExportWorkbook &book, const ExcelExport &window)
{
    book.text(1, 1, QStringLiteral("Payroll:"));
    book.text(1, 2, window.exportPayrollName);
    book.text(1, 3, QStringLiteral("Company Name:"));
    book.text(1, 4, window.exportCompanyName);
}

QString exportingLabel(int ordinal)
{
    return QStringLiteral("Exporting") + QString(ordinal % 4, u'.');
}

std::unique_ptr<Table> postedHistoryRows(DataModule &data, const PeriodRange &range, bool paidOnly)
{
    const Table &history = data.paymentHistoryForExport;
    auto rows = std::make_unique<Table>(data.session().databases, history.definition());
    rows->setDatabaseFolder(history.databaseFolder());
    rows->setIndexName(QStringLiteral("PerNumeries"));
    // Filtered before it opens, the view lists its rows only when a walk
    // needs them: adding up their values, or asking for any, lists none.
    Filter filter = Filter::where(QStringLiteral("Periode"), Filter::GreaterOrEqual, range.first)
                        .andWhere(QStringLiteral("Periode"), Filter::LessOrEqual, range.last);
    if (paidOnly)
        filter.andWhere(QStringLiteral("Betaal"), Filter::Equal, QStringLiteral("Betaal"));
    rows->setFilter(filter);
    rows->setFiltered(true);
    rows->open();
    return rows;
}

} // namespace velder
