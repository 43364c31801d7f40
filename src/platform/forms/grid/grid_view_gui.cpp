// A grid view with the column widths of its model's definitions.
#include "platform/forms/grid/grid_view_gui.h"

#include "platform/forms/grid/grid_model.h"
#include "platform/forms/show_errors.h"

#include <QItemSelectionModel>
#include <QTableView>

namespace velder {

void showGridModel(QTableView *view, GridModel *model)
{
    view->setModel(model);
    for (int column = 0; column < model->columnCount(); ++column)
        if (const int width = model->column(column).width; width > 0)
            view->setColumnWidth(column, width);
}

void postRowWhenLeft(QTableView *view, GridModel *model, Prompt &prompt)
{
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, model,
                     [model, &prompt](const QModelIndex &now, const QModelIndex &before) {
                         if (before.isValid() && before.row() != now.row() &&
                             model->editedRow() == before.row())
                             showingErrors(prompt, [model] { model->post(); });
                     });
}

} // namespace velder
