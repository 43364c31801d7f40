// The second kind of report: a positioned layout, as a payslip or a form is
// printed.  Items (text, picture, frame, rule) are placed in millimetres
// inside a block, and the block is repeated once per printed row, as many to
// a page as its height allows (one or two).  A block may take a height of its
// own (a form's heading, its lines, its declaration): blocks then run down the
// page, and one that does not fit in what is left starts the next page.  A
// block marked `pageFoot` is drawn at the foot of every page instead.
// Logic prepares the blocks, one per row, deciding each item's text and
// whether the row shows it; the report module draws them
// (positioned_layout_gui.h).  Several prepared layouts, each with its own page
// format, append into one document and one preview.
//
//   PositionedLayout layout{QStringLiteral("Payslips"), A5Landscape, 10, 123};
//   LayoutBlock &block = layout.addBlock();
//   block.add(LayoutItem::textItem({0, 0, 60, 6}, name, {12, true}));
//   block.add(LayoutItem::textItem({0, 6, 60, 5}, leave), !options.hideAvailableLeave);
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <Qt>

namespace velder {

struct PageFormat {
    double widthMm = 210;
    double heightMm = 297;
};

inline constexpr PageFormat A4Portrait{210, 297};
inline constexpr PageFormat A4Landscape{297, 210};
inline constexpr PageFormat A5Landscape{210, 148};

// A place in millimetres from the block's top-left corner inside the margins.
struct BoxMm {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

struct TextStyle {
    double points = 10;
    bool bold = false;
    bool italic = false;
    // Inside the item's span; text is centred vertically in its box.
    Qt::Alignment alignment = Qt::AlignLeft;
    // Broken into lines at word ends inside the box, from its top.
    bool wrap = false;
};

struct LayoutItem {
    enum Kind { Text, Picture, Frame, Rule };

    Kind kind = Text;
    BoxMm box;
    QString text;
    TextStyle style;
    QByteArray picture;      // the image file's bytes; empty draws nothing
    double linePoints = 1;   // frame and rule
    bool visible = true;     // the row's rule: false keeps the item out of this block
    bool fixedPitch = false; // text in a typewriter font, for character layouts
    bool screenOnly = false; // shown in the preview and in files, left off paper

    static LayoutItem textItem(const BoxMm &box, const QString &text, const TextStyle &style = {});
    static LayoutItem pictureItem(const BoxMm &box, const QByteArray &picture);
    static LayoutItem frameItem(const BoxMm &box, double linePoints = 1);
    // A horizontal line across `width` at `top`.
    static LayoutItem ruleItem(double left, double top, double width, double linePoints = 1);
};

// One printed row.
struct LayoutBlock {
    QList<LayoutItem> items;
    double heightMm = 0;   // 0: the layout's blockHeightMm
    bool pageFoot = false; // at the foot of every page, its height kept free of other blocks

    void add(LayoutItem item, bool visible = true);
    // The texts of the visible text items, in the order they were added.
    QStringList visibleTexts() const;
};

// Where a block is drawn: its page (from 0) and its top inside the margins.
struct BlockPlace {
    static constexpr int EveryPage = -1; // a page foot

    int page = 0;
    double topMm = 0;

    bool operator==(const BlockPlace &) const = default;
};

struct PositionedLayout {
    QString title;
    PageFormat page = A4Portrait;
    double marginMm = 10;
    double blockHeightMm = 277;
    QList<LayoutBlock> blocks;

    LayoutBlock &addBlock();
    // Blocks of the layout's height that fit on a page, at least one.
    int blocksPerPage() const;
    // Each block's place, in the blocks' order; page feet stack up from the
    // foot in their order.
    QList<BlockPlace> places() const;
    // An empty layout still prints one empty page.
    int pageCount() const;
};

// Prepared layouts shown and printed together, each on pages of its own.
struct PositionedDocument {
    QString title;
    QList<PositionedLayout> layouts;

    int pageCount() const;
};

} // namespace velder
