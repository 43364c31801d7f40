// The employee form's branch-code panel: a bank from the bank table and a
// branch code typed, set on every employee of that bank.
#include "employees/employee_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "employees/branch_code_fill.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/prompt.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velder {

namespace {

constexpr int PanelWidth = 273;
constexpr int PanelHeight = 119;

} // namespace

void EmployeeForm::buildBranchCodePanel()
{
    Panel25 = new QFrame(this);
    Panel25->setObjectName(QStringLiteral("Panel25"));
    Panel25->setFrameShape(QFrame::Panel);
    Panel25->setFrameShadow(QFrame::Raised);
    Panel25->setAutoFillBackground(true);
    auto *grid = new QGridLayout(Panel25);
    ComboBox1 = new QComboBox(Panel25);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    Edit7 = new QLineEdit(Panel25);
    Edit7->setObjectName(QStringLiteral("Edit7"));
    BitBtn3 = new QPushButton(QStringLiteral("Fill"), Panel25);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn4 = new QPushButton(QStringLiteral("Cancel"), Panel25);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    grid->addWidget(new QLabel(QStringLiteral("Bank: "), Panel25), 0, 0);
    grid->addWidget(ComboBox1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Branch Code: "), Panel25), 1, 0);
    grid->addWidget(Edit7, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn3);
    buttons->addWidget(BitBtn4);
    grid->addLayout(buttons, 2, 0, 1, 2);
    connect(BitBtn3, &QPushButton::clicked, this, &EmployeeForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &EmployeeForm::BitBtn4Click);
    Panel25->hide();
}

void EmployeeForm::FillinBankBranchCodeforall1Click()
{
    Panel25->setGeometry((width() - PanelWidth) / 2, (height() - PanelHeight) / 2, PanelWidth,
                         PanelHeight);
    ComboBox1->clear();
    run([&] { ComboBox1->addItems(branchFillBanks(data_.banks)); });
    ComboBox1->setCurrentIndex(-1);
    Panel25->raise();
    Panel25->show();
}

void EmployeeForm::BitBtn3Click()
{
    const QString bank = ComboBox1->currentText();
    const QString code = Edit7->text().trimmed();
    if (const QString fault = branchFillFault(bank, code); !fault.isEmpty()) {
        session_.prompt.warn(fault);
        return;
    }
    if (!savedTyped())
        return; // what was typed stays on the screen
    if (showingErrors(session_.prompt,
                      [&] { fillBranchCode(session_, data_.employees, bank, code); }))
        Panel25->hide();
    showCurrent();
}

void EmployeeForm::BitBtn4Click()
{
    Panel25->hide();
    ComboBox1->clear();
    Edit7->clear();
}

} // namespace velder
