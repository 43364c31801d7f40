// "Paysheet_Export.csv": the statutory figures of the posted pay sheets in
// view, one line each, for a spreadsheet.  Windows-1252, CR LF, written whole.
#pragma once

#include <QString>
#include <QStringList>

namespace velder {

class Table;

const QString &paysheetExportFileName();

// The heading lines and one line per row of `history` in view, in its order:
// period, number, the name twice (the history keeps one name field), gross,
// UIF, PAYE and SDL, each amount right-aligned in ten characters.
QStringList paysheetExportLines(Table &history);

// Writes the file into `payrollFolder`; returns its path.  Raises Error.
QString writePaysheetExport(Table &history, const QString &payrollFolder);

} // namespace velder
