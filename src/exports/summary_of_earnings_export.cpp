#include "exports/summary_of_earnings_export.h"

#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "exports/excel_export.h"
#include "exports/export_hooks.h"
#include "exports/posted_history_rows.h"
#include "platform/db/transactions/transaction.h"
#include "platform/money/rounding.h"
#include "platform/prompt/prompt.h"

#include <array>
#include <limits>
#include <map>
#include <vector>

namespace velder {

namespace {

constexpr int NameWidth = 50;
constexpr int FirstEarningsRow = 3;
constexpr int NameColumn = 2, FirstAmountColumn = 3, FirstQuantityColumn = 13, HoursColumn = 23,
              PayslipHoursColumn = 24, GrossColumn = 25;

// One employee's totals; quantities are held to four decimals as added.
struct EarningsTotals {
    QString name;
    std::array<Money, EarningAccountCount> quantities{};
    std::array<Money, EarningAccountCount> amounts{};
    double hoursWorked = 0;

    Money payslipHours() const { return quantities[0] + quantities[1] + quantities[2]; }
    Money gross() const
    {
        Money total;
        for (Money amount : amounts)
            total += amount;
        return total;
    }
};

using TotalsByEmployee = std::map<qint64, EarningsTotals>;

// One paid row's figures, each as its field stores it (the number a whole
// number, the quantities and hours plain numbers, the amounts exact).
struct PaidRow {
    qint64 number = 0;
    QString name;
    double hoursWorked = 0;
    std::array<double, EarningAccountCount> quantities{};
    std::array<Money, EarningAccountCount> amounts{};
};

// The rows counted: paid ("Betaal" exactly) and in the range, in period and
// employee order, read with one statement of the fields added up.
std::vector<PaidRow> paidRows(DataModule &data, const PeriodRange &range)
{
    const PaySheetLineFields &lines = paySheetLineFields();
    QStringList fields = {QStringLiteral("Nommer"), QStringLiteral("Naam"),
                          QStringLiteral("UreGewerk")};
    for (int i = 0; i < EarningAccountCount; ++i)
        fields << lines.Hoev[i] << lines.lineAmounts[i];
    std::vector<PaidRow> rows;
    const auto keep = [&rows](const QVariantList &values) {
        PaidRow &row = rows.emplace_back();
        row.number = values[0].toLongLong();
        row.name = values[1].toString();
        row.hoursWorked = values[2].toDouble();
        for (int i = 0; i < EarningAccountCount; ++i) {
            row.quantities[size_t(i)] = values[3 + 2 * i].toDouble();
            row.amounts[size_t(i)] = Money::fromUnits(values[4 + 2 * i].toLongLong());
        }
    };
    postedHistoryRows(data, range, true)->forEachRowValues(fields, keep);
    return rows;
}

// A later period's name replaces an earlier one.
TotalsByEmployee gatherTotals(DataModule &data, const PeriodRange &range, Progress &progress)
{
    const std::vector<PaidRow> rows = paidRows(data, range);
    progress.setMaximum(int(rows.size()));
    TotalsByEmployee totals;
    int ordinal = 0;
    for (const PaidRow &row : rows) {
        progress.setLabel(exportingLabel(ordinal++));
        progress.step();
        EarningsTotals &employee = totals[row.number];
        employee.name = row.name.left(NameWidth);
        for (size_t i = 0; i < EarningAccountCount; ++i) {
            employee.quantities[i] += currencyRound(row.quantities[i]);
            employee.amounts[i] += row.amounts[i];
        }
        employee.hoursWorked += row.hoursWorked;
    }
    return totals;
}

bool anyPaidRow(DataModule &data)
{
    const PeriodRange everything{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    return !postedHistoryRows(data, everything, true)->isEmpty();
}

void writeHeadings(ExportWorkbook &book, DataModule &data, const ExcelExport &window,
                   const PeriodRange &range)
{
    writeNamesRow(book, window);
    book.text(1, 5, QStringLiteral("Periodno from : %1 to : %2").arg(range.first).arg(range.last));
    book.text(2, 1, QStringLiteral("Number"));
    book.text(2, NameColumn, QStringLiteral("Name"));
    Table &paySheet = data.paySheet;
    if (paySheet.eof() && !paySheet.isEmpty())
        paySheet.first();
    for (int i = 0; i < EarningAccountCount; ++i) {
        if (!paySheet.isEmpty())
            book.text(2, FirstAmountColumn + i,
                      paySheet.field(paySheetLineFields().descriptions[i]).asString());
        book.text(2, FirstQuantityColumn + i, QStringLiteral("Quantity%1").arg(i + 1));
    }
    book.text(2, HoursColumn, QStringLiteral("HrsWorked"));
    book.text(2, PayslipHoursColumn, QStringLiteral("PayslipHrs"));
    book.text(2, GrossColumn, QStringLiteral("Gross"));
    book.columnWidth(1, 1, 10);
    book.columnWidth(NameColumn, NameColumn, 50);
    book.columnWidth(FirstAmountColumn, GrossColumn, 10);
}

void writeEmployee(ExportWorkbook &book, int row, qint64 number, const EarningsTotals &totals)
{
    book.integer(row, 1, number);
    book.text(row, NameColumn, totals.name);
    for (int i = 0; i < EarningAccountCount; ++i) {
        book.money(row, FirstAmountColumn + i, totals.amounts[i]);
        book.number(row, FirstQuantityColumn + i, totals.quantities[i].toDouble());
    }
    book.number(row, HoursColumn, totals.hoursWorked);
    book.number(row, PayslipHoursColumn, totals.payslipHours().toDouble());
    book.money(row, GrossColumn, totals.gross());
}

} // namespace

ExportWorkbook summaryOfEarningsWorkbook(DataModule &data, const ExcelExport &window,
                                         Progress &progress)
{
    const PeriodRange range = chosenRange(window);
    // One read of the payroll: the rows come from one state of it, read ahead
    // rather than each under a lock of its own.
    Transaction reading(data.session().databases);
    const TotalsByEmployee totals = gatherTotals(data, range, progress);
    ExportWorkbook book(QStringLiteral("Summary of Earnings"));
    writeHeadings(book, data, window, range);
    // A paid row of the range is a paid row: the payroll is asked only when
    // the range had none.
    const bool anyPaid = !totals.empty() || anyPaidRow(data);
    reading.commit();
    int row = FirstEarningsRow;
    Money gross;
    for (const auto &[number, employee] : totals) {
        writeEmployee(book, row++, number, employee);
        gross += employee.gross();
    }
    if (!anyPaid)
        return book;
    book.text(1, 6, QStringLiteral("NrWorkers: %1").arg(row - FirstEarningsRow));
    // No total under no rows: it would add up its own cell.
    if (row > FirstEarningsRow)
        book.formula(row, GrossColumn, QStringLiteral("=Sum(Y3:Y%1)").arg(row - 1), gross);
    return book;
}

void exportSummaryOfEarnings(ExportRun &run)
{
    saveAndOpen(summaryOfEarningsWorkbook(run.data, run.window, run.progress),
                run.session.payrollFolder, run.opener);
}

} // namespace velder
