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
// The files the program writes for itself and other installations to read
// (exchangeLine) keep their own, plainer layout: no marks, and quotes only
// where the line could not hold the field otherwise.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace velder {

// The fields joined by commas, quoted where they must be.
QString commaLine(const QStringList &fields);

// How a file read back by the program, not the spreadsheet program, lays out
// its lines ("Afkeur.lys", "ServiceRecord.csv", "Atten.txt"): fields as they
// stand, joined by commas, with no mark and no quoting of their own.
struct ExchangeLayout {
    // The fields of a line.  When given, the last one is the rest of the
    // line, commas and all; 0: every comma ends a field.
    int fields = 0;
    // Whether the last field's commas stay as they stand, its readers taking
    // the rest of the line.
    bool lastHoldsCommas = false;
};

// A line of such a file: a field is written in double quotes, its quotes
// doubled, only where the line cannot hold it otherwise: when it holds a line
// end, a comma where the layout splits at one, or begins with a double quote
// (which would read as such quotes).
QString exchangeLine(const QStringList &fields, const ExchangeLayout &layout = {});

// A record of such a file: its fields, its text as the file holds it and the
// line it starts on (from 1).
struct ExchangeRecord {
    QStringList fields;
    QString text;
    int line = 0;
};

// The records of such a text.  A double quote is a character of its field
// unless it opens a field the program quoted: one that ends in a double
// quote before the comma or line end, holds its other double quotes doubled,
// and could not have been written without the quotes, by exchangeLine or by
// the program's earlier versions, which quoted as commaLine does (a
// separator, a double quote, a line end or a blank before a formula
// anywhere).  So a file written elsewhere, quotes and all, reads as it
// stands, and the program's older files read whole.  A line ends in CR LF,
// LF or CR; a line end inside quotes stays in its field as it stands.
QList<ExchangeRecord> exchangeRecords(const QString &text, const ExchangeLayout &layout = {});

// The records of such a file.  Raises Error when it cannot be read.
QList<ExchangeRecord> readExchangeRecords(const QString &path, const ExchangeLayout &layout = {});

// The records of the text, each split into its fields.  A line ends in CR
// LF, LF or CR; a line end inside double quotes stays in its field.  A double
// quote opens quotes only at a field's start; elsewhere it is a character of
// its field.  An empty
// line is a record of one empty field.  A field's text mark is taken off.
QList<QStringList> commaRecords(const QString &text);

// The records of a file, a line end inside double quotes read as LF.
// Raises Error when the file cannot be read.
QList<QStringList> readCommaFile(const QString &path);

} // namespace velder
