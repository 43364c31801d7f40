// The pay sheet's update command, which closes the form once the period is
// posted, and the reminder to make a backup before it.
#include "payrun/paysheet/pay_sheet_form.h"

#include "core/session.h"
#include "payrun/posting/period_update.h"
#include "payrun/posting/period_warning_form.h"
#include "platform/forms/pieces/not_built_yet.h"
#include "platform/prompt/prompt.h"

namespace velder {

// Posts the current period through updatePeriod, passing it two callbacks that bring the EMP
// hand-over and the warning dialog to the screen over this form. The command does nothing while a
// past period is on view. Its one outcome flag decides the end: true closes the form, anything
// else keeps it open and refreshed. The backup reminder stands apart from this path and only shows
// a message.
void PaySheetForm::updatePeriodCommand()
{
    if (session_.viewingPastPeriod)
        return;
    const PeriodUpdateDialogs dialogs{[this]() -> std::optional<EmpMonthHandOver> {
                                          if (!hooks_.empMonth) {
                                              showNotBuiltYet(session_.prompt,
                                                              QStringLiteral("EMP"));
                                              return std::nullopt;
                                          }
                                          return hooks_.empMonth(this);
                                      },
                                      [this](const PeriodWarning &warning) {
                                          PeriodWarningForm form(warning, session_.english, this);
                                          return form.exec() == QDialog::Accepted;
                                      }};
    // Starts as false, so a step that ends before updatePeriod has answered counts as not updated
    // and the form stays open.
    bool updated = false;
    run([&] {
        sheet_.post();
        updated = updatePeriod(data_, dialogs);
    });
    if (updated)
        close();
    else
        showCurrent();
}

void PaySheetForm::backupReminder()
{
    session_.prompt.inform(QStringLiteral("PERSONE WAT NIE GEREELD 'n BETROUBARE RUGSTEUN MAAK "
                                          "NIE, MAG NIE OP 'n REKENAAR WERK NIE!!!"));
}

} // namespace velder
