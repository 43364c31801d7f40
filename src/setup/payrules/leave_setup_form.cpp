// The leave form's boxes over overtime_settings.h; the account boxes take
// the names of the earning accounts.
#include "setup/payrules/leave_setup_form.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/prompt/prompt.h"
#include "setup/payrules/overtime_settings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace velder {

namespace {

void captionFromAccounts(Table &accounts, std::array<QCheckBox *, 11> &boxes)
{
    ScopedOpen open(accounts);
    for (accounts.first(); !accounts.eof(); accounts.next()) {
        const qint64 number = accounts.field(QStringLiteral("No")).asInteger();
        if (number >= 1 && number <= 10)
            boxes[number - 1]->setText(accounts.field(QStringLiteral("Beskrywing")).asString());
    }
}

} // namespace

LeaveSetupForm::LeaveSetupForm(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), session_(session)
{
    setWindowTitle(QStringLiteral("Leave Setup"));
    hourPerHoursWorked = new QCheckBox(QStringLiteral("One hour leave for every "), this);
    leaveFactor = new QLineEdit(this);
    conversionPanel = new QWidget(this);
    convertToDays = new QCheckBox(QStringLiteral("Convert HOURS leave to DAYS leave"), this);
    hoursPerDay = new QLineEdit(this);
    leaveIsIncrement = new QCheckBox(QStringLiteral("Leave earned equals Leave Increment"), this);
    auto *hoursBox = new QGroupBox(QStringLiteral("Leave Hours"), this);
    auto *hoursLayout = new QVBoxLayout(hoursBox);
    for (int i = 0; i < int(hoursWorked.size()); ++i) {
        hoursWorked[i] = new QCheckBox(QStringLiteral("Account %1").arg(i + 1), hoursBox);
        hoursLayout->addWidget(hoursWorked[i]);
    }
    hoursWorked[0]->setText(QStringLiteral("Normal Hrs"));
    hoursWorked[1]->setText(QStringLiteral("OT1 Hrs"));
    hoursWorked[2]->setText(QStringLiteral("OT2 Hrs"));
    hoursWorked[10]->setText(QStringLiteral("PieceWork Hrs"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto *factorLine = new QHBoxLayout;
    factorLine->addWidget(hourPerHoursWorked);
    factorLine->addWidget(leaveFactor);
    factorLine->addWidget(new QLabel(QStringLiteral("hours worked"), this));
    auto *panel = new QVBoxLayout(conversionPanel);
    panel->addWidget(convertToDays);
    auto *perDay = new QHBoxLayout;
    perDay->addWidget(new QLabel(QStringLiteral("Hours per day--->"), conversionPanel));
    perDay->addWidget(hoursPerDay);
    panel->addLayout(perDay);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(factorLine);
    layout->addWidget(conversionPanel);
    layout->addWidget(leaveIsIncrement);
    layout->addWidget(hoursBox);
    layout->addWidget(buttons);

    connect(hourPerHoursWorked, &QCheckBox::toggled, this, [this](bool ticked) {
        conversionPanel->setVisible(ticked);
        if (ticked)
            leaveIsIncrement->setChecked(false);
    });
    connect(leaveIsIncrement, &QCheckBox::toggled, this, [this](bool ticked) {
        if (ticked)
            hourPerHoursWorked->setChecked(false);
    });
    connect(convertToDays, &QCheckBox::toggled, hoursPerDay, &QWidget::setEnabled);
    connect(buttons, &QDialogButtonBox::accepted, this, &LeaveSetupForm::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    captionFromAccounts(data.accounts, hoursWorked);
    const LeaveSettings settings = readLeaveSettings(session_.payrollFolder);
    for (int i = 0; i < int(hoursWorked.size()); ++i)
        hoursWorked[i]->setChecked(settings.hoursWorked[i]);
    hourPerHoursWorked->setChecked(settings.hourPerHoursWorked);
    conversionPanel->setVisible(settings.hourPerHoursWorked);
    leaveFactor->setText(settings.factor);
    leaveIsIncrement->setChecked(settings.leaveIsIncrement);
    convertToDays->setChecked(settings.convertToDays);
    hoursPerDay->setEnabled(settings.convertToDays);
    hoursPerDay->setText(settings.hoursPerDay);
    storedHoursPerDay_ = settings.hoursPerDay;
}

void LeaveSetupForm::save()
{
    // The sick-leave link and the conversion to days read the box whether or
    // not its tick is set, so what is typed there is checked as they check
    // it.  Hours left as stored are refused by those steps, naming the box:
    // while the box is hidden or disabled the other settings can still be saved.
    if (hoursPerDay->text() != storedHoursPerDay_ && !typedHoursPerDay(hoursPerDay->text())) {
        session_.prompt.error(
            unusableHoursPerDayText(QStringLiteral("Hours per day--->"), hoursPerDay->text()));
        return;
    }
    LeaveSettings settings;
    for (int i = 0; i < int(hoursWorked.size()); ++i)
        settings.hoursWorked[i] = hoursWorked[i]->isChecked();
    settings.hourPerHoursWorked = hourPerHoursWorked->isChecked();
    settings.factor = leaveFactor->text();
    settings.leaveIsIncrement = leaveIsIncrement->isChecked();
    settings.convertToDays = convertToDays->isChecked();
    settings.hoursPerDay = hoursPerDay->text();
    saveLeaveSettings(session_.payrollFolder, settings);
    accept();
}

void runLeaveSetup(Session &session, DataModule &data, QWidget *parent)
{
    LeaveSetupForm form(session, data, parent);
    form.exec();
}

} // namespace velder
