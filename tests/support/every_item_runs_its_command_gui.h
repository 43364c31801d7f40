// The walk over a window's buttons and menu items that checks its commands:
// every command has its step once the window is wired, every button and menu
// item that leads to a command runs that command once, and every command is
// reached by one at least.  A command prints by `operator<<` where the test
// gives one.
#pragma once

#include "platform/forms/command_hooks.h"

#include <QAction>
#include <QHash>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace velder {

template <typename Command>
void expectEveryItemRunsItsCommand(
    QWidget &window, CommandHooks<Command> &hooks,
    const std::function<std::optional<Command>(const QObject &item)> &commandOf)
{
    constexpr int count = static_cast<int>(Command::Count);
    std::vector<int> runs(count, 0);
    for (int index = 0; index < count; ++index) {
        const auto command = static_cast<Command>(index);
        EXPECT_TRUE(hooks.contains(command)) << command;
        hooks[command] = [&runs, index] { ++runs[index]; };
    }

    std::vector<bool> reached(count, false);
    const auto runsItsCommand = [&](QObject *item, const QString &caption, const auto &activate) {
        const std::optional<Command> command = commandOf(*item);
        if (!command)
            return;
        const int index = static_cast<int>(*command);
        const int before = runs[index];
        activate();
        EXPECT_EQ(runs[index], before + 1) << caption.toStdString() << " runs " << *command;
        reached[index] = true;
    };
    for (QPushButton *button : window.findChildren<QPushButton *>())
        runsItsCommand(button, button->text(), [button] { button->click(); });
    for (QAction *action : window.findChildren<QAction *>()) {
        if (action->menu())
            continue;
        // A hidden item cannot be triggered; its connection is what counts.
        action->setVisible(true);
        runsItsCommand(action, action->text(), [action] { action->trigger(); });
    }
    for (int index = 0; index < count; ++index)
        EXPECT_TRUE(reached[index])
            << "no button or menu item runs " << static_cast<Command>(index);
}

// The same where each command's items carry the object name `nameOf` gives.
template <typename Command>
void expectEveryItemRunsItsCommand(QWidget &window, CommandHooks<Command> &hooks,
                                   QString (*nameOf)(Command))
{
    QHash<QString, Command> byName;
    for (int index = 0; index < static_cast<int>(Command::Count); ++index)
        byName.insert(nameOf(static_cast<Command>(index)), static_cast<Command>(index));
    expectEveryItemRunsItsCommand<Command>(
        window, hooks, [&byName](const QObject &item) -> std::optional<Command> {
            const auto named = byName.constFind(item.objectName());
            if (named == byName.constEnd())
                return std::nullopt;
            return *named;
        });
}

} // namespace velder
