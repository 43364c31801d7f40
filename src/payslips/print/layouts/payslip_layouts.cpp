// The layouts' pages and the block each adds per employee.
#include "payslips/print/layouts/payslip_layouts.h"

#include "payslips/print/layouts/payslip_blocks.h"

namespace velder {

namespace {

// The continuous paper of a dot-matrix printer, landscape.
constexpr PageFormat CharacterPage{210.82, 125.94};

// One entry of the table that emptyPayslipLayout searches. The height goes into the layout, where
// addPieceBlocks reads it back to work out how many piecework lines a block takes, so changing
// blockHeightMm also moves the point at which long lists split.
struct LayoutShape {
    PayslipLayout layout;
    const char *title;
    PageFormat page;
    double blockHeightMm;
};

// The heights follow from the page less the 10 mm margins that emptyPayslipLayout sets: A4
// portrait leaves 297 - 20 = 277, which holds two blocks of 134, and the character page leaves
// 105.94, which holds one of 105.
const LayoutShape Shapes[] = {
    {PayslipLayout::FR_A4Paysheet, "One payslip per page", A4Portrait, 277},
    {PayslipLayout::FR_PDFPayslip, "Payslip", A4Portrait, 277},
    {PayslipLayout::FR_DoublePaysheet, "Two payslips per page", A4Portrait, 134},
    {PayslipLayout::FR_A5Payslip, "A5 Payslip", A5Landscape, 123},
    {PayslipLayout::FR_PieceworkSlip, "A5 Piecework Payslip", A5Landscape, 128},
    {PayslipLayout::FR_PayslipWithPiecework, "Payslip with Piecework", A4Portrait, 277},
    {PayslipLayout::FR_A5MatrixPayslip, "Dot Matrix Payslip", CharacterPage, 105},
};

} // namespace

PositionedLayout emptyPayslipLayout(PayslipLayout layout)
{
    for (const LayoutShape &shape : Shapes)
        if (shape.layout == layout)
            return {QString::fromLatin1(shape.title), shape.page, 10, shape.blockHeightMm, {}};
    // A layout without an entry in the table yields a default layout with no title and no blocks.
    return {};
}

void addPayslipBlock(PositionedLayout &layout, PayslipLayout kind, const PayslipSources &sources,
                     const PayslipRules &rules, const QList<PieceworkLine> &piecework)
{
    switch (kind) {
    case PayslipLayout::FR_A4Paysheet:
    case PayslipLayout::FR_PDFPayslip:
        addFullPageBlock(layout.addBlock(), sources, rules, kind == PayslipLayout::FR_PDFPayslip);
        break;
    case PayslipLayout::FR_DoublePaysheet:
    case PayslipLayout::FR_A5Payslip: {
        LayoutBlock &block = layout.addBlock();
        // The inner call runs first, because its result is an argument: it draws the payslip down
        // to the message line and returns the top at which the company lines then start.
        addCompanyLines(block, sources, addHalfPageLines(block, sources, rules, false));
        break;
    }
    case PayslipLayout::FR_PieceworkSlip:
        // The piecework builders take the whole layout instead of one block, since a long list
        // makes them add several.
        addPieceworkSlipBlocks(layout, sources, rules, piecework);
        break;
    case PayslipLayout::FR_PayslipWithPiecework:
        addPayslipWithPieceworkBlocks(layout, sources, rules, piecework);
        break;
    case PayslipLayout::FR_A5MatrixPayslip:
        addDotMatrixBlock(layout.addBlock(), sources, rules);
        break;
    }
}

} // namespace velder
