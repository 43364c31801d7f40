// The line grid's colours.
#include "capture/piecework/bundles/line_grid_delegate_gui.h"

#include <QColor>

namespace velder {

// Follows the model's own editable flag, so colour and typing cannot disagree.
QColor LineGridDelegate::cellColour(const QModelIndex &index)
{
    const bool typed = index.flags().testFlag(Qt::ItemIsEditable);
    return typed ? QColor(Qt::yellow) : QColor(Qt::lightGray);
}

void LineGridDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    // The base call fills in the whole option, background included, so the colour has to be set
    // after it.
    QStyledItemDelegate::initStyleOption(option, index);
    option->backgroundBrush = cellColour(index);
}

} // namespace velder
