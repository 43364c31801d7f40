// The lists' grid and its navigator.
#include "returns/emp201/list_grid_gui.h"

#include "platform/forms/navigators/navigator_widget.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velder {

ListGrid::ListGrid(const QStringList &captions, int firstAmountColumn, QWidget *parent)
    : QWidget(parent), firstAmountColumn_(firstAmountColumn)
{
    Navigator = new NavigatorWidget({NavigatorButton::First, NavigatorButton::Prior,
                                     NavigatorButton::Next, NavigatorButton::Last},
                                    this);
    Grid = new QTableWidget(0, int(captions.size()), this);
    Grid->setHorizontalHeaderLabels(captions);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->verticalHeader()->hide();
    Navigator->onPress(NavigatorButton::First, [this] { moveTo(0); });
    Navigator->onPress(NavigatorButton::Prior, [this] { moveTo(Grid->currentRow() - 1); });
    Navigator->onPress(NavigatorButton::Next, [this] { moveTo(Grid->currentRow() + 1); });
    Navigator->onPress(NavigatorButton::Last, [this] { moveTo(Grid->rowCount() - 1); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Navigator, 0, Qt::AlignLeft);
    layout->addWidget(Grid);
}

void ListGrid::setRows(const QList<QStringList> &rows)
{
    Grid->clearContents();
    Grid->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column) {
            auto *item = new QTableWidgetItem(rows[row][column]);
            if (column >= firstAmountColumn_)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Grid->setItem(row, column, item);
        }
    Grid->resizeColumnsToContents();
    moveTo(0);
}

void ListGrid::moveTo(int row)
{
    if (row >= 0 && row < Grid->rowCount())
        Grid->setCurrentCell(row, Grid->currentColumn() < 0 ? 0 : Grid->currentColumn());
}

} // namespace velder
