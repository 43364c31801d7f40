// The pay sheet's keyboard moves as one table.
#include "payrun/paysheet/pay_sheet_keys.h"

#include <array>

namespace velder {

namespace {

constexpr int LineCount = 10;

// A move: the column and the step in lines; a move past line 10 or before
// line 1 wraps round and lands in `wrapColumn`.
struct Move {
    LineColumn column;
    int step;
    LineColumn wrapColumn;
};

using Q = LineColumn;

// One row per column, one move per key in the order of LineKey.
const std::array<std::array<Move, 5>, 3> Moves{{
    // Left, Right, Up, Down, Enter
    {{{Q::Deduction, -1, Q::Deduction},
      {Q::Rate, 0, Q::Rate},
      {Q::Quantity, -1, Q::Quantity},
      {Q::Quantity, 1, Q::Quantity},
      {Q::Rate, 0, Q::Rate}}},
    {{{Q::Quantity, 0, Q::Quantity},
      {Q::Deduction, 0, Q::Deduction},
      {Q::Rate, -1, Q::Rate},
      {Q::Rate, 1, Q::Rate},
      {Q::Quantity, 1, Q::Deduction}}},
    {{{Q::Rate, 0, Q::Rate},
      {Q::Quantity, 1, Q::Quantity},
      {Q::Deduction, -1, Q::Deduction},
      {Q::Deduction, 1, Q::Deduction},
      {Q::Deduction, 1, Q::Quantity}}},
}};

const char *const Prefixes[] = {"Hoev", "Tarief", "Bedrag"};

} // namespace

QString lineFieldName(const LineField &field)
{
    return QString::fromLatin1(Prefixes[int(field.column)]) + QString::number(field.line);
}

std::optional<LineField> lineFieldOf(const QString &fieldName)
{
    for (int column = 0; column < 3; ++column) {
        const QString prefix = QString::fromLatin1(Prefixes[column]);
        if (!fieldName.startsWith(prefix))
            continue;
        bool ok = false;
        const int line = fieldName.mid(prefix.size()).toInt(&ok);
        if (ok && line >= 1 && line <= LineCount)
            return LineField{LineColumn(column), line};
    }
    return std::nullopt;
}

LineField lineKeyTarget(const LineField &from, LineKey key)
{
    const Move &move = Moves[int(from.column)][int(key)];
    const int line = from.line + move.step;
    if (line < 1)
        return {move.wrapColumn, LineCount};
    if (line > LineCount)
        return {move.wrapColumn, 1};
    return {move.column, line};
}

} // namespace velder
