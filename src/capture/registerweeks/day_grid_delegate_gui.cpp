// Drawing the day table's cells.
#include "capture/registerweeks/day_grid_delegate_gui.h"

#include "platform/forms/grid/grid_model.h"

namespace velder {

namespace {

const GridModel *gridOf(const QModelIndex &index)
{
    return dynamic_cast<const GridModel *>(index.model());
}

// The column of a field in the grid, or -1.
int fieldColumn(const GridModel &grid, const QString &field)
{
    for (int column = 0; column < grid.columnCount(); ++column)
        if (grid.column(column).field == field)
            return column;
    return -1;
}

QString fieldOf(const QModelIndex &index)
{
    const GridModel *grid = gridOf(index);
    return grid ? grid->column(index.column()).field : QString();
}

bool isTrue(const QString &text)
{
    return text == QStringLiteral("1") ||
           text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
}

} // namespace

DayGridDelegate::DayGridDelegate(const QDate &periodBegin, const QDate &periodEnd, QObject *parent,
                                 const QStringList &hoursFields)
    : QStyledItemDelegate(parent), begin_(periodBegin), end_(periodEnd), hoursFields_(hoursFields)
{}

QStyleOptionViewItem DayGridDelegate::drawnOption(const QModelIndex &index) const
{
    QStyleOptionViewItem option;
    initStyleOption(&option, index);
    return option;
}

void DayGridDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QString field = fieldOf(index);
    if (field == QStringLiteral("Holiday"))
        option->text =
            isTrue(index.data().toString()) ? QStringLiteral("True") : QStringLiteral("False");
    if (!inPeriod(index))
        return;
    if (hoursFields_.contains(field))
        option->text = QStringLiteral("%1").arg(index.data().toString().toDouble(), 6, 'f', 2);
    option->font.setBold(true);
    option->displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
}

bool DayGridDelegate::inPeriod(const QModelIndex &index) const
{
    const GridModel *grid = gridOf(index);
    if (!grid)
        return false;
    const int dateColumn = fieldColumn(*grid, QStringLiteral("Date"));
    if (dateColumn < 0)
        return false;
    const QDate date =
        QDate::fromString(index.siblingAtColumn(dateColumn).data().toString(), GridDateFormat);
    return date.isValid() && begin_ <= date && date <= end_;
}

} // namespace velder
