// Command hooks that reload the clock form's grids.
#include "attendance/clock/clock_hook_gui.h"

#include "attendance/clock/clock_form.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"

#include <QWidget>

namespace velder {

namespace {

void reloadGrid(RecordGridWidget *grid)
{
    if (auto *model = dynamic_cast<GridModel *>(grid->model()))
        model->reload();
}

void reloadGrids(ClockForm &form)
{
    for (RecordGridWidget *grid :
         {form.daysGrid, form.paySheetGrid, form.registerGrid, form.detailGrid, form.punchGrid})
        if (grid)
            reloadGrid(grid);
}

} // namespace

UpdatesPaused::UpdatesPaused(QWidget *grid) : grid_(grid)
{
    grid_->setUpdatesEnabled(false);
}

UpdatesPaused::~UpdatesPaused()
{
    grid_->setUpdatesEnabled(true);
}

void addReloadingHook(ClockForm &form, ClockCommand command, std::function<void()> step)
{
    form.hooks[command] = [&form, step = std::move(step)] {
        struct Reload {
            ClockForm &form;
            ~Reload() { reloadGrids(form); }
        } reload{form};
        step();
    };
}

} // namespace velder
