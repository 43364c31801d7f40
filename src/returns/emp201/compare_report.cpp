// The compare report's blocks.
#include "returns/emp201/compare_report.h"

#include "platform/db/connection/query.h"
#include "platform/error.h"
#include "platform/launcher/document_opener.h"
#include "platform/money/money.h"
#include "platform/workbook/workbook.h"
#include "returns/emp201/annual_report.h"

#include <QDir>
#include <array>
#include <optional>

namespace velder {

// Builds a sheet that sets a financial year's recorded amounts per payroll beside the declared
// ones. readYear gathers the year in one pass into YearRows, and the blocks are then written from
// left to right: one per payroll and, with more than one payroll, a combined block and a declared
// block. Later blocks hold formulas that refer to cells of earlier ones, so column positions and
// block widths must agree between the writers. Formulas are written together with a value computed
// here from the same amounts.
const QString CompareReportWorkbookName = QStringLiteral("Compare Report.xlsx");

namespace {

// The codes in the order of the sheet's columns.
const QStringList SheetCodes = {"PAYE", "UIF", "SDL", "ETI"};
// Must equal the length of SheetCodes, whose positions index arrays of this size.
constexpr int CodeCount = 4;

// The part before the semicolon formats positive amounts and zero, the part after it negative
// ones.
const QString AmountFormat = QStringLiteral("R# ##0.00;-R# ##0.00");
constexpr quint32 Grey = rgbOfColourValue(12632256);

// Rows of the sheet, counted from 0.
constexpr int BlockTitleRow = 0;
constexpr int HeadingRow = 2;
constexpr int FirstMonthRow = 3;
// Three rows of headings and twelve months come before it, so the months fill rows 3 to 14.
constexpr int TotalRow = 15;
constexpr int LastMonthRow = TotalRow - 1;

constexpr int PayrollBlockWidth = 8;  // seven columns and one empty
constexpr int CombinedBlockWidth = 6; // five columns and one empty

// An amount column's twelve months, March first.
using MonthAmounts = std::array<Money, 12>;
// The four codes' columns in the sheet's order.
using CodeColumns = std::array<MonthAmounts, CodeCount>;

// An empty startPer means that no record of the month has been seen, and endPer holds nothing
// meaningful until then.
struct Periods {
    std::optional<int> startPer;
    int endPer = 0;
};

// The amounts are indexed by code first and month second, the periods by month alone.
struct PayrollYear {
    QString name;
    std::array<Periods, 12> periods{};
    CodeColumns amounts{};
};

struct YearRows {
    QList<PayrollYear> payrolls;
    // Declared of every payroll.
    CodeColumns declared{};
};

Money total(const MonthAmounts &months)
{
    Money sum;
    for (const Money amount : months)
        sum += amount;
    return sum;
}

YearRows readYear(Databases &databases, const QString &programFolder, const QString &finYear)
{
    Query query(databases);
    query.setDatabaseFolder(programFolder);
    // Sorting by payroll first keeps the records of a payroll together, and the grouping below
    // relies on that.
    query.setSql(QStringLiteral("SELECT Payroll, Month, Code, Amount, Declared, BPer, EPer"
                                " FROM {db}.EMP_Detail WHERE FinYear = :year"
                                " ORDER BY Payroll, FinYear, BPer, Code, Inc"));
    query.bind(QStringLiteral("year"), finYear);
    query.open();
    YearRows year;
    for (query.first(); !query.eof(); query.next()) {
        const QString payroll = query.value(QStringLiteral("Payroll")).toString();
        // Compares with the last payroll alone. If its records were not adjacent, the same payroll
        // would get several blocks.
        if (year.payrolls.isEmpty() || year.payrolls.last().name != payroll)
            year.payrolls.append({payroll, {}});
        const int month = taxYearMonths().indexOf(query.value(QStringLiteral("Month")).toString());
        // The payroll has been added by now, so one whose records all have unknown months still
        // gets a block, filled with zeros.
        if (month < 0)
            continue;
        PayrollYear &payrollYear = year.payrolls.last();
        Periods &periods = payrollYear.periods[std::size_t(month)];
        const int startPer = query.value(QStringLiteral("BPer")).toInt();
        const int endPer = query.value(QStringLiteral("EPer")).toInt();
        // endPer must be updated before startPer, because both lines use startPer to tell whether
        // this is the month's first record. Records of periods 5 to 8 and 1 to 4 give 1 to 8.
        periods.endPer = periods.startPer ? std::max(periods.endPer, endPer) : endPer;
        periods.startPer = periods.startPer ? std::min(*periods.startPer, startPer) : startPer;
        const int code = SheetCodes.indexOf(query.value(QStringLiteral("Code")).toString());
        // A record with another code has already widened the month's periods but adds no amount.
        if (code < 0)
            continue;
        payrollYear.amounts[std::size_t(code)][std::size_t(month)] +=
            Money::fromUnits(query.value(QStringLiteral("Amount")).toLongLong());
        // Declared amounts go into one sum over the payrolls, so they cannot be split by payroll
        // later.
        year.declared[std::size_t(code)][std::size_t(month)] +=
            Money::fromUnits(query.value(QStringLiteral("Declared")).toLongLong());
    }
    return year;
}

// The width decides how far the merge, border and fill reach and should equal the number of
// captions.
void writeTitle(Workbook &sheet, int column, int width, const QString &title,
                const QStringList &captions)
{
    sheet.setText(BlockTitleRow, column, title);
    sheet.merge(BlockTitleRow, column, BlockTitleRow, column + width - 1);
    for (int place = 0; place < captions.size(); ++place)
        sheet.setText(HeadingRow, column + place, captions[place]);
    sheet.setBorders(HeadingRow, column, HeadingRow, column + width - 1);
    sheet.setFill(HeadingRow, column, HeadingRow, column + width - 1, Grey);
}

// The month texts down the first column, borders over the month rows and,
// under each amount column from `firstAmount` on, its bold sum.
void writeMonthsAndTotals(Workbook &sheet, int column, int firstAmount,
                          const QList<MonthAmounts> &amountColumns)
{
    // The amount columns must lie side by side, because borders, bold and number format are
    // applied to one range from the first to the last.
    const int lastColumn = firstAmount + int(amountColumns.size()) - 1;
    for (int month = 0; month < taxYearMonths().size(); ++month)
        sheet.setText(FirstMonthRow + month, column, taxYearMonths()[month]);
    sheet.setBorders(FirstMonthRow, column, LastMonthRow, lastColumn);
    for (int place = 0; place < amountColumns.size(); ++place) {
        const int amount = firstAmount + place;
        // Sums the twelve month rows of the column; total() supplies the matching value from the
        // same amounts.
        sheet.setFormula(TotalRow, amount,
                         QStringLiteral("=SUM(%1:%2)")
                             .arg(Workbook::cellName(FirstMonthRow, amount),
                                  Workbook::cellName(LastMonthRow, amount)),
                         total(amountColumns[place]));
    }
    sheet.setBold(TotalRow, firstAmount, TotalRow, lastColumn);
    sheet.setBorders(TotalRow, firstAmount, TotalRow, lastColumn);
    sheet.setNumberFormat(FirstMonthRow, firstAmount, TotalRow, lastColumn, AmountFormat);
}

void writePayrollBlock(Workbook &sheet, int column, const PayrollYear &payroll)
{
    // Seven columns are used, and the eighth of PayrollBlockWidth stays empty as a gap.
    writeTitle(sheet, column, 7, QStringLiteral("Payroll: ") + payroll.name,
               {"Month", "StartPer", "EndPer", "PAYE", "UIF", "SDL", "ETI"});
    for (int month = 0; month < taxYearMonths().size(); ++month) {
        const Periods &periods = payroll.periods[std::size_t(month)];
        const int row = FirstMonthRow + month;
        // A month without records shows 0 for both periods.
        sheet.setNumber(row, column + 1, periods.startPer.value_or(0));
        sheet.setNumber(row, column + 2, periods.endPer);
        for (int code = 0; code < CodeCount; ++code)
            sheet.setAmount(row, column + 3 + code,
                            payroll.amounts[std::size_t(code)][std::size_t(month)]);
    }
    // The first amount column is the fourth of the block, after the month and the two periods. The
    // amounts are already in the order of the captions.
    writeMonthsAndTotals(sheet, column, column + 3,
                         {payroll.amounts.begin(), payroll.amounts.end()});
}

CodeColumns combinedAmounts(const QList<PayrollYear> &payrolls)
{
    // The braces set every sum to zero before the payrolls are added.
    CodeColumns combined{};
    for (const PayrollYear &payroll : payrolls)
        for (std::size_t code = 0; code < CodeCount; ++code)
            for (std::size_t month = 0; month < combined[code].size(); ++month)
                combined[code][month] += payroll.amounts[code][month];
    return combined;
}

// Each code's column adds the same column of every payroll block.
void writeCombinedBlock(Workbook &sheet, int column, const QList<PayrollYear> &payrolls,
                        const CodeColumns &combined)
{
    QStringList names;
    for (const PayrollYear &payroll : payrolls)
        names << payroll.name;
    writeTitle(sheet, column, 5, QStringLiteral("Payroll: ") + names.join(QStringLiteral(" + ")),
               {"Month", "PAYE", "UIF", "SDL", "ETI"});
    for (int month = 0; month < taxYearMonths().size(); ++month) {
        const int row = FirstMonthRow + month;
        for (int code = 0; code < CodeCount; ++code) {
            QString formula = QStringLiteral("=SUM(");
            // Works out the block positions again instead of receiving them: block n starts at
            // column 8 * n, and its amounts three columns further on. With two payrolls, PAYE
            // comes from columns 3 and 11. The payroll blocks must therefore start at column 0 and
            // keep the order of this list.
            for (int block = 0; block < payrolls.size(); ++block)
                formula += Workbook::cellName(row, PayrollBlockWidth * block + 3 + code) +
                           QStringLiteral(" + ");
            // Every cell name is followed by a plus sign, so the closing 0 completes the last
            // addition.
            sheet.setFormula(row, column + 1 + code, formula + QStringLiteral("0)"),
                             combined[std::size_t(code)][std::size_t(month)]);
        }
    }
    writeMonthsAndTotals(sheet, column, column + 1, {combined.begin(), combined.end()});
}

// The declared amounts of every payroll, each beside its declared less the
// combined block's recorded amount.
void writeDeclaredBlock(Workbook &sheet, int column, int combinedColumn, const YearRows &year,
                        const CodeColumns &combined)
{
    writeTitle(
        sheet, column, 9, QStringLiteral("Declared Totals For all"),
        {"Month", "PAYE", "PAYE DIFF", "UIF", "UIF DIFF", "SDL", "SDL DIFF", "ETI", "ETI DIFF"});
    QList<MonthAmounts> amountColumns;
    for (std::size_t code = 0; code < CodeCount; ++code) {
        // Declared and difference alternate: PAYE takes offsets 1 and 2, UIF 3 and 4, SDL 5 and 6,
        // ETI 7 and 8.
        const int declared = column + 1 + 2 * int(code);
        MonthAmounts differences{};
        for (std::size_t month = 0; month < differences.size(); ++month) {
            const int row = FirstMonthRow + int(month);
            // Declared less recorded, the reverse of CodeSums::difference(). With 100 recorded and
            // 120 declared this gives 20, where the annual report shows -20.
            differences[month] = year.declared[code][month] - combined[code][month];
            sheet.setAmount(row, declared, year.declared[code][month]);
            // Refers to the combined block, whose amounts start one column after its month column,
            // so combinedColumn must be the column that block was written at.
            sheet.setFormula(row, declared + 1,
                             QStringLiteral("=%1 - %2")
                                 .arg(Workbook::cellName(row, declared),
                                      Workbook::cellName(row, combinedColumn + 1 + int(code))),
                             differences[month]);
        }
        // Appended in the order of the sheet's columns, as writeMonthsAndTotals places the eight
        // sums by their position in this list.
        amountColumns << year.declared[code] << differences;
        sheet.setFill(FirstMonthRow, declared + 1, LastMonthRow, declared + 1, Grey);
    }
    writeMonthsAndTotals(sheet, column, column + 1, amountColumns);
}

} // namespace

Workbook compareReportWorkbook(Databases &databases, const QString &programFolder,
                               const QString &finYear)
{
    const YearRows year = readYear(databases, programFolder, finYear);
    Workbook sheet(QStringLiteral("Compare Report"));
    int column = 0;
    // With two payrolls the blocks start at columns 0 and 8, the combined block at 16 and the
    // declared block at 22.
    for (const PayrollYear &payroll : year.payrolls) {
        writePayrollBlock(sheet, column, payroll);
        column += PayrollBlockWidth;
    }
    // With a single payroll neither the combined nor the declared block is written, so its
    // declared amounts do not appear on the sheet.
    if (year.payrolls.size() > 1) {
        const CodeColumns combined = combinedAmounts(year.payrolls);
        writeCombinedBlock(sheet, column, year.payrolls, combined);
        writeDeclaredBlock(sheet, column + CombinedBlockWidth, column, year, combined);
    }
    return sheet;
}

QString exportCompareReport(Databases &databases, const QString &programFolder,
                            const QString &finYear, DocumentOpener &opener)
{
    const QString path = QDir(programFolder).filePath(CompareReportWorkbookName);
    // An error while saving goes to the caller; unlike the annual report's export, there is no
    // second format to turn to.
    compareReportWorkbook(databases, programFolder, finYear).save(path);
    // The workbook is already saved at this point and stays in the folder when opening it fails.
    if (!opener.open(path))
        throw Error(QStringLiteral("No program opens %1").arg(QDir::toNativeSeparators(path)));
    return path;
}

} // namespace velder
