// The attendance register's window: the pay-sheet line the clerk chooses in
// the grid of the lines, whose rows the grid below shows and takes.
#include "attendance/register/register_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/table/table.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"

#include <QHeaderView>

namespace velder {

RecordGridWidget *RegisterForm::linesGridOver(GridModel *model)
{
    auto *grid = new RecordGridWidget(
        model, data_.paySheet, [this](int row) { chooseEmployee(row); }, this);
    grid->verticalHeader()->hide();
    return grid;
}

// The rows shown below belong to the line left until what was typed into
// them is stored.
void RegisterForm::chooseEmployee(int row)
{
    if (storeTypingOf({leave_, register_}, session_.prompt)) {
        data_.paySheet.setRecNo(row);
        for (GridModel *model : {leave_, register_})
            model->reload();
    }
    showChosenEmployee();
}

void RegisterForm::showChosenEmployee()
{
    for (RecordGridWidget *grid : {leaveLinesGrid, registerLinesGrid})
        grid->showCurrent();
}

} // namespace velder
