// The tariff window's controls over tariff_increase.h.
#include "employees/tariff_increase_dialog.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "employees/tariff_increase.h"
#include "platform/forms/bar_progress_gui.h"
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

// Asks for a percentage and a scope, and applies the increase to the current employee or to
// everyone. runTariffIncrease opens the tables and shows the dialog modally; the "Process" button
// then calls increaseTariffs, and may do so repeatedly, as only "Back" or closing the window ends
// the dialog. The dialog does no arithmetic itself and passes the percentage on as text, starting
// from 10.
TariffIncreaseDialog::TariffIncreaseDialog(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), session_(session), data_(data)
{
    setObjectName(QStringLiteral("Verhoging"));
    setWindowTitle(QStringLiteral("Tariff adjustment"));
    Edit1 = new QLineEdit(QStringLiteral("10"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    auto *employees = new QGroupBox(QStringLiteral("Employees"), this);
    RadioButton1 = new QRadioButton(QStringLiteral("Calculate for current employee"), employees);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("Calculate for everyone"), employees);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    auto *choices = new QVBoxLayout(employees);
    choices->addWidget(RadioButton1);
    choices->addWidget(RadioButton2);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    SpeedButton1 = new QPushButton(QStringLiteral("Process"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    OKBtn = new QPushButton(QStringLiteral("Back"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(OKBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Percentage increase"), this));
    layout->addWidget(Edit1);
    layout->addWidget(employees);
    layout->addWidget(ProgressBar1);
    layout->addLayout(buttons);

    connect(SpeedButton1, &QPushButton::clicked, this, &TariffIncreaseDialog::SpeedButton1Click);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TariffIncreaseDialog::SpeedButton1Click()
{
    // Read from the second button alone, so anything but a checked "Calculate for everyone" falls
    // back to the narrower scope.
    const TariffScope scope =
        RadioButton2->isChecked() ? TariffScope::Everyone : TariffScope::CurrentEmployee;
    // An error raised by the increase is shown here, inside the click, so the dialog stays open
    // and the percentage can be corrected and tried again.
    showingErrors(session_.prompt, [&] {
        BarProgress progress(ProgressBar1, true);
        increaseTariffs(data_, Edit1->text(), scope, &progress);
    });
}

void runTariffIncrease(Session &session, DataModule &data, QWidget *parent)
{
    showingErrors(session.prompt, [&] {
        // Both guards are declared before the dialog and so are destroyed after it: the tables
        // stay open for every click on "Process". The outer error handler also covers a failure to
        // open them, in which case no dialog appears.
        const ScopedOpen master(data.employees);
        const ScopedOpen paySheet(data.paySheet);
        TariffIncreaseDialog dialog(session, data, parent);
        dialog.exec();
    });
}

} // namespace velder
