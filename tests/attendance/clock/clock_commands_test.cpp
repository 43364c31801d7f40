// Every command of both clock windows has its hook once the window is wired,
// and every button and menu item of a command runs that command.
#include "attendance/clock/clock_command_wiring_gui.h"
#include "attendance/clock/clock_form.h"
#include "attendance/clock_support.h"
#include "attendance/older/older_clock_hooks_gui.h"
#include "attendance/older/older_clock_window.h"
#include "platform/ftp/curl_ftp_transport.h"
#include "platform/secrets/memory_secret_store.h"
#include "support/every_item_runs_its_command_gui.h"
#include "support/recording_document_opener.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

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
