// Every command of both clock windows has its hook once the window is wired,
// and every button and menu item of a command runs that command.
#include "attendance/clock/clock_command_wiring_gui.h"
#include "attendance/clock/clock_form.h"
#include "attendance/clock_support.h"
#include "attendance/older/older_clock_hooks_gui.h"
#include "attendance/older/older_clock_window.h"
#include "platform/ftp/curl_ftp_transport.h"
#include "platform/secrets/memory_secret_store.h"
#include "support/recording_document_opener.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

#include <vector>

namespace velder {
namespace {

template <typename Command>
void expectEveryItemRunsItsCommand(QWidget &window, CommandHooks<Command> &hooks,
                                   QString (*nameOf)(Command))
{
    constexpr int count = static_cast<int>(Command::Count);
    QHash<QString, Command> byName;
    std::vector<int> runs(count, 0);
    for (int index = 0; index < count; ++index) {
        const auto command = static_cast<Command>(index);
        EXPECT_TRUE(hooks.contains(command)) << command;
        byName.insert(nameOf(command), command);
        hooks[command] = [&runs, index] { ++runs[index]; };
    }

    std::vector<bool> reached(count, false);
    const auto runsItsCommand = [&](QObject *item, const QString &caption, const auto &activate) {
        const auto named = byName.constFind(item->objectName());
        if (named == byName.constEnd())
            return;
        const int index = static_cast<int>(*named);
        const int before = runs[index];
        activate();
        EXPECT_EQ(runs[index], before + 1) << caption.toStdString() << " runs " << *named;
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

TEST(ClockCommandsTest, EveryButtonAndMenuItemOfBothClockWindowsRunsAWiredCommand)
{
    ClockPayroll payroll;
    RecordingDocumentOpener opener;
    CurlFtpTransport ftp;
    MemorySecretStore secrets;
    {
        ClockForm form(payroll.session, payroll.data, opener, nullptr, pinnedFormats());
        wireClockCommands(form, ftp, secrets);
        expectEveryItemRunsItsCommand(form, form.hooks, &clockCommandName);
    }
    OlderClockWindow window(payroll.session, payroll.data, opener, nullptr, pinnedFormats());
    addOlderClockHooks(window);
    expectEveryItemRunsItsCommand(window, window.hooks, &olderClockCommandName);
}

} // namespace
} // namespace velder
