// The lines of "Paysheet_Export.csv".
#include "payrun/history/paysheet_export.h"

#include "platform/db/table/table.h"
#include "platform/money/rounding.h"
#include "platform/text/cp1252.h"
#include "platform/workbook/spreadsheet_csv.h"

#include <QDir>

namespace velder {

namespace {

QString exportAmount(Table &history, const char *field)
{
    return QStringLiteral("%1").arg(centsText(history.field(QLatin1String(field)).asMoney()), 10);
}

} // namespace

const QString &paysheetExportFileName()
{
    static const QString name = QStringLiteral("Paysheet_Export.csv");
    return name;
}

QStringList paysheetExportLines(Table &history)
{
    QStringList lines{QStringLiteral("EXPORT DATA FROM VELDER LONE"),
                      QStringLiteral("Period,Number,Name,Surname,Gross,UIF,PAYE,SDL")};
    for (history.first(); !history.eof(); history.next()) {
        // A name holding the separator or a quote is quoted, so that it stays one field.
        const QString name = spreadsheetTextField(history.field("Naam").asString());
        lines.append(QStringList{QString::number(history.field("Periode").asInteger()),
                                 QString::number(history.field("Nommer").asInteger()), name, name,
                                 exportAmount(history, "Totverd"), exportAmount(history, "Bedrag2"),
                                 exportAmount(history, "Bedrag1"),
                                 exportAmount(history, "SDLAmount")}
                         .join(u','));
    }
    return lines;
}

QString writePaysheetExport(Table &history, const QString &payrollFolder)
{
    const QString path = QDir(payrollFolder).filePath(paysheetExportFileName());
    writeAnsiLines(path, paysheetExportLines(history));
    return path;
}

} // namespace velder
