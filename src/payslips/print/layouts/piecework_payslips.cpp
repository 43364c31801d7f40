// Layouts 3 and 4: the piecework payslip (`FR_PieceworkSlip`, A5 landscape)
// and the payslip with piecework (`FR_PayslipWithPiecework`, A4).  An
// employee's lines that do not fit one block go on into further blocks,
// each with the heading again.
#include "payslips/print/layouts/payslip_blocks.h"

#include "payslips/print/payslip_sources.h"
#include "platform/text/quantity_text.h"

#include <algorithm>
#include <functional>

namespace velder {

namespace {

// Draws the two piecework layouts through one shared routine. Each entry point passes
// addPieceBlocks a shape and two callbacks, one for what stands above the lines and one for what
// stands beside and below the total. addPieceBlocks works out how many lines fit, cuts the list
// into pieces and, for each piece, adds a block and runs head, lines, total and foot in that
// order. Positions are in millimetres from the top left of the block, and this constant is the
// height of one text line.
constexpr double PieceLine = 5;

struct Column {
    double left;
    double width;
    Qt::Alignment alignment;
};

// The columns adjoin without gaps and end at 166 + 24 = 190, the width left on a 210 mm page
// between margins of 10. Widening one means shifting those to its right and taking the space from
// another.
const Column Columns[] = {{0, 60, Qt::AlignLeft},    {60, 18, Qt::AlignHCenter},
                          {78, 22, Qt::AlignRight},  {100, 22, Qt::AlignRight},
                          {122, 24, Qt::AlignRight}, {146, 20, Qt::AlignRight},
                          {166, 24, Qt::AlignRight}};

// Text n goes into column n, so `texts` may hold at most as many entries as Columns; there is no
// check.
void row(LayoutBlock &block, double top, const QStringList &texts, bool bold)
{
    for (int column = 0; column < texts.size(); ++column)
        block.add(
            LayoutItem::textItem({Columns[column].left, top, Columns[column].width, PieceLine},
                                 texts[column], {9, bold, false, Columns[column].alignment}));
}

// The order must match the captions in addLines, as the two are paired only by position. A line
// without a pay account leaves that cell blank.
QStringList lineTexts(const PieceworkLine &line)
{
    return {line.Activity,
            line.payAccount ? QString::number(*line.payAccount) : QString(),
            moneyText(line.Tariff),
            quantityText(line.Qty),
            moneyText(line.AdjTariff),
            quantityText(line.AdjQty),
            moneyText(line.subtotal)};
}

Money totalOf(const QList<PieceworkLine> &lines)
{
    Money total;
    for (const PieceworkLine &line : lines)
        total += line.subtotal;
    return total;
}

void pieceText(LayoutBlock &block, double left, double top, double width, const QString &value,
               const TextStyle &style = {9, true})
{
    block.add(LayoutItem::textItem({left, top, width, PieceLine}, value, style));
}

// The lines from `top`; returns the top after them.
double addLines(LayoutBlock &block, double top, const QString &accountCaption,
                const QList<PieceworkLine> &lines)
{
    row(block, top,
        {QStringLiteral("ACTIVITY"), accountCaption, QStringLiteral("TARIFF"),
         QStringLiteral("QUANTITY"), QStringLiteral("ADJ TARIFF"), QStringLiteral("ADJ QTY"),
         QStringLiteral("SUBTOTAL")},
        true);
    // The extra millimetre sets the captions off from the lines; addPieceBlocks subtracts the same
    // 1 when it works out how many lines fit.
    top += PieceLine + 1;
    for (const PieceworkLine &line : lines) {
        row(block, top, lineTexts(line), false);
        top += PieceLine;
    }
    return top;
}

void addSlipHeading(LayoutBlock &block, const PayslipSources &sources)
{
    pieceText(block, 0, 0, 50, QStringLiteral("PIECEWORK"), {16, true});
    pieceText(block, 50, 0, 140, sources.company(QStringLiteral("FirmaNaam")), {16, true});
    pieceText(block, 0, 8, 20, sources.sheet(QStringLiteral("Nommer")), {12, true});
    pieceText(block, 20, 8, 100, sources.sheet(QStringLiteral("Naam")), {12, true});
    pieceText(block, 120, 8, 70, sources.employee(QStringLiteral("Posbenaming")),
              {12, true, false, Qt::AlignRight});
    addPeriodLine(block, sources, 15, idNumberLine(sources));
}

// The lines in pieces of `perBlock`; an employee without lines still has one.
QList<QList<PieceworkLine>> pieces(const QList<PieceworkLine> &lines, int perBlock)
{
    QList<QList<PieceworkLine>> result;
    // mid() stops at the end of the list, so the last piece may be shorter: 32 lines at 15 per
    // block give 15, 15 and 2. `perBlock` must be above 0, or the loop would not advance.
    for (qsizetype first = 0; first < lines.size(); first += perBlock)
        result.append(lines.mid(first, perBlock));
    if (result.isEmpty())
        result.append(QList<PieceworkLine>());
    return result;
}

// What differs between the two layouts in the space around the lines. Both measures go into the
// count of lines per block, so they have to change together with what the callbacks draw.
struct PieceShape {
    QString accountCaption;
    double linesTop;     // the column captions
    double footerHeight; // below the total
};

// A block per piece of the lines that fits: `head` draws what stands above
// the lines, the lines and their total follow, then `foot` from the total's
// line on.
void addPieceBlocks(PositionedLayout &layout, const QList<PieceworkLine> &lines,
                    const PieceShape &shape, const std::function<void(LayoutBlock &)> &head,
                    const std::function<void(LayoutBlock &, double top)> &foot)
{
    // Summed over the whole list before it is split, so every block of an employee shows the same
    // full total, not a subtotal of its own lines.
    const Money total = totalOf(lines);
    // Takes the caption row, its extra millimetre and the footer from the block and rounds down.
    // The slip has 128 - 22 - 5 - 1 - 22 = 78 mm, so 15 lines; the payslip with piecework has 277
    // - 107 - 5 - 1 - 17 = 147 mm, so 29. The minimum of 1 keeps pieces() advancing when the space
    // is too small.
    const int fit = std::max(
        1, int((layout.blockHeightMm - shape.linesTop - PieceLine - 1 - shape.footerHeight) /
               PieceLine));
    for (const QList<PieceworkLine> &piece : pieces(lines, fit)) {
        LayoutBlock &block = layout.addBlock();
        head(block);
        // The 1 added here is the gap between the last line and the total.
        const double top = addLines(block, shape.linesTop, shape.accountCaption, piece) + 1;
        pieceText(block, 122, top, 44, QStringLiteral("TOTAL :"), {9, true, false, Qt::AlignRight});
        pieceText(block, 166, top, 24, moneyText(total), {9, true, false, Qt::AlignRight});
        foot(block, top);
    }
}

} // namespace

void addPieceworkSlipBlocks(PositionedLayout &layout, const PayslipSources &sources,
                            const PayslipRules &rules, const QList<PieceworkLine> &lines)
{
    // The footer height allows four text lines from the total's line down, namely the total, the
    // print date and the two company lines, plus 2 mm to spare. The captions start at 22, below
    // the period line at 15.
    addPieceBlocks(
        layout, lines, {QStringLiteral("PAY ACC"), 22, 4 * PieceLine + 2},
        [&](LayoutBlock &block) { addSlipHeading(block, sources); },
        [&](LayoutBlock &block, double top) {
            // Shares the total's line: this text ends at 60 and the total's caption begins at 122.
            pieceText(block, 0, top, 60, sources.sheet(QStringLiteral("Werkspan")));
            pieceText(block, 0, top + PieceLine, 60, printedDate(rules.printDate));
            addCompanyLines(block, sources, top + 2 * PieceLine);
        });
}

void addPayslipWithPieceworkBlocks(PositionedLayout &layout, const PayslipSources &sources,
                                   const PayslipRules &rules, const QList<PieceworkLine> &lines)
{
    // Where the piecework heading starts, with the captions 8 mm below it. It is fixed and not
    // taken from the top that addHalfPageLines returns, so the half-page part has to end above 99
    // mm.
    constexpr double PieceworkTop = 99;
    addPieceBlocks(
        layout, lines, {QStringLiteral("Pay Acc"), PieceworkTop + 8, 3 * PieceLine + 2},
        [&](LayoutBlock &block) {
            // Runs for each block, so a continued list repeats the whole half-page payslip above
            // its lines.
            addHalfPageLines(block, sources, rules, true);
            pieceText(block, 0, PieceworkTop, 60, QStringLiteral("PIECEWORK"), {16, true});
        },
        [&](LayoutBlock &block, double top) { addCompanyLines(block, sources, top + PieceLine); });
}

} // namespace velder
