// The tariff window's controls over tariff_increase.h.
#include "employees/employeefile/tariff_increase_dialog.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "employees/employeefile/tariff_increase.h"
#include "platform/forms/progress/bar_progress_gui.h"
#include "platform/forms/show_errors.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velder {

TariffIncreaseDialog::TariffIncreaseDialog(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), session_(session), data_(data)
{
    setObjectName(QStringLiteral("Verhoging"));
    setWindowTitle(QStringLiteral("Tariff adjustment"));
    percentageEdit = new QLineEdit(QStringLiteral("10"), this);
    percentageEdit->setObjectName(QStringLiteral("percentageEdit"));
    auto *employees = new QGroupBox(QStringLiteral("Employees"), this);
    currentEmployeeButton =
        new QRadioButton(QStringLiteral("Calculate for current employee"), employees);
    currentEmployeeButton->setObjectName(QStringLiteral("currentEmployeeButton"));
    currentEmployeeButton->setChecked(true);
    everyoneButton = new QRadioButton(QStringLiteral("Calculate for everyone"), employees);
    everyoneButton->setObjectName(QStringLiteral("everyoneButton"));
    auto *choices = new QVBoxLayout(employees);
    choices->addWidget(currentEmployeeButton);
    choices->addWidget(everyoneButton);
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->hide();
    processButton = new QPushButton(QStringLiteral("Process"), this);
    processButton->setObjectName(QStringLiteral("processButton"));
    okBtn = new QPushButton(QStringLiteral("Back"), this);
    okBtn->setObjectName(QStringLiteral("OKBtn"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(processButton);
    buttons->addWidget(okBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Percentage increase"), this));
    layout->addWidget(percentageEdit);
    layout->addWidget(employees);
    layout->addWidget(progressBar);
    layout->addLayout(buttons);

    connect(processButton, &QPushButton::clicked, this, &TariffIncreaseDialog::processIncrease);
    connect(okBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TariffIncreaseDialog::processIncrease()
{
    const TariffScope scope =
        everyoneButton->isChecked() ? TariffScope::Everyone : TariffScope::CurrentEmployee;
    showingErrors(session_.prompt, [&] {
        BarProgress progress(progressBar, true);
        increaseTariffs(data_, percentageEdit->text(), scope, &progress);
    });
}

void runTariffIncrease(Session &session, DataModule &data, QWidget *parent)
{
    showingErrors(session.prompt, [&] {
        const ScopedOpen master(data.employees);
        const ScopedOpen paySheet(data.paySheet);
        TariffIncreaseDialog dialog(session, data, parent);
        dialog.exec();
    });
}

} // namespace velder
