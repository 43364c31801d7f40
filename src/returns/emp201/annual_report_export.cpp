// The annual report's workbook and its CSV stand-in.
#include "returns/emp201/annual_report_export.h"

#include "platform/error.h"
#include "platform/launcher/document_opener.h"
#include "platform/text/cp1252.h"
#include "platform/workbook/comma_lines.h"
#include "platform/workbook/spreadsheet_csv.h"
#include "platform/workbook/workbook.h"

#include <QDir>
#include <array>

namespace velder {

// Lays the annual report out as a worksheet or as comma-separated lines, and writes one of them to
// disk. annualReportWorkbook puts the month blocks at the top, with the year totals at the lower
// left and the carry table to their right. The totals formulas point at the month cells, so the
// blocks and the formulas must take their positions from the same constants and from blockColumn.
// exportAnnualReport turns to the lines if the workbook raises an Error, then opens whichever file
// was written.
const QString AnnualReportWorkbookName = QStringLiteral("Annual Report.xlsx");
const QString AnnualReportCsvName = QStringLiteral("Annual_Report.csv");

namespace {

// Rows and columns of the sheet, counted from 0.
constexpr int TitleRow = 1;
constexpr int CaptionRow = 2;
constexpr int FirstCodeRow = 3;
// The codes fill rows 3 to 6, so two rows stay empty above the lower tables.
constexpr int TotalsTitleRow = 9;
// Two below the title row, because the captions of the totals stand in between.
constexpr int FirstTotalRow = 11;
// The year totals use columns 0 to 3, which leaves column 4 as a gap.
constexpr int CarryTableColumn = 5;
constexpr int BlockWidth = 3;
// Must match the order in figuresOf, since captions and figures are placed by the same offset.
const QStringList BlockCaptions = {"Amount", "Declared", "Difference"};
// Twelve blocks of three columns, starting at column 1.
constexpr int LastMonthColumn = 36;

// Light green and light blue, alternating from March.
constexpr quint32 MonthFills[] = {rgbOfColourValue(12639424), rgbOfColourValue(15780518)};

// Column 0 holds the code names, so March starts at column 1, April at 4 and February at 34.
int blockColumn(int month)
{
    return 1 + BlockWidth * month;
}

QString yearOfReport(const QList<AnnualReportRow> &report)
{
    return report.isEmpty() ? QString() : report.first().finYear;
}

// Amount, declared and difference, as a month block lays them out.
std::array<Money, BlockWidth> figuresOf(const CodeSums &sums)
{
    return {sums.amount, sums.declared, sums.difference()};
}

void writeMonthBlock(Workbook &sheet, const AnnualReportRow &row)
{
    // The place comes from the row's own month number, not from its position in the list.
    const int first = blockColumn(row.no);
    sheet.setText(TitleRow, first, row.month);
    sheet.merge(TitleRow, first, TitleRow, first + BlockWidth - 1);
    sheet.setBorders(TitleRow, first, TitleRow, first + BlockWidth - 1);
    // Covers the month title, the captions and the four code rows of the block.
    sheet.setFill(TitleRow, first, FirstCodeRow + StatutoryCodeCount - 1, first + BlockWidth - 1,
                  MonthFills[row.no % 2]);
    for (int code = 0; code < StatutoryCodeCount; ++code) {
        const auto figures = figuresOf(row.codes[std::size_t(code)]);
        for (int place = 0; place < BlockWidth; ++place)
            sheet.setNumber(FirstCodeRow + code, first + place,
                            figures[std::size_t(place)].toDouble());
    }
}

void writeYearTotals(Workbook &sheet, const QList<AnnualReportRow> &report)
{
    sheet.setText(TotalsTitleRow, 0, QStringLiteral("YEAR TOTALS"));
    sheet.merge(TotalsTitleRow, 0, TotalsTitleRow, BlockWidth);
    sheet.setText(TotalsTitleRow + 1, 0, QStringLiteral("Totals"));
    for (int place = 0; place < BlockWidth; ++place)
        sheet.setText(TotalsTitleRow + 1, 1 + place, BlockCaptions[place]);
    for (int code = 0; code < StatutoryCodeCount; ++code) {
        sheet.setText(FirstTotalRow + code, 0, statutoryCodes()[code]);
        for (int place = 0; place < BlockWidth; ++place) {
            QStringList months;
            // Names the cells of all twelve months, whatever the report holds. For the amount of a
            // code these are columns 1, 4, 7 and so on up to 34 of its row.
            for (int month = 0; month < taxYearMonths().size(); ++month)
                months << Workbook::cellName(FirstCodeRow + code, blockColumn(month) + place);
            Money total;
            for (const AnnualReportRow &row : report)
                total += figuresOf(row.codes[std::size_t(code)])[std::size_t(place)];
            // The total worked out here is passed along with the formula, so both must cover the
            // same figures. The cells are joined with plus signs inside SUM because they are not
            // adjacent.
            sheet.setFormula(FirstTotalRow + code, 1 + place,
                             QStringLiteral("=SUM(%1)").arg(months.join(u'+')), total);
        }
    }
    sheet.setBorders(TotalsTitleRow, 0, FirstTotalRow + StatutoryCodeCount - 1, BlockWidth);
}

void writeCarryTable(Workbook &sheet, const QList<AnnualReportRow> &report)
{
    sheet.setText(TotalsTitleRow, CarryTableColumn, QStringLiteral("Month"));
    for (int place = 0; place < int(std::size(CarryColumns)); ++place)
        sheet.setText(TotalsTitleRow, CarryTableColumn + 1 + place,
                      QLatin1String(CarryColumns[place].name));
    // March goes to row 10 and February to row 21, directly under the headings.
    for (const AnnualReportRow &row : report) {
        const int line = TotalsTitleRow + 1 + row.no;
        sheet.setText(line, CarryTableColumn, row.month);
        // The month name stays and its figures are left blank rather than shown as zero.
        if (!row.carry)
            continue;
        for (int place = 0; place < int(std::size(CarryColumns)); ++place)
            sheet.setNumber(line, CarryTableColumn + 1 + place,
                            ((*row.carry).*CarryColumns[place].figure).toDouble());
    }
    sheet.setBorders(TotalsTitleRow, CarryTableColumn, TotalsTitleRow + taxYearMonths().size(),
                     CarryTableColumn + int(std::size(CarryColumns)));
}

} // namespace

Workbook annualReportWorkbook(const QList<AnnualReportRow> &report, const QString &companyName)
{
    Workbook sheet(QStringLiteral("Annual Report"));
    sheet.setText(0, 0, companyName);
    sheet.setText(0, 1, QStringLiteral("FinYear : ") + yearOfReport(report));
    for (int code = 0; code < StatutoryCodeCount; ++code)
        sheet.setText(FirstCodeRow + code, 0, statutoryCodes()[code]);
    // Column 1 gives Amount, 2 Declared, 3 Difference, and the cycle ends with Difference in
    // column 36.
    for (int column = 1; column <= LastMonthColumn; ++column)
        sheet.setText(CaptionRow, column, BlockCaptions[(column - 1) % BlockWidth]);
    sheet.setColumnWidth(0, 9);
    for (int column = 1; column <= LastMonthColumn; ++column)
        sheet.setColumnWidth(column, 13);
    sheet.setBorders(TitleRow, 0, FirstCodeRow + StatutoryCodeCount - 1, 0);
    // Starts at the caption row; the month titles above get their borders in writeMonthBlock.
    sheet.setBorders(CaptionRow, 1, FirstCodeRow + StatutoryCodeCount - 1, LastMonthColumn);
    for (const AnnualReportRow &row : report)
        writeMonthBlock(sheet, row);
    writeYearTotals(sheet, report);
    writeCarryTable(sheet, report);
    return sheet;
}

QStringList annualReportCsvLines(const QList<AnnualReportRow> &report, const QString &companyName)
{
    // The second line is fixed text, so its names must keep the order in which the loop below
    // writes the figures: the codes as stored in the row, and for each the amount, declared and
    // difference.
    QStringList lines = {commaLine({spreadsheetText(companyName),
                                    QStringLiteral("FinYear : ") + yearOfReport(report)}),
                         QStringLiteral("Month,UIF,UIF_Declared,UIF_Difference,SDL,SDL_Declared,"
                                        "SDL_Difference,ETI,ETI_Declared,ETI_Difference,PAYE,"
                                        "PAYE_Declared,PAYE_Difference")};
    for (const AnnualReportRow &row : report) {
        QStringList fields = {spreadsheetText(row.month)};
        for (const CodeSums &sums : row.codes)
            fields << sums.amount.toShortestString() << sums.declared.toShortestString()
                   << sums.difference().toShortestString();
        lines.append(commaLine(fields));
    }
    return lines;
}

QString exportAnnualReport(const QString &programFolder, const QList<AnnualReportRow> &report,
                           const QString &companyName, DocumentOpener &opener)
{
    const QDir folder(programFolder);
    QString path = folder.filePath(AnnualReportWorkbookName);
    try {
        // An Error from building or saving the sheet leads to the other format; an exception of
        // another type passes through. An Error raised while writing the lines leaves the function
        // too, as it comes from inside the handler.
        annualReportWorkbook(report, companyName).save(path);
    } catch (const Error &) {
        path = folder.filePath(AnnualReportCsvName);
        writeAnsiLines(path, annualReportCsvLines(report, companyName));
    }
    // Stands outside the try, so a failure to open does not cause a second file to be written. The
    // file already written stays in the folder.
    if (!opener.open(path))
        throw Error(QStringLiteral("No program opens %1").arg(QDir::toNativeSeparators(path)));
    return path;
}

} // namespace velder
