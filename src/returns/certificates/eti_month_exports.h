// The ETI grid's "Export Jan" ... "Export Dec": for one calendar month, the
// ETI of every pay-sheet employee in a small CSV file with the total, opened
// in the spreadsheet program.
#pragma once

#include <QString>
#include <QStringList>

namespace velder {

class DocumentOpener;
struct Session;
class DataModule;

// What sets one month's export apart.
struct EtiMonthExport {
    QString caption;    // "Export Jan"
    QString fileName;   // "ETIJan.csv"
    QString title;      // "ETI January"
    QString totalLabel; // "Totaal vir Jan: R"
    QString message;    // "Filename: ETIJan.csv"
};

// Month 1 (January) to 12.
EtiMonthExport etiMonthExport(int month);

// The file's lines: the title, "Number,Name,ETI", a line per ETI row of the
// month of each pay-sheet employee (`paySheet` with its `etiReport`) and the
// total.  The pay sheet is left on the row it was on.
QStringList etiMonthLines(DataModule &data, int month);

// Writes the file whole into the payroll folder, opens it and shows the
// month's closing message; when the spreadsheet program does not open it,
// the message is followed by the error.
void exportEtiMonth(Session &session, DataModule &data, DocumentOpener &opener, int month);

} // namespace velder
