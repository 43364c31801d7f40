// The comma-separated files the program hands to the spreadsheet program: a
// title line, a line of column labels, then one line per row; Windows-1252
// with CR LF line ends, written whole or not at all.
//
// Numbers are written in the computer's notation without grouping (whole
// numbers as digits), dates as the computer's short date, an empty value as
// nothing.  A field that holds a comma, a semicolon, a tab, a double quote or
// a line end is quoted as RFC 4180 says, so that it stays in its column
// whichever of the separators the spreadsheet program's import offers at
// first (comma, semicolon, tab) the person leaves ticked; so is one with a
// blank before "=", "+", "-" or "@", which the import's "Space" separator
// would split into a formula.
//
// A text the spreadsheet program would run as a formula (one that begins
// with "=", "+", "-" or "@", after any blanks and control characters) is
// written with an apostrophe before it, which makes it plain text there; so
// is a text that begins with an apostrophe before such a text or another
// apostrophe, so that the program's own readers, which take that mark off
// again (comma_lines.h), get every text back as it was.
// Numbers and dates are never marked: a cell's kind decides, not its first
// character.
#pragma once

#include "platform/money/money.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <variant>

namespace velder {

using SpreadsheetValue = std::variant<std::monostate, QString, qint64, double, Money, QDate>;

struct SpreadsheetText {
    QString title;
    QStringList labels;
    QList<QList<SpreadsheetValue>> rows;
};

// The value as the file shows it, before quoting; a text marked where it must be.
QString spreadsheetValueText(const SpreadsheetValue &value, const QLocale &locale);

// A text cell with the apostrophe before it where it must have one.
QString spreadsheetText(const QString &text);
// The text of a cell as written, the apostrophe of spreadsheetText taken off.
QString withoutSpreadsheetMark(const QString &cell);
// A text cell marked, then quoted where it must be.
QString spreadsheetTextField(const QString &text);
// A cell whose kind the writer does not know (a report's formatted cell): a
// number as it reads (blanks aside) stays as it is, any other text is marked.
QString spreadsheetCell(const QString &cell);

// A text of a file the program reads back that the spreadsheet program opens
// too, where quotes of the program's own would stay in the text for other
// readers: wherever the spreadsheet's import may begin a cell in it (its
// start, and after a comma, a semicolon, a tab, a "|" or a blank), a text
// that would run as a formula or open a quoted cell is marked as
// spreadsheetText marks one.  A formula's first character alone, at the end
// or between blanks ("Ontslaan - diefstal"), is left as it is: where the
// import splits at the blank before it, it splits at the one after it too.
QString cellStartsMarked(const QString &text);
// The text of cellStartsMarked as it was.
QString withoutCellStartMarks(const QString &text);
// A text of a file the program's earlier versions marked one way or the
// other: as spreadsheetText marks a text (a formula's first character alone
// too) or as cellStartsMarked does.
QString withoutEarlierMarks(const QString &text);

// The field quoted where it must be.
QString spreadsheetField(const QString &text);

QStringList spreadsheetLines(const SpreadsheetText &text, const QLocale &locale);

// Raises Error naming the file when it cannot be written; an older file is
// then left as it was.
void writeSpreadsheetText(const QString &path, const SpreadsheetText &text,
                          const QLocale &locale = QLocale());

} // namespace velder
