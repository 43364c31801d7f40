// The journal dialog's step "6.": the monthly reconciliation, shown modally
// over the dialog while the page's progress bar follows it.
#include "returns/journal/journal_dialog.h"

#include "core/session.h"
#include "platform/db/table/table.h"
#include "returns/certificates/certificate_process_widget.h"
#include "returns/journal/periods_page_gui.h"
#include "returns/recon/reconciliation.h"
#include "returns/recon/reconciliation_form.h"

#include <QProgressBar>
#include <memory>

namespace velder {

void JournalDialog::showReconciliation()
{
    checkMonthPeriods();
    QProgressBar *bar = processPage->progressBar;
    int steps = 0;
    std::unique_ptr<ReconciliationForm> form;
    runStep([this, bar, &steps, &form] {
        steps = reconciliationSteps(session_, life_.monthMap().recordCount());
        form = std::make_unique<ReconciliationForm>(session_, data_, opener_, bar, this);
    });
    if (!form)
        return;
    bar->setRange(0, steps);
    bar->setValue(0);
    bar->show();
    form->exec();
    bar->hide();
    // The ranges may have changed on the form.
    periodsPage->showAfresh();
}

} // namespace velder
