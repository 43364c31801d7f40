// The files the program exchanges with other installations, the mobile
// program and lists made by hand ("Afkeur.lys", "ServiceRecord.csv",
// "Atten.txt"): one record a line, its fields joined by commas as they stand,
// Windows-1252 (UTF-8 when the file opens with the byte order mark), lines
// ending in CR LF (LF or CR read too).
//
// A file written elsewhere is read as it stands, line by line.  A double
// quote is a character of its field; it quotes only
// - a field that begins and ends with it, its quotes between doubled, and
//   that a writer must quote (it holds a comma, semicolon, tab, "|" or
//   double quote, or a blank before a formula's first character): the quoting
//   of a CSV writer and of the program's earlier versions;
// - every field of a line that quotes each of its texts (numbers and dates
//   may stand bare), as CSV writers do on request;
// - a line that, read as a CSV writer writes it (a quote opening a field,
//   but never a lone ditto mark: a quote standing directly before a comma or
//   the line end), holds exactly the layout's fields, one of them a comma in
//   quotes where the layout splits: the quoting of the program's earlier
//   versions, which the layout's own split would cut, also where the last
//   field takes the rest of the line;
// - a line with fewer fields than the layout, that opens a quote it does not
//   close, when the lines after it, each too short to be a record of its own,
//   complete it: a line end inside a CSV writer's quotes, as the program's
//   earlier versions wrote one too.
// So a lone or ditto mark is a character, and a line never takes the next
// one while that one is a record of its own.  No apostrophe is taken off
// here: which marks come off a file is its callers' business.
//
// The program writes a file in that form whenever every record reads back
// from it exactly.  When one cannot (a line end in a value, a field the
// layout cannot hold, a mark the program put on a value for its own reader),
// it writes the file in its own form, whose first line is OwnFormMark: a
// field that begins with a double quote, holds a line end or a comma where
// the layout splits is quoted, its double quotes doubled and its line ends
// written as `"r` (CR) and `"n` (LF), so that no record spans two lines; only
// a file so marked has its fields read that way.  The mark is a line of
// fewer than five characters whose first field is empty, which older readers
// pass over.  A file others read in the plain layout is no place for it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace velder {

// How a file lays out its lines.
struct ExchangeLayout {
    // The fields of a line; 0: as many as it holds.
    int fields = 0;
    // Whether the last field is the rest of the line, commas and all.
    bool lastTakesRest = false;
};

inline const QString OwnFormMark = QStringLiteral(",VL");

enum class ExchangeForm { AsLaidOut, Own };

// A record of such a file: its fields, its text as the file holds it and the
// line it starts on (from 1).
struct ExchangeRecord {
    QStringList fields;
    QString text;
    int line = 0;
};

struct ExchangeText {
    QList<ExchangeRecord> records;
    ExchangeForm form = ExchangeForm::AsLaidOut;
};

// The form the records are written in: Own when one of them does not read
// back from its line as laid out, or when `marked` (the caller marked values
// its reader takes the marks off again).
ExchangeForm exchangeForm(const QList<QStringList> &records, const ExchangeLayout &layout,
                          bool marked = false);

// A record's line in that form.
QString exchangeLine(const QStringList &fields, const ExchangeLayout &layout, ExchangeForm form);

// The lines of a whole file of the records, OwnFormMark first in the own form.
QStringList exchangeFileLines(const QList<QStringList> &records, const ExchangeLayout &layout,
                              bool marked = false);

// The records of such a text; the own form's mark is no record.
ExchangeText exchangeRecords(const QString &text, const ExchangeLayout &layout);

// The records of such a file.  Raises Error when it cannot be read.
ExchangeText readExchangeRecords(const QString &path, const ExchangeLayout &layout);

} // namespace velder
