// Putting the UI-19's parts into blocks.
#include "returns/uif/ui19/ui19_layouts.h"

#include "returns/uif/ui19/ui19_layout_parts.h"

#include <algorithm>
#include <optional>

namespace velder {

namespace {

// Assembles the parts into one positioned layout per report. The Reports table gives the title and
// shape; then either one heading block, a block per line and a declaration block are added, or a
// block with the whole form for each line. The legends come last, in a block marked as page foot.
constexpr double MarginMm = 10;

// Every Ui19Report needs a row here, because ui19Layout uses the row it finds without testing for
// the end of the table.
const struct {
    Ui19Report report;
    const char *title;
    Ui19Shape shape;
} Reports[] = {
    {Ui19Report::FR_UI19, "FR_UI19", Ui19Shape::Portrait},
    {Ui19Report::FR_UI19LandScape, "FR_UI19LandScape", Ui19Shape::Landscape},
    {Ui19Report::FR_UI192, "FR_UI192", Ui19Shape::Landscape},
    {Ui19Report::FR_UI19Sum, "FR_UI19Sum", Ui19Shape::Annual},
};

LayoutBlock &addSizedBlock(PositionedLayout &layout, double heightMm)
{
    LayoutBlock &block = layout.addBlock();
    block.heightMm = heightMm;
    return block;
}

void addLines(PositionedLayout &layout, const Ui19Form &form, Ui19Shape shape)
{
    LayoutBlock &heading = layout.addBlock();
    heading.heightMm = addUi19ColumnHeads(heading, addUi19Heading(heading, 0, form, shape), shape);
    for (const Ui19Line &line : form.lines)
        addUi19Line(addSizedBlock(layout, Ui19LineMm), 0, line, shape);
    LayoutBlock &declaration = layout.addBlock();
    declaration.heightMm = addUi19Declaration(declaration, 0, form, shape);
}

// Each employee's form fills what the legends leave of a page.
void addFormPerLine(PositionedLayout &layout, const Ui19Form &form, Ui19Shape shape)
{
    // On A4 landscape this is 210 - 20 - 42 = 148 mm. The height is fixed, so heading, line and
    // declaration have to end within it.
    const double formHeight = layout.page.heightMm - 2 * MarginMm - Ui19LegendsMm;
    // An empty optional stands for the form without an employee, so the loop runs once and skips
    // just the line.
    const QList<std::optional<Ui19Line>> forms =
        form.lines.isEmpty() ? QList<std::optional<Ui19Line>>{std::nullopt}
                             : QList<std::optional<Ui19Line>>(form.lines.begin(), form.lines.end());
    for (const std::optional<Ui19Line> &line : forms) {
        LayoutBlock &block = addSizedBlock(layout, formHeight);
        double top = addUi19ColumnHeads(block, addUi19Heading(block, 0, form, shape), shape);
        if (line)
            top = addUi19Line(block, top, *line, shape);
        addUi19Declaration(block, top, form, shape);
    }
}

} // namespace

PositionedLayout ui19Layout(Ui19Report report, const Ui19Form &form)
{
    const auto &shape = *std::find_if(std::begin(Reports), std::end(Reports),
                                      [report](const auto &row) { return row.report == report; });
    PositionedLayout layout{QString::fromLatin1(shape.title),
                            shape.shape == Ui19Shape::Landscape ? A4Landscape : A4Portrait,
                            MarginMm,
                            Ui19LineMm,
                            {}};
    // FR_UI192 shares its shape with FR_UI19LandScape, so the report itself has to decide here.
    if (report == Ui19Report::FR_UI192)
        addFormPerLine(layout, form, shape.shape);
    else
        addLines(layout, form, shape.shape);
    LayoutBlock &legends = addSizedBlock(layout, Ui19LegendsMm);
    legends.pageFoot = true;
    addUi19Legends(legends, shape.shape);
    return layout;
}

} // namespace velder
