// The journal dialog's work on the month map: its repair and the UIF
// processing of every month that no control reaches.
#include "returns/journal/journal_dialog.h"

#include "core/session.h"
#include "returns/journal/month_map_check.h"
#include "returns/journal/periods_page_gui.h"
#include "returns/uif/declaration/uif_declaration_pages_gui.h"
#include "returns/uif/ui19/ui19_run.h"

#include <QLineEdit>

namespace velder {

void JournalDialog::checkMonthPeriods()
{
    runStep([this] {
        velder::checkMonthPeriods(session_.databases, session_.payrollFolder, life_.monthMap());
    });
    periodsPage->showAfresh();
}

void JournalDialog::processUifData()
{
    runStep([this] {
        const Ui19Result result =
            runUi19(session_, data_, life_.monthMap(), ui19Settings(Ui19Member::ProcessUifData), {},
                    life_.uifMoreThanOneMonth);
        uifDeclaration->ceilingEdit->setText(ceilingText(result.ceiling));
    });
}

} // namespace velder
