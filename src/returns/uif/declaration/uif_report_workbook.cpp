// The UIF report sheet of the declaration file's copy.
#include "returns/uif/declaration/uif_report_workbook.h"

#include "platform/error.h"
#include "platform/launcher/document_opener.h"
#include "platform/text/cp1252.h"
#include "platform/workbook/workbook.h"
#include "returns/uif/declaration/uif_declaration_file.h"

#include <QDir>
#include <algorithm>
#include <span>

namespace velder {

const QString UifReportWorkbookName = QStringLiteral("UIF Report.xlsx");

namespace {

constexpr int FieldCount = 18;
constexpr int FieldWidth = 50;
constexpr int HeadingRow = 7;  // row 8 of the sheet
constexpr int LastColumn = 14; // O

// A cell of the sheet filled from a field of a record: the field's text,
// after "R" for an amount.
struct ReportField {
    const char *label;
    int field;
    bool amount;
};

// A, B: the "UICR" record.
const ReportField HeaderBlock[] = {{"UIF Number", 3, false},     {"Live/Test", 4, false},
                                   {"Contact Person", 5, false}, {"Contact Number", 6, false},
                                   {"Email", 7, false},          {"Report Month", 8, false}};

// D, E: the "UIEM" record.
const ReportField TotalsBlock[] = {{"PAYE Number", 2, false},
                                   {"BBB", 3, true},
                                   {"BUIF", 4, true},
                                   {"UIF", 5, true},
                                   {"Total People", 6, false}};

// A to O from row 9: the "UIWK" records; the account type (field 17) is not shown.
const ReportField TableColumns[] = {{"ID Number", 2, false},
                                    {"Passport Number", 3, false},
                                    {"Payroll Number", 4, false},
                                    {"Surname", 5, false},
                                    {"First Names", 6, false},
                                    {"Date Of Birth", 7, false},
                                    {"Employed Date", 8, false},
                                    {"Dismissal Date", 9, false},
                                    {"Service Status", 10, false},
                                    {"Alpha Number", 11, false},
                                    {"BBB", 12, true},
                                    {"BUIF", 13, true},
                                    {"UIF", 14, true},
                                    {"Branch Number", 15, false},
                                    {"Bank Acc Number", 16, false}};

QString valueOf(const QStringList &row, const ReportField &shown)
{
    const QString &text = row.at(shown.field);
    return shown.amount ? QStringLiteral("R") + text : text;
}

// A label column and a value column from the top of the sheet, bordered.
void writeBlock(Workbook &sheet, int labelColumn, std::span<const ReportField> block,
                const QStringList &row)
{
    for (int line = 0; line < int(block.size()); ++line) {
        sheet.setText(line, labelColumn, QString::fromLatin1(block[line].label));
        sheet.setText(line, labelColumn + 1, valueOf(row, block[line]));
    }
    sheet.setBorders(0, labelColumn, int(block.size()) - 1, labelColumn + 1);
}

} // namespace

QList<QStringList> uifReportRows(const QStringList &lines)
{
    QList<QStringList> rows;
    for (const QString &line : lines) {
        QStringList fields = line.split(u',').mid(0, FieldCount);
        for (QString &field : fields)
            field.truncate(FieldWidth);
        while (fields.size() < FieldCount)
            fields.append(QString());
        rows.append(fields);
    }
    return rows;
}

Workbook uifReportWorkbook(const QList<QStringList> &rows)
{
    const QStringList none(FieldCount);
    const QStringList &first = rows.isEmpty() ? none : rows.first();
    const QStringList &last = rows.isEmpty() ? none : rows.last();
    const int lineCount = int(rows.size());

    Workbook sheet(QStringLiteral("UIF Report"));
    writeBlock(sheet, 0, HeaderBlock, first);
    sheet.setColumnWidth(0, 15);
    sheet.setColumnWidth(1, 27);

    for (int column = 0; column <= LastColumn; ++column)
        sheet.setText(HeadingRow, column, QString::fromLatin1(TableColumns[column].label));
    for (int column = 2; column <= LastColumn; ++column)
        sheet.setColumnWidth(column, 15);
    // The table's last row is n + 6 of the sheet for n lines; the headings
    // stay bordered when there is no employee line.
    sheet.setBorders(HeadingRow, 0, std::max(HeadingRow, lineCount + 5), LastColumn);
    for (int line = 1; line + 1 < lineCount; ++line)
        for (int column = 0; column <= LastColumn; ++column)
            sheet.setText(HeadingRow + line, column, valueOf(rows.at(line), TableColumns[column]));

    writeBlock(sheet, 3, TotalsBlock, last);
    sheet.setColumnWidth(3, 14);
    sheet.setColumnWidth(4, 14);
    return sheet;
}

QString exportUIFReportToExcel(const QString &payrollFolder, DocumentOpener &opener)
{
    const QDir folder(payrollFolder);
    const QList<QStringList> rows =
        uifReportRows(readAnsiLines(folder.filePath(UifReportCopyName)));
    const QString path = folder.filePath(UifReportWorkbookName);
    uifReportWorkbook(rows).save(path);
    if (!opener.open(path))
        throw Error(QStringLiteral("No program opens %1").arg(QDir::toNativeSeparators(path)));
    return path;
}

} // namespace velder
