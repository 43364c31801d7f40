// The moving navigator over a table.
#include "platform/forms/navigators/moving_navigator_gui.h"

#include "platform/db/table/table.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"

namespace velder {

NavigatorWidget *movingNavigator(Table &table, Prompt &prompt, std::function<void()> moved,
                                 QWidget *parent, std::function<bool()> mayMove)
{
    auto *navigator = new NavigatorWidget({NavigatorButton::First, NavigatorButton::Prior,
                                           NavigatorButton::Next, NavigatorButton::Last},
                                          parent);
    const std::pair<NavigatorButton, void (Table::*)()> moves[] = {
        {NavigatorButton::First, &Table::first},
        {NavigatorButton::Prior, &Table::prior},
        {NavigatorButton::Next, &Table::next},
        {NavigatorButton::Last, &Table::last}};
    for (const auto &[button, move] : moves)
        navigator->onPress(button, [&table, &prompt, moved, mayMove, move = move] {
            if (!mayMove || mayMove())
                showingErrors(prompt, [&table, move = move] { (table.*move)(); });
            moved();
        });
    return navigator;
}

} // namespace velder
