// The mandatory settings: company-record editors and the time-card key.
#include "setup/payrules/mandatory_setup_form.h"

#include "data/formdata.h"
#include "platform/forms/show_errors.h"
#include "setup/company/company_settings.h"
#include "setup/payrules/overtime_settings.h"
#include "core/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace velder {

TFormMandatorySetup::TFormMandatorySetup(Session &session, TFormdata &data, QWidget *parent)
    : QDialog(parent), session_(session), company_(data.Tablemagt), editors_(data.Tablemagt, session.prompt)
{
    setWindowTitle(QStringLiteral("Mandatory Setup"));
    RoundingOff = editors_.comboBox(QStringLiteral("Afronding"),
                                    {"01c", "05c", "10c", "50c", "R1", "R5", "R10"}, this);
    RoundingDirection = editors_.lineEdit(QStringLiteral("Afronding1"), this);
    RoundingDirection->setReadOnly(true);
    BiggestChange = editors_.comboBox(QStringLiteral("Kleingeld_grootste"),
                                      {"R10", "R20", "R50", "R100", "R200"}, this);
    BiggestChange->setToolTip(
        QStringLiteral("Kies die grootste kleingeld in die koeverte verlang"));
    TaxTables = editors_.comboBox(QStringLiteral("BelastingTabelle"), taxTableNames(), this);
    TaxYear = editors_.comboBox(QStringLiteral("Belastingjaar"),
                                {"2022", "2023", "2024", "2025", "2026", "2027"}, this);
    TaxYear->setEditable(true);
    TimeCardUsed = new QCheckBox(QStringLiteral("Time card is used"), this);
    auto *close = new QDialogButtonBox(QDialogButtonBox::Close, this);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Rounding Off "), RoundingOff);
    form->addRow(QStringLiteral("Direction of rounding "), RoundingDirection);
    form->addRow(QStringLiteral("Biggest Change "), BiggestChange);
    form->addRow(QStringLiteral("Tax tables "), TaxTables);
    form->addRow(QStringLiteral("Tax year "), TaxYear);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(TimeCardUsed);
    layout->addWidget(new QLabel(QStringLiteral("If a clock system is used, Acc1, Acc2 and Acc3's "
                                                "quantities will not be reset for a new period."),
                                 this));
    layout->addWidget(close);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);

    editors_.first();
    TimeCardUsed->setChecked(readTimeCardUsed(session_.PayrollFolder));
}

// A refused choice (a tax year that is no number) keeps the form open on
// what was typed; the time-card key is stored however the form closes.
void TFormMandatorySetup::done(int result)
{
    if (!showingErrors(session_.prompt, [this] { editors_.post(); }))
        return;
    showingErrors(session_.prompt,
                  [this] { saveTimeCardUsed(session_.PayrollFolder, TimeCardUsed->isChecked()); });
    QDialog::done(result);
}

void runMandatorySetup(Session &session, TFormdata &data, QWidget *parent)
{
    TFormMandatorySetup form(session, data, parent);
    form.exec();
}

} // namespace velder
