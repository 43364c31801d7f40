// The grid navigator's buttons.
#include "platform/forms/navigators/grid_navigator_gui.h"

#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/show_errors.h"

#include <QTableView>

namespace velder {

NavigatorWidget *gridNavigator(GridModel *model, QTableView *grid, Prompt &prompt,
                               const QList<NavigatorButton> &buttons, QWidget *parent)
{
    auto *navigator = new NavigatorWidget(buttons, parent);
    const auto run = [&prompt](const std::function<void()> &step) { showingErrors(prompt, step); };
    const auto current = [grid] { return grid->currentIndex().row(); };
    const auto goToRow = [model, grid](int row) {
        if (model->rowCount() > 0)
            grid->selectRow(qBound(0, row, model->rowCount() - 1));
    };
    navigator->onPress(NavigatorButton::First, [=] { goToRow(0); });
    navigator->onPress(NavigatorButton::Prior, [=] { goToRow(current() - 1); });
    navigator->onPress(NavigatorButton::Next, [=] { goToRow(current() + 1); });
    navigator->onPress(NavigatorButton::Last, [=] { goToRow(model->rowCount() - 1); });
    navigator->onPress(NavigatorButton::Insert, [=] { run([=] { goToRow(model->appendRow()); }); });
    navigator->onPress(NavigatorButton::Delete, [=] {
        const int row = current();
        if (row < 0)
            return;
        run([=] { model->deleteRow(row); });
        goToRow(row);
    });
    navigator->onPress(NavigatorButton::Post, [=] { run([=] { model->post(); }); });
    navigator->onPress(NavigatorButton::Cancel, [=] { model->cancel(); });
    postRowWhenLeft(grid, model, prompt);
    return navigator;
}

} // namespace velder
