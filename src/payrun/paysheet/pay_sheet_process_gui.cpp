// The pay sheet's commands that open the pay run's own forms: Process with its
// wizard, and the skills levy settings.
#include "payrun/paysheet/pay_sheet_form.h"

#include "core/session.h"
#include "payrun/processing/process_command.h"
#include "payrun/processing/skills_form.h"
#include "payrun/processingwizard/processing_wizard_form.h"

#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

namespace velder {

// The wizard shows modally over the pay sheet, which stays in view meanwhile.
void PaySheetForm::processCommand()
{
    if (session_.viewingPastPeriod)
        return;
    run([this] {
        sheet_.post();
        runProcessCommand(session_, data_, [this](bool overtimeRates) {
            ProcessingWizardForm wizard(session_, data_, payrollNameEdit->text(), this);
            wizard.setOvertimeRates(overtimeRates);
            wizard.exec();
        });
    });
    showCurrent();
}

void PaySheetForm::skillsLevyCommand()
{
    QPrinter printer;
    QPrintDialog printDialog(&printer, this);
    if (printDialog.exec() != QDialog::Accepted)
        return;
    run([this] {
        SkillsForm skills(session_, data_, this);
        skills.exec();
    });
}

} // namespace velder
