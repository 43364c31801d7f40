// The "Calc Leave" form.
#include "payrun/leave/earned_leave_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payrun/leave/leave_choices_gui.h"
#include "platform/forms/show_errors.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

// The opened list is at least 300 wide so that number and name fit, the closed box at least half
// of that, 150.
constexpr int LookUpWidth = 300;

QLineEdit *numberEdit(const char *name, const char *text, QWidget *parent)
{
    auto *edit = new QLineEdit(QString::fromLatin1(text), parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(60);
    return edit;
}

} // namespace

// Nothing is chosen when the form opens: the three boxes start without a selection and `options`
// stays empty until the user picks something. Each handler is connected only after the widgets it
// touches exist, since the two toggle handlers are also called from here.
EarnedLeaveForm::EarnedLeaveForm(DataModule &data, QWidget *parent) : QDialog(parent), data_(data)
{
    setObjectName(QStringLiteral("FormCalcLeave"));
    setWindowTitle(QStringLiteral("Calc Leave"));
    periodBox = new QComboBox(this);
    periodBox->setObjectName(QStringLiteral("periodBox"));
    periodBox->addItems(leavePeriodItems(data));
    // Adding items to an empty combo box selects the first one. Index -1 undoes that, so the box
    // does not show a period that `options.Periode` does not hold.
    periodBox->setCurrentIndex(-1);
    // `activated` comes only from a choice by the user, never from setCurrentIndex(), so filling
    // the boxes leaves `options` alone.
    connect(periodBox, &QComboBox::activated, this, &EarnedLeaveForm::choosePeriod);
    startWorkerBox = workerLookUp(&LeaveCalcOptions::firstEmployee);
    startWorkerBox->setObjectName(QStringLiteral("startWorkerBox"));
    endWorkerBox = workerLookUp(&LeaveCalcOptions::lastEmployee);
    endWorkerBox->setObjectName(QStringLiteral("endWorkerBox"));

    leaveFromHoursCheck = new QCheckBox(QStringLiteral("One hour leave for every "), this);
    leaveFromHoursCheck->setObjectName(QStringLiteral("leaveFromHoursCheck"));
    leaveFactorEdit = numberEdit("leaveFactorEdit", "17", this);
    // The conversion widgets are children of this panel, so hiding the panel hides them together.
    conversionPanel = new QWidget(this);
    convertToDaysCheck =
        new QCheckBox(QStringLiteral("Convert HOURS leave to DAYS leave"), conversionPanel);
    convertToDaysCheck->setObjectName(QStringLiteral("convertToDaysCheck"));
    hoursPerDayEdit = numberEdit("hoursPerDayEdit", "9", conversionPanel);
    connect(leaveFromHoursCheck, &QCheckBox::toggled, this,
            &EarnedLeaveForm::leaveFromHoursToggled);
    connect(convertToDaysCheck, &QCheckBox::toggled, this, &EarnedLeaveForm::convertToDaysToggled);
    // A new check box is unticked and sends no `toggled` for that state. Calling both handlers by
    // hand gives the matching start: panel hidden, hours per day disabled.
    leaveFromHoursToggled(false);
    convertToDaysToggled(false);

    calcLeaveButton = new QPushButton(QStringLiteral("Calc Leave"), this);
    calcLeaveButton->setObjectName(QStringLiteral("calcLeaveButton"));
    calcLeaveButton->setDefault(true);
    connect(calcLeaveButton, &QPushButton::clicked, this, &EarnedLeaveForm::calculateLeave);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *choices = new QGridLayout;
    const std::pair<const char *, QComboBox *> rows[] = {
        {"Period:", periodBox}, {"Start Worker:", startWorkerBox}, {"End Worker:", endWorkerBox}};
    for (int row = 0; row < 3; ++row) {
        choices->addWidget(new QLabel(QString::fromLatin1(rows[row].first), this), row, 0);
        choices->addWidget(rows[row].second, row, 1);
    }
    auto *rule = new QHBoxLayout;
    rule->addWidget(leaveFromHoursCheck);
    rule->addWidget(leaveFactorEdit);
    rule->addWidget(new QLabel(QStringLiteral("hours worked"), this));
    rule->addStretch();
    auto *conversion = new QHBoxLayout(conversionPanel);
    conversion->setContentsMargins(0, 0, 0, 0);
    conversion->addWidget(convertToDaysCheck);
    conversion->addWidget(new QLabel(QStringLiteral("Hours per day--->"), conversionPanel));
    conversion->addWidget(hoursPerDayEdit);
    conversion->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(calcLeaveButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(rule);
    layout->addWidget(conversionPanel);
    layout->addStretch();
    layout->addLayout(buttons);
}

// A look-up over the pay sheets, number and name, writing the chosen number
// into `choice`; it starts empty.
QComboBox *EarnedLeaveForm::workerLookUp(std::optional<int> LeaveCalcOptions::*choice)
{
    auto *box = new QComboBox(this);
    box->view()->setMinimumWidth(LookUpWidth);
    box->setMinimumWidth(LookUpWidth / 2);
    // The item shows number and name but carries the number alone as an int, so a choice needs no
    // parsing of the text.
    for (const FieldEditors::LookupItem &item : paySheetEmployeeItems(data_))
        box->addItem(item.text, item.key.toInt());
    box->setCurrentIndex(-1);
    // `choice` is a pointer to a member of LeaveCalcOptions, which lets one function serve both
    // ends of the range. It and `box` are captured by value because the connection outlives this
    // call.
    connect(box, &QComboBox::activated, this,
            [this, box, choice] { options.*choice = box->currentData().toInt(); });
    return box;
}

// Only the item's text carries the number: "12 - ..." gives 12. An item without a leading number
// empties the option again, also when an earlier choice had filled it.
void EarnedLeaveForm::choosePeriod()
{
    options.Periode = periodNumberOfItem(periodBox->currentText());
}

// Hiding the panel does not untick the box inside it, which is why calculateLeave() asks for both
// ticks.
void EarnedLeaveForm::leaveFromHoursToggled(bool ticked)
{
    conversionPanel->setVisible(ticked);
}

void EarnedLeaveForm::convertToDaysToggled(bool ticked)
{
    hoursPerDayEdit->setEnabled(ticked);
}

// The typed texts go on as they stand; calcLeave() judges them. Of the two ticks only their
// combination reaches the rule: the first box alone changes nothing in it.
void EarnedLeaveForm::calculateLeave()
{
    // The values are matched to LeaveCalcRule by position, so reordering its fields would swap the
    // two texts without a compile error.
    const LeaveCalcRule rule{leaveFactorEdit->text(),
                             leaveFromHoursCheck->isChecked() && convertToDaysCheck->isChecked(),
                             hoursPerDayEdit->text()};
    // Stays false when calcLeave() refuses an input and also when it throws, so in both cases the
    // form remains open with the choices intact.
    bool done = false;
    showingErrors(data_.session().prompt, [&] { done = calcLeave(data_, options, rule); });
    if (done)
        accept();
}

void runCalcLeave(DataModule &data, QWidget *parent)
{
    EarnedLeaveForm form(data, parent);
    form.exec();
}

} // namespace velder
