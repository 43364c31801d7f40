// How the bundle's line grid shows its lock: every cell grey, and while the
// grid takes typing the cells that may be typed into yellow.
#pragma once

#include <QStyledItemDelegate>

namespace velder {

class LineGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The colour a cell is drawn on.
    static QColor cellColour(const QModelIndex &index);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

} // namespace velder
