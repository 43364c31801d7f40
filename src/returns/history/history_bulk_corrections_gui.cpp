// The bulk corrections of the "Options" menu and the per-employee exports of
// "Export" on the "Payment history" page.
#include "returns/history/history_page_gui.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/grid/grid_model.h"
#include "returns/history/history_commands.h"
#include "returns/history/history_employee_totals.h"

#include <QCheckBox>

namespace velder {

void HistoryPage::correct(HistoryCommand command)
{
    run([this, command] { command(session_.prompt, session_.databases, data_.transactions); });
    gridChanged();
}

void HistoryPage::correctPeriod(HistoryCommand command)
{
    bool done = false;
    run([this, command, &done] {
        done = command(session_.prompt, session_.databases, data_.transactions);
    });
    if (!done) {
        gridChanged();
        return;
    }
    periodTick->setChecked(false);
    applyTicks();
}

void HistoryPage::removeSdlEntries()
{
    correct(removeSdlEntriesCommand);
}

void HistoryPage::removeAccount11Values()
{
    correct(removePayeValuesCommand);
}

void HistoryPage::renumberPeriod()
{
    correctPeriod(renumberPeriodCommand);
}

void HistoryPage::deleteWholePeriod()
{
    correctPeriod(deleteWholePeriodCommand);
}

void HistoryPage::deletePeriodKeepEti()
{
    correctPeriod(deletePeriodKeepEtiCommand);
}

// The grid shows the whole history afterwards while the ticks stay; ticking
// or unticking a box applies them again.
void HistoryPage::exportPerEmployee(const EmployeeTotalsExport &kind)
{
    run([this, &kind] {
        exportEmployeeTotals(session_.prompt, opener_, session_.databases, data_.transactions,
                             session_.payrollFolder, kind);
    });
    gridChanged();
}

} // namespace velder
