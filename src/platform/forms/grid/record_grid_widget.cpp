// Keeping a grid's current row and its table's current record together.
#include "platform/forms/grid/record_grid_widget.h"

#include "platform/db/table/table.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"

#include <QHeaderView>

namespace velder {

RecordGridWidget::RecordGridWidget(GridModel *model, Table &table,
                                   std::function<void(int row)> rowChosen, QWidget *parent)
    : QTableView(parent), model_(model), table_(table), rowChosen_(std::move(rowChosen))
{
    showGridModel(this, model);
    // The model says which cells take typing (none until it is editable).
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setStretchLastSection(true);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current, const QModelIndex &before) {
                if (showing_ || !current.isValid())
                    return;
                if (before.isValid() && !model_->storeKeptCells()) {
                    // The typing a refusal kept stays on its row, as it said.
                    showing_ = true;
                    setCurrentIndex(before);
                    showing_ = false;
                    return;
                }
                if (current.row() != table_.recNo())
                    rowChosen_(current.row());
            });
}

void RecordGridWidget::showCurrent()
{
    showing_ = true;
    model_->reload();
    if (table_.recNo() >= 0) {
        setCurrentIndex(model_->index(table_.recNo(), 0));
        selectRow(table_.recNo());
    }
    showing_ = false;
}

} // namespace velder
