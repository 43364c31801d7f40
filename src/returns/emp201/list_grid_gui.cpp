// The lists' grid and its navigator.
#include "returns/emp201/list_grid_gui.h"

#include "platform/forms/navigators/navigator_widget.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velder {

// Shows rows of text in a table whose current row is moved by the navigator. The four buttons and
// setRows() all go through moveTo(), which ignores a row outside the table, so none of them checks
// the range itself.
ListGrid::ListGrid(const QStringList &captions, int firstAmountColumn, QWidget *parent)
    : QWidget(parent), firstAmountColumn_(firstAmountColumn)
{
    navigator = new NavigatorWidget({NavigatorButton::First, NavigatorButton::Prior,
                                     NavigatorButton::Next, NavigatorButton::Last},
                                    this);
    grid = new QTableWidget(0, int(captions.size()), this);
    grid->setHorizontalHeaderLabels(captions);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    navigator->onPress(NavigatorButton::First, [this] { moveTo(0); });
    navigator->onPress(NavigatorButton::Prior, [this] { moveTo(grid->currentRow() - 1); });
    navigator->onPress(NavigatorButton::Next, [this] { moveTo(grid->currentRow() + 1); });
    navigator->onPress(NavigatorButton::Last, [this] { moveTo(grid->rowCount() - 1); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(navigator, 0, Qt::AlignLeft);
    layout->addWidget(grid);
}

void ListGrid::setRows(const QList<QStringList> &rows)
{
    // Removes the old cells but keeps the captions, which clear() would take away too. A new row
    // with fewer cells therefore shows nothing left over from an earlier list.
    grid->clearContents();
    grid->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column) {
            auto *item = new QTableWidgetItem(rows[row][column]);
            // With firstAmountColumn_ at 1, column 0 keeps the default alignment and columns 1
            // onwards go to the right.
            if (column >= firstAmountColumn_)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(row, column, item);
        }
    grid->resizeColumnsToContents();
    moveTo(0);
}

void ListGrid::moveTo(int row)
{
    // In an empty grid Last asks for row -1 and is ignored. The current column is kept, and column
    // 0 is used when there is none yet.
    if (row >= 0 && row < grid->rowCount())
        grid->setCurrentCell(row, grid->currentColumn() < 0 ? 0 : grid->currentColumn());
}

} // namespace velder
