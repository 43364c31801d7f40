// A spreadsheet workbook of one sheet, written as a .xlsx file through
// libxlsxwriter: text and number cells, amounts in a currency format, column
// widths and thin borders around cells.  The cells are kept until save(),
// which writes the whole file under a temporary name beside the target and
// then renames it, so a reader never finds half a workbook.
#pragma once

#include "platform/money/money.h"

#include <QString>
#include <map>
#include <utility>
#include <variant>

namespace velder {

class Workbook {
public:
    explicit Workbook(const QString &sheetName);

    // Rows and columns count from 0 (A1 is 0, 0).
    void setText(int row, int column, const QString &text);
    void setNumber(int row, int column, double value);
    // A currency value; the sheet shows it with its rand sign and two decimals.
    void setAmount(int row, int column, Money amount);
    // Width in characters, as the spreadsheet program counts them.
    void setColumnWidth(int column, double width);
    // Every cell of the range, empty ones too, gets a thin line on each side.
    void setBorders(int firstRow, int firstColumn, int lastRow, int lastColumn);

    // Raises Error with the path when the file cannot be written; an older
    // file at the path is then left as it was.
    void save(const QString &path) const;

private:
    struct Cell {
        std::variant<std::monostate, QString, double, Money> value;
        bool bordered = false;
    };

    Cell &cell(int row, int column);

    QString sheetName_;
    std::map<std::pair<int, int>, Cell> cells_;
    std::map<int, double> widths_;
};

} // namespace velder
