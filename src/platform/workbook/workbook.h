// A spreadsheet workbook of one sheet, written as a .xlsx file through
// libxlsxwriter: text and number cells, amounts in a currency format, column
// widths, thin borders around cells, merged ranges and fill colours.  The
// cells are kept until save(),
// which writes the whole file under a temporary name beside the target and
// then renames it, so a reader never finds half a workbook.
#pragma once

#include "platform/money/money.h"

#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace velder {

class Workbook {
public:
    explicit Workbook(const QString &sheetName);
    const QString &sheetName() const { return sheetName_; }

    // Rows and columns count from 0 (A1 is 0, 0).
    void setText(int row, int column, const QString &text);
    void setNumber(int row, int column, double value);
    // A currency value; the sheet shows it with its rand sign and two decimals.
    void setAmount(int row, int column, Money amount);
    // Width in characters, as the spreadsheet program counts them.
    void setColumnWidth(int column, double width);
    // Every cell of the range, empty ones too, gets a thin line on each side.
    void setBorders(int firstRow, int firstColumn, int lastRow, int lastColumn);
    // The range becomes one cell showing what its first cell holds.
    void merge(int firstRow, int firstColumn, int lastRow, int lastColumn);
    // Every cell of the range, empty ones too, is filled with the colour
    // (0xRRGGBB: 0xC0C0C0 is the light grey of headings).
    void setFill(int firstRow, int firstColumn, int lastRow, int lastColumn, quint32 rgb);

    // Raises Error with the path when the file cannot be written; an older
    // file at the path is then left as it was.
    void save(const QString &path) const;

private:
    struct Cell {
        std::variant<std::monostate, QString, double, Money> value;
        bool bordered = false;
        std::optional<quint32> fill;
    };
    struct Range {
        int firstRow, firstColumn, lastRow, lastColumn;
    };

    Cell &cell(int row, int column);
    template <typename Change>
    void forEachCell(int firstRow, int firstColumn, int lastRow, int lastColumn, Change change);

    QString sheetName_;
    std::map<std::pair<int, int>, Cell> cells_;
    std::map<int, double> widths_;
    std::vector<Range> merged_;
};

} // namespace velder
