// Reading the first sheet of a spreadsheet file cell by cell, as the
// spreadsheet program would show it, without that program: comma-separated
// text, a .xlsx workbook or an old .xls workbook.  The kind is told by the
// file's first bytes, whatever its name ends in.
//
//  - Comma-separated text: a line is a row, a comma starts the next column,
//    a field in double quotes is one cell (its commas, line ends and doubled
//    quotes included).  The text is UTF-8 when it reads as such (with or
//    without its mark), Windows-1252 otherwise.  A field that sheetNumber
//    reads is a number, unless the fields are asked for as typed.
//  - .xlsx: shared and inline strings, numbers, booleans (1 and 0), formula
//    results and error values as they were saved.
//  - .xls: through FreeXL; dates and times come as texts.
#pragma once

#include <QLocale>
#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <variant>

namespace velder {

// Empty, a number or a text.
using SheetCell = std::variant<std::monostate, double, QString>;

// The cells of a sheet by (row, column), both from 1; empty cells left out.
using SheetCells = std::map<std::pair<int, int>, SheetCell>;

// How the fields of comma-separated text come: a number where sheetNumber
// reads one, as the spreadsheet program opens them, or each as typed, for a
// reader that holds typed numbers to its own rules.
enum class CommaFields { Numbers, Typed };

class SheetReader {
public:
    // Reads the whole first sheet.  Raises Error naming the file when it
    // cannot be read or is no sheet of a kind known here.
    explicit SheetReader(const QString &path, const QLocale &locale = QLocale(),
                         CommaFields fields = CommaFields::Numbers);

    // Rows and columns count from 1; a cell past the sheet's end is empty.
    SheetCell cell(int row, int column) const;

private:
    SheetCells cells_;
};

// A number when the whole text (spaces aside) reads as one, in the C notation
// or the computer's without group separators.  A text that the computer's
// notation reads only with its group separator is none: "7,250" in English,
// and "1.250" in German, which C would read as 1.25.
std::optional<double> sheetNumber(const QString &text, const QLocale &locale);
// Whether the computer's notation reads the text only with its group separator.
bool readsGrouped(const QString &text, const QLocale &locale);

// The cells of comma-separated text; raises Error when the bytes hold a
// control character no text holds (a workbook of another kind, or noise).
SheetCells commaSeparatedCells(const QByteArray &bytes, const QLocale &locale,
                               CommaFields fields = CommaFields::Numbers);
// The cells of the first sheet of a .xlsx workbook; raises Error with the reason.
SheetCells xlsxCells(const QString &path);
// The cells of the first sheet of an .xls workbook; raises Error with the reason.
SheetCells xlsCells(const QString &path);

} // namespace velder
