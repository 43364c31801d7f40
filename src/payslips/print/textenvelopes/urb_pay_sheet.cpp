// The URB text pay sheet.
#include "payslips/print/textenvelopes/urb_pay_sheet.h"

#include "payslips/print/text_line_pieces.h"

#include <functional>

namespace velder {

namespace {

// The column the net pay of line 16 ends in.
constexpr int NetPayEnd = 103;

QString amount(Money value)
{
    return fixedAmount(value, 0);
}

QString quantity(double value)
{
    return fixedNumber(value, 0, 2);
}

// Four spaces and ten values: the first filled to 9, the second to 7, the
// others to 8; `lastWidth` for the tenth.
QString rowOfTen(const std::function<QString(int)> &value, int lastWidth = 8)
{
    QString line = spaces(4);
    for (int i = 0; i < 10; ++i)
        line += filledTo(value(i), i == 0 ? 9 : i == 1 ? 7 : i == 9 ? lastWidth : 8);
    return line;
}

QString blankLine()
{
    return spaces(1);
}

void addBlankLines(QStringList &lines, int count)
{
    for (int i = 0; i < count; ++i)
        lines << blankLine();
}

QString deductionDescriptions(const TextEnvelopeValues &values)
{
    return rowOfTen([&](int i) { return cutTo(values.deductionDescriptions[i], 7); });
}

} // namespace

QStringList writeTextPaySheet(const TextEnvelopeValues &values)
{
    QStringList lines;
    lines << spaces(56) + filledTo(cutTo(values.workTeam, 13), 16) +
                 filledTo(cutTo(values.number, 12), 24) +
                 filledTo(cutTo(amount(values.rates[0]), 10), 10) + spaces(1);
    addBlankLines(lines, 3);
    lines << spaces(4) + filledTo(cutTo(values.name, 38), 50) +
                 filledTo(cutTo(values.periodEnd, 11), 10) +
                 filledTo(cutTo(values.idNumber, 31), 32) +
                 filledTo(cutTo(amount(values.totalEarnings), 10), 10) + spaces(1);
    addBlankLines(lines, 2);
    lines << rowOfTen([&](int i) { return cutTo(values.earningDescriptions[i], 7); });
    lines << blankLine();
    lines << rowOfTen([&](int i) { return cutTo(quantity(values.quantities[i]), 7); });
    lines << blankLine();
    lines << rowOfTen([&](int i) { return cutTo(amount(values.rates[i]), 7); }, 21) +
                 filledTo(amount(values.totalDeductions), 8);
    lines << blankLine();
    lines << rowOfTen([&](int i) { return amount(values.earnings[i]); });
    lines << blankLine();
    const QString net = amount(values.net);
    lines << spaces(std::max(1, NetPayEnd - int(net.size()))) + net;
    addBlankLines(lines, 3);
    lines << deductionDescriptions(values);
    lines << blankLine();
    lines << rowOfTen([&](int i) { return cutTo(amount(values.deductions[i]), 7); });
    addBlankLines(lines, 7);
    lines << deductionDescriptions(values);
    lines << blankLine();
    lines << rowOfTen([&](int i) { return cutTo(amount(values.balances[i]), 7); });
    addBlankLines(lines, values.spacing);
    return lines;
}

} // namespace velder
