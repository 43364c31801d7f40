/*
 * Turns the rows of the history view into CSV lines, writes them to the payroll folder and opens
 * the file. One shared walk goes through the view with the table's own cursor and asks a function
 * for each row's line; the two exports differ in their heading lines and in that function. The
 * commands share a second helper that asks the question, builds the lines, writes and opens, in
 * that order. Since the walk follows the view, its filter decides what is exported, and the cursor
 * ends past the last row.
 */
#include "returns/history/history_exports.h"

#include "platform/db/table/table.h"
#include "platform/error.h"
#include "platform/launcher/document_opener.h"
#include "platform/money/rounding.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"
#include "platform/text/file_dates.h"
#include "platform/workbook/spreadsheet_csv.h"

#include <QDir>
#include <functional>

namespace velder {

namespace {

using LineOf = std::function<std::optional<QString>(Table &)>;

// One decimal, padded on the left to 8 characters: 7.5 becomes five spaces and "7.5". A longer
// number is not cut.
QString quantity(Table &history)
{
    return QStringLiteral("%1").arg(QString::number(history.field("Hoev").asFloat(), 'f', 1), 8);
}

// The width is a minimum: shorter amounts are padded on the left, longer ones pass whole.
QString fixedAmount(Table &history, const char *field, int width)
{
    return QStringLiteral("%1").arg(centsText(history.field(QLatin1String(field)).asMoney()),
                                    width);
}

// The fields are later joined with bare commas, which adds no quoting, so text has to be made fit
// for a CSV field here.
QString quotedText(Table &history, const char *field)
{
    return spreadsheetTextField(history.field(QLatin1String(field)).asString());
}

QStringList exportLines(Table &history, QStringList lines, Progress *progress, const LineOf &lineOf)
{
    if (progress)
        progress->setMaximum(history.recordCount());
    for (history.first(); !history.eof(); history.next()) {
        // A row may decline to give a line. It still counts as a step, because the maximum covers
        // all rows of the view.
        if (const auto line = lineOf(history))
            lines.append(*line);
        if (progress)
            progress->step();
    }
    return lines;
}

// The lines come as a function so that no row is read before the person has said Yes; any other
// answer returns an empty path.
QString exportCommand(Prompt &prompt, DocumentOpener &opener, const QString &question,
                      const QString &path, const std::function<QStringList()> &lines)
{
    if (prompt.ask(question, QuestionKind::Warning, Buttons::YesNo) != Answer::Yes)
        return {};
    // All lines are built before the writing starts, so an error while reading rows leaves an
    // earlier export as it was.
    writeAnsiLines(path, lines());
    // When opening fails the written file stays, and the error names its path.
    if (!opener.open(path))
        throw exportNotOpened(path);
    return path;
}

} // namespace

// Returns the error for the caller to throw; the per-employee export raises the same one.
Error exportNotOpened(const QString &path)
{
    return Error(QDir::toNativeSeparators(path) +
                 QStringLiteral(" was written but no program could open it"));
}

QStringList historyExportLines(Table &history, Progress *progress)
{
    return exportLines(
        history,
        {QStringLiteral("MAIN EXPORT DATA"),
         QStringLiteral("Period,EmployeeNr,Account,Date,Reference,Quantity,Rate,Debit,Credit,"
                        "Description,Admin,Code,Ind,Klaring")},
        progress, [](Table &row) -> std::optional<QString> {
            // The 14 values match the 14 headings by position alone, so a column added or moved
            // here must change in the heading line too. The rate is written in its shortest form,
            // while debit and credit are padded to 10 characters.
            return QStringList{QString::number(row.field("Periode").asInteger()),
                               QString::number(row.field("Klok").asInteger()),
                               QString::number(row.field("Rekening").asInteger()),
                               spreadsheetField(fileDateText(row.field("Datum").asDate())),
                               quotedText(row, "Verwysing"),
                               quantity(row),
                               row.field("Tarief").asMoney().toShortestString(),
                               fixedAmount(row, "Debiet", 10),
                               fixedAmount(row, "Krediet", 10),
                               quotedText(row, "Beskrywing"),
                               quotedText(row, "Bygewerk"),
                               quotedText(row, "Kode"),
                               quotedText(row, "Ind"),
                               quotedText(row, "Klaringno")}
                .join(u',');
        });
}

QStringList pastelExportLines(Table &history, Progress *progress)
{
    return exportLines(
        history,
        {QStringLiteral("PASTEL EXPORT DATA"),
         QStringLiteral("Employee nr,Transaction Code,Job Code,Cost Centre,Quantity,Rate,Amount,"
                        "Override")},
        progress, [](Table &row) -> std::optional<QString> {
            // Rows without a credit, such as the SDL and UIF rows the corrections add as debits,
            // are left out; a negative credit is kept.
            if (row.field("Krediet").asMoney().isZero())
                return std::nullopt;
            // Eight values in the order of the heading line; job code, cost centre and override
            // are the same for each row.
            return QStringList{QString::number(row.field("Klok").asInteger()),
                               QString::number(row.field("Rekening").asInteger()),
                               QStringLiteral("001"),
                               QStringLiteral("002"),
                               quantity(row),
                               fixedAmount(row, "Tarief", 8),
                               fixedAmount(row, "Krediet", 8),
                               QStringLiteral("N")}
                .join(u',');
        });
}

QString exportHistoryCommand(Prompt &prompt, DocumentOpener &opener, Table &history,
                             const QString &payrollFolder, Progress *progress)
{
    return exportCommand(prompt, opener, QStringLiteral("Export all - are you sure?"),
                         QDir(payrollFolder).filePath(QStringLiteral("History_Export.csv")),
                         [&] { return historyExportLines(history, progress); });
}

QString exportPastelCommand(Prompt &prompt, DocumentOpener &opener, Table &history,
                            const QString &payrollFolder, Progress *progress)
{
    return exportCommand(prompt, opener, QStringLiteral("Export to Pastel.txt - are you sure?"),
                         QDir(payrollFolder).filePath(QStringLiteral("Pastel.csv")),
                         [&] { return pastelExportLines(history, progress); });
}

} // namespace velder
