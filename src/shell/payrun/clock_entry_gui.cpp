// The clock form over an unseen pay sheet.
#include "shell/payrun/clock_entry_gui.h"

#include "attendance/clock/clock_command_wiring_gui.h"
#include "core/view_selection.h"
#include "data/data_module.h"
#include "payrun/paysheet/pay_sheet_life.h"

namespace velder {

OpenClockForm clockFormOverUnseenPaySheet(Session &session, DataModule &data,
                                          DocumentOpener &opener, SecretStore &secrets,
                                          QWidget *parent)
{
    return [&session, &data, &opener, &secrets, parent](const QString &) {
        const ViewSelection selection = ViewSelection::of(data.paySheet);
        PaySheetLife paySheet(session, data);
        paySheet.open();
        runClockForm(session, data, opener, secrets, parent);
        paySheet.close();
        paySheet.finish();
        selection.restoreTo(data.paySheet);
    };
}

} // namespace velder
