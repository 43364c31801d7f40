// Comma-separated text files exchanged with people and spreadsheet programs,
// one record a line: Windows-1252, lines ending in CR LF (bare LF read too).
//
// A field holding a comma, a semicolon, a tab, a double quote or a line end
// is written in double quotes with its quotes doubled, as RFC 4180 says (the
// semicolon and the tab for the spreadsheet program's import, which offers
// them as separators too), and one with a blank before a formula's first
// character (spreadsheet_csv.h); every other field is
// written as it stands, so a file without such fields is the plain comma text
// older readers expect.  Reading takes a field in double quotes as one field,
// its commas and line ends included, and takes off the apostrophe that marks
// a text for the spreadsheet program (spreadsheet_csv.h).
//
// The files the program exchanges with other installations keep their own,
// plainer layout (exchange_lines.h).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace velder {

// The fields joined by commas, quoted where they must be.
QString commaLine(const QStringList &fields);

// The records of the text, each split into its fields.  A line ends in CR
// LF, LF or CR; a line end inside double quotes stays in its field.  A double
// quote opens quotes only at a field's start; elsewhere it is a character of
// its field.  An empty
// line is a record of one empty field.  A field's text mark is taken off.
QList<QStringList> commaRecords(const QString &text);

// The records of a file, a line end inside double quotes read as LF; UTF-8
// after a byte order mark (cp1252.h).  Raises Error when the file cannot be
// read.
QList<QStringList> readCommaFile(const QString &path);

// A record of such a file and the line it starts on (from 1), which a
// quoted line end before it puts past its place among the records.
struct CommaRecord {
    QStringList fields;
    int line = 0;
};
QList<CommaRecord> readCommaFileRecords(const QString &path);

} // namespace velder
