// The mandatory settings: company-record editors and the time-card key.
#include "setup/payrules/mandatory_setup_widget.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/show_errors.h"
#include "platform/taxtables/tax_table.h"
#include "setup/company/company_settings.h"
#include "setup/payrules/overtime_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace velder {

// Shows the mandatory settings and writes them back to two places: the company record through
// editors_, and the time-card key of the payroll folder by hand. The constructor makes an editor
// for each company field, lays them out and then loads the values. store() posts the record first
// and saves the key only when that succeeded; its answer tells the caller whether the widget may
// be left.
MandatorySetupWidget::MandatorySetupWidget(Session &session, DataModule &data, QWidget *parent)
    : QWidget(parent), session_(session), company_(data.company),
      editors_(data.company, session.prompt)
{
    roundingOff = editors_.comboBox(QStringLiteral("Afronding"),
                                    {"01c", "05c", "10c", "50c", "R1", "R5", "R10"}, this);
    roundingDirection = editors_.lineEdit(QStringLiteral("Afronding1"), this);
    roundingDirection->setReadOnly(true);
    biggestChange = editors_.comboBox(QStringLiteral("Kleingeld_grootste"),
                                      {"R10", "R20", "R50", "R100", "R200"}, this);
    biggestChange->setToolTip(
        QStringLiteral("Kies die grootste kleingeld in die koeverte verlang"));
    taxTables = editors_.comboBox(QStringLiteral("BelastingTabelle"), taxTableNames(), this);
    taxYear = editors_.comboBox(QStringLiteral("Belastingjaar"), taxYearChoices(), this);
    // A year outside the offered choices can be typed, which is why store() may meet one that is
    // refused.
    taxYear->setEditable(true);
    timeCardUsed = new QCheckBox(QStringLiteral("Time card is used"), this);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Rounding Off "), roundingOff);
    form->addRow(QStringLiteral("Direction of rounding "), roundingDirection);
    form->addRow(QStringLiteral("Biggest Change "), biggestChange);
    form->addRow(QStringLiteral("Tax tables "), taxTables);
    form->addRow(QStringLiteral("Tax year "), taxYear);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(timeCardUsed);
    layout->addWidget(new QLabel(QStringLiteral("If a clock system is used, Acc1, Acc2 and Acc3's "
                                                "quantities will not be reset for a new period."),
                                 this));
    layout->addStretch(1);

    editors_.first();
    // The check box is not one of editors_, so it is loaded here and saved separately in store().
    timeCardUsed->setChecked(readTimeCardUsed(session_.payrollFolder));
}

bool MandatorySetupWidget::store()
{
    // Returning before the key is saved keeps a refused choice from storing half of the settings.
    if (!showingErrors(session_.prompt, [this] { editors_.post(); }))
        return false;
    // An error here is shown but does not change the answer, as the company record is already
    // posted.
    showingErrors(session_.prompt,
                  [this] { saveTimeCardUsed(session_.payrollFolder, timeCardUsed->isChecked()); });
    return true;
}

} // namespace velder
