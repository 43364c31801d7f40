// Where the arrow keys and Enter take the focus among the pay sheet's thirty
// entry fields: quantity k (`Hoev`k), rate k (`Tarief`k) and deduction amount
// k (`Bedrag`k), k = 1..10.  Left and Right walk them in reading order, Up and
// Down stay in the column, Enter walks the quantity/rate pairs and then the
// deductions; row 10 wraps to row 1 and row 1 to row 10.  In every one of
// them PageUp and PageDown move to the previous and next employee.
#pragma once

#include <QString>
#include <optional>

namespace velder {

enum class LineColumn { Quantity, Rate, Deduction };
enum class LineKey { Left, Right, Up, Down, Enter };

struct LineField {
    LineColumn column;
    int line; // 1..10
    bool operator==(const LineField &) const = default;
};

// The table field of an entry field ("Hoev3", "Tarief3", "Bedrag3").
QString lineFieldName(const LineField &field);
// The entry field a table field names; nothing for any other field.
std::optional<LineField> lineFieldOf(const QString &fieldName);
LineField lineKeyTarget(const LineField &from, LineKey key);

} // namespace velder
