// The overtime form's controls over overtime_settings.h.
#include "setup/payrules/overtime_calc_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/default_no.h"
#include "setup/payrules/overtime_settings.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

// Shows the payroll's overtime settings in a dialog, works out the factor on request and stores
// everything on Save. The constructor builds the controls and fills them, the rates through rates_
// and the rest from the payroll folder. settingsShown() gathers the boxes for calculating,
// checking and storing alike, so what is checked is also what is stored. save() keeps a fixed
// order: recalculate, refuse unusable hours, ask about hours beyond the Act, then store and close.
// A refusal or an answer other than Yes leaves the dialog open with nothing written.
OvertimeCalcForm::OvertimeCalcForm(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), session_(session), data_(data), company_(data.company),
      rates_(data.company, session.prompt)
{
    setWindowTitle(QStringLiteral("Overtime Calculation"));
    timeWorkPaidPer = new QComboBox(this);
    timeWorkPaidPer->addItems(timeWorkBases());
    normalRate = rates_.lineEdit(QStringLiteral("Oortydtarief1"), this);
    sundayRate = rates_.lineEdit(QStringLiteral("Oortydtarief2"), this);
    hoursPerDay = new QLineEdit(this);
    hoursPerPeriod = new QLineEdit(this);
    factor = new QLineEdit(this);
    factor->setReadOnly(true);
    calculateButton = new QPushButton(QStringLiteral("="), this);
    calculateButton->setToolTip(QStringLiteral("Calculate the Factor"));
    saveButton = new QPushButton(QStringLiteral("Save"), this);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);

    auto *form = new QFormLayout;
    form->addRow(TimeWorkPaidPerCaption, timeWorkPaidPer);
    form->addRow(QStringLiteral("Overtime (Account 2 + 3) is always paid per "),
                 new QLabel(QStringLiteral("HOUR"), this));
    form->addRow(QStringLiteral("Normal Overtime Rate "), normalRate);
    form->addRow(QStringLiteral("Sunday Time Rate "), sundayRate);
    form->addRow(QStringLiteral("Normal Hours Per Day "), hoursPerDay);
    form->addRow(QStringLiteral("Normal Hours Per Period "), hoursPerPeriod);
    auto *factorLine = new QHBoxLayout;
    factorLine->addWidget(factor);
    factorLine->addWidget(calculateButton);
    form->addRow(QStringLiteral("Overtime Factor (''Deeltal'') "), factorLine);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // Comes before the pay frequency is read from the company record, because the default hours
    // per period depend on it.
    rates_.first();
    payFrequency_ = data.company.field(QStringLiteral("BetaalPeriode")).asString();
    const OvertimeSettings settings = readOvertimeSettings(session_.payrollFolder, payFrequency_);
    // Filling an empty combo box selects its first item; a basis of -1 clears that again, so a
    // payroll that never chose does not appear to be paid per hour.
    timeWorkPaidPer->setCurrentIndex(settings.basis);
    hoursPerDay->setText(settings.hoursPerDay);
    hoursPerPeriod->setText(settings.hoursPerPeriod);
    factor->setText(settings.factor);

    connect(calculateButton, &QPushButton::clicked, this, &OvertimeCalcForm::calculate);
    connect(saveButton, &QPushButton::clicked, this, &OvertimeCalcForm::save);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

OvertimeSettings OvertimeCalcForm::settingsShown() const
{
    // The factor is left empty here: whoever needs it derives it from the other three with
    // overtimeFactor().
    OvertimeSettings settings;
    settings.basis = timeWorkPaidPer->currentIndex();
    settings.hoursPerDay = hoursPerDay->text();
    settings.hoursPerPeriod = hoursPerPeriod->text();
    return settings;
}

void OvertimeCalcForm::calculate()
{
    factor->setText(overtimeFactor(settingsShown()));
}

bool OvertimeCalcForm::hoursPerPeriodAccepted()
{
    // Text that is no number raises no question here; for a period basis save() has already
    // refused it. On a weekly payroll 45 passes silently, while 50 brings the question.
    const std::optional<double> hours = typedHours(hoursPerPeriod->text());
    const QString beyond = hours ? hoursPerPeriodBeyondTheAct(*hours, payFrequency_) : QString();
    return beyond.isEmpty() ||
           askDefaultNo(session_.prompt, beyond + QStringLiteral(" Save them all the same?"),
                        QuestionKind::Warning) == Answer::Yes;
}

void OvertimeCalcForm::save()
{
    calculate();
    // Refusing comes before asking, so the clerk is not asked to confirm hours that could not be
    // saved anyway.
    if (const QString unusable = unusableFactorText(settingsShown()); !unusable.isEmpty()) {
        session_.prompt.error(unusable);
        return;
    }
    if (!hoursPerPeriodAccepted())
        return;
    showingErrors(session_.prompt, [this] {
        // The rates are posted through the callback so that they fall inside the same transaction
        // as the account units. An exception here skips accept(), so the dialog does not close as
        // if it had saved.
        saveOvertimeSettings(data_, session_.payrollFolder, settingsShown(),
                             [this] { rates_.post(); });
        accept();
    });
}

void runOvertimeCalculation(Session &session, DataModule &data, QWidget *parent)
{
    OvertimeCalcForm form(session, data, parent);
    form.exec();
}

} // namespace velder
