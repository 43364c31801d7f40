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

constexpr int LookUpWidth = 300;

QLineEdit *numberEdit(const char *name, const char *text, QWidget *parent)
{
    auto *edit = new QLineEdit(QString::fromLatin1(text), parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(60);
    return edit;
}

} // namespace

EarnedLeaveForm::EarnedLeaveForm(DataModule &data, QWidget *parent) : QDialog(parent), data_(data)
{
    setObjectName(QStringLiteral("FormCalcLeave"));
    setWindowTitle(QStringLiteral("Calc Leave"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(leavePeriodItems(data));
    ComboBox1->setCurrentIndex(-1);
    connect(ComboBox1, &QComboBox::activated, this, &EarnedLeaveForm::ComboBox1CloseUp);
    DBLookupComboBox1 = workerLookUp(&LeaveCalcOptions::BeginPersoon);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox2 = workerLookUp(&LeaveCalcOptions::EindPersoon);
    DBLookupComboBox2->setObjectName(QStringLiteral("DBLookupComboBox2"));

    CheckBox1 = new QCheckBox(QStringLiteral("One hour leave for every "), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    Edit3 = numberEdit("Edit3", "17", this);
    Panel1 = new QWidget(this);
    CheckBox2 = new QCheckBox(QStringLiteral("Convert HOURS leave to DAYS leave"), Panel1);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    Edit1 = numberEdit("Edit1", "9", Panel1);
    connect(CheckBox1, &QCheckBox::toggled, this, &EarnedLeaveForm::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &EarnedLeaveForm::CheckBox2Click);
    CheckBox1Click(false);
    CheckBox2Click(false);

    SpeedButton2 = new QPushButton(QStringLiteral("Calc Leave"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setDefault(true);
    connect(SpeedButton2, &QPushButton::clicked, this, &EarnedLeaveForm::SpeedButton2Click);
    SpeedButton1 = new QPushButton(QStringLiteral("Cancel"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::reject);

    auto *choices = new QGridLayout;
    const std::pair<const char *, QComboBox *> rows[] = {{"Period:", ComboBox1},
                                                         {"Start Worker:", DBLookupComboBox1},
                                                         {"End Worker:", DBLookupComboBox2}};
    for (int row = 0; row < 3; ++row) {
        choices->addWidget(new QLabel(QString::fromLatin1(rows[row].first), this), row, 0);
        choices->addWidget(rows[row].second, row, 1);
    }
    auto *rule = new QHBoxLayout;
    rule->addWidget(CheckBox1);
    rule->addWidget(Edit3);
    rule->addWidget(new QLabel(QStringLiteral("hours worked"), this));
    rule->addStretch();
    auto *conversion = new QHBoxLayout(Panel1);
    conversion->setContentsMargins(0, 0, 0, 0);
    conversion->addWidget(CheckBox2);
    conversion->addWidget(new QLabel(QStringLiteral("Hours per day--->"), Panel1));
    conversion->addWidget(Edit1);
    conversion->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton2);
    buttons->addWidget(SpeedButton1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(rule);
    layout->addWidget(Panel1);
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
    for (const FieldEditors::LookupItem &item : paySheetEmployeeItems(data_))
        box->addItem(item.text, item.key.toInt());
    box->setCurrentIndex(-1);
    connect(box, &QComboBox::activated, this,
            [this, box, choice] { CDS_Opsions.*choice = box->currentData().toInt(); });
    return box;
}

void EarnedLeaveForm::ComboBox1CloseUp()
{
    CDS_Opsions.Periode = periodNumberOfItem(ComboBox1->currentText());
}

void EarnedLeaveForm::CheckBox1Click(bool ticked)
{
    Panel1->setVisible(ticked);
}

void EarnedLeaveForm::CheckBox2Click(bool ticked)
{
    Edit1->setEnabled(ticked);
}

void EarnedLeaveForm::SpeedButton2Click()
{
    const LeaveCalcRule rule{Edit3->text(), CheckBox1->isChecked() && CheckBox2->isChecked(),
                             Edit1->text()};
    bool done = false;
    showingErrors(data_.session().prompt, [&] { done = calcLeave(data_, CDS_Opsions, rule); });
    if (done)
        accept();
}

void runCalcLeave(DataModule &data, QWidget *parent)
{
    EarnedLeaveForm form(data, parent);
    form.exec();
}

} // namespace velder
