// The monthly ETI files of the ETI grid's menu.
#include "returns/certificates/eti_month_exports.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/error.h"
#include "platform/launcher/document_opener.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"
#include "platform/workbook/comma_lines.h"
#include "platform/workbook/spreadsheet_csv.h"

#include <QDir>
#include <QLocale>

namespace velder {

namespace {

// "Jan" and "January" as the files have always named them, whatever the locale.
QString monthName(int month, QLocale::FormatType format)
{
    return QLocale::c().monthName(month, format);
}

} // namespace

// Gives the names and texts that the lines and the export share, so both agree on the month. Month
// 3 gives "ETIMar.csv", the title "ETI March" and the label "Totaal vir Mar: R". A month outside 1
// to 12 throws before any file is touched.
EtiMonthExport etiMonthExport(int month)
{
    if (month < 1 || month > 12)
        throw Error(QStringLiteral("There is no month %1 to export.").arg(month));
    const QString shortName = monthName(month, QLocale::ShortFormat);
    const QString fileName = QStringLiteral("ETI%1.csv").arg(shortName);
    return {QStringLiteral("Export ") + shortName, fileName,
            QStringLiteral("ETI ") + monthName(month, QLocale::LongFormat),
            QStringLiteral("Totaal vir %1: R").arg(shortName),
            QStringLiteral("Filename: ") + fileName};
}

QStringList etiMonthLines(DataModule &data, int month)
{
    const EtiMonthExport made = etiMonthExport(month);
    QStringList lines{made.title, QStringLiteral("Number,Name,ETI")};
    Money total;
    Table &paySheet = data.paySheet;
    Table &rows = data.etiReport;
    // The walk moves the pay-sheet cursor, so its place is kept and restored below; a negative
    // number means there was no current row to return to.
    const int at = paySheet.recNo();
    // The inner loop reads the ETI rows that go with the current pay-sheet row, so one employee
    // can give several lines or none.
    for (paySheet.first(); !paySheet.eof(); paySheet.next())
        for (rows.first(); !rows.eof(); rows.next()) {
            if (rows.field("Month").asInteger() != month)
                continue;
            const Field &eti = rows.field("ETI");
            // A null ETI keeps its line but leaves the third column empty, which sets it apart
            // from an amount of zero.
            lines.append(commaLine({QString::number(paySheet.field("Nommer").asInteger()),
                                    spreadsheetText(paySheet.field("Naam").asString()),
                                    eti.isNull() ? QString() : eti.asMoney().toShortestString()}));
            total += eti.asMoney();
        }
    if (at >= 0)
        paySheet.setRecNo(at);
    lines.append(made.totalLabel + total.toShortestString());
    return lines;
}

void exportEtiMonth(Session &session, DataModule &data, DocumentOpener &opener, int month)
{
    const EtiMonthExport made = etiMonthExport(month);
    const QString path = QDir(session.payrollFolder).filePath(made.fileName);
    // The file is written before the opener is tried. If opening fails, the message with its name
    // still appears, the error follows, and the file stays in the payroll folder.
    writeAnsiLines(path, etiMonthLines(data, month));
    const bool opened = opener.open(path);
    session.prompt.inform(made.message);
    if (!opened)
        throw Error(notOpenedText(path));
}

} // namespace velder
