// The clock history file.
#include "attendance/reports/clock_history.h"

#include "attendance/clock_text.h"
#include "platform/db/table/table.h"
#include "platform/error.h"
#include "platform/launcher/document_opener.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"
#include "platform/workbook/spreadsheet_csv.h"

#include <QDir>

namespace velder {

QString clockHistoryField(const QString &text)
{
    return spreadsheetTextField(text);
}

QStringList clockHistoryLines(Table &punches, const SystemFormats &formats, const QString &labels)
{
    QStringList lines{QStringLiteral("Clock Data History"), labels};
    for (punches.first(); !punches.eof(); punches.next()) {
        const QStringList fields{
            formats.dateText(punches.field(QStringLiteral("Datum")).asDate()),
            formats.timeText(punches.field(QStringLiteral("Tyd")).asTime()),
            clockHistoryField(punches.field(QStringLiteral("Magneetnr")).asString()),
            clockHistoryField(punches.field(QStringLiteral("Naam")).asString()),
            clockHistoryField(punches.field(QStringLiteral("Status")).asString())};
        lines.append(fields.join(u','));
    }
    return lines;
}

bool exportClockHistory(Table &punches, const SystemFormats &formats, const QString &payrollFolder,
                        Prompt &prompt, DocumentOpener &opener, const QString &labels)
{
    const QString path = QDir(payrollFolder).filePath(ClockHistoryFileName);
    try {
        writeAnsiLines(path, clockHistoryLines(punches, formats, labels));
    } catch (const Error &error) {
        prompt.error(QStringLiteral("The clock history \"%1\" could not be written: %2")
                         .arg(QDir::toNativeSeparators(path), error.message()));
        return false;
    }
    if (!opener.open(path))
        prompt.warn(notOpenedText(path));
    return true;
}

} // namespace velder
