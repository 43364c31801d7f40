// The ETI hours editor over account_settings_files.h.
#include "setup/accountsetup/eti_calc_setup_form.h"

#include "data/data_module.h"
#include "setup/accounts/account_settings_files.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velder {

EtiCalcSetupForm::EtiCalcSetupForm(Session &session, DataModule &data, QWidget *parent)
    : ColumnEditorDialog(session, data, QStringLiteral("ETI Calc Setup"), QString(), false, parent)
{
    auto *options = new QGroupBox(QStringLiteral("ETI Hours"), this);
    auto *optionsLayout = new QVBoxLayout(options);
    EtiHours = new QButtonGroup(this);
    const char *items[] = {"Fill ETI hours with specific account values",
                           "Fill ETI hours with a number", "Ignore"};
    for (int id = 0; id < 3; ++id) {
        auto *item = new QRadioButton(QString::fromLatin1(items[id]), options);
        EtiHours->addButton(item, id);
        optionsLayout->addWidget(item);
    }
    body()->addWidget(options);

    QGridLayout *block = addBlock(QStringLiteral("Earnings accounts"), {});
    for (int number = 1; number <= EarningAccountCount; ++number) {
        Accounts[number - 1] = new QCheckBox(this);
        addLine(block, number, {Accounts[number - 1]});
    }
    PieceWHrs = new QCheckBox(QStringLiteral("PieceWHrs"), this);
    block->addWidget(PieceWHrs, block->rowCount(), 1);
    HoursPerDay = greyReadOnly(new QLineEdit(this));
    auto *factor = new QFormLayout;
    factor->addRow(QStringLiteral("Hours per day : conversion factor"), HoursPerDay);
    body()->addLayout(factor);

    const EtiHoursSetup setup = readEtiHoursSetup(session);
    if (QAbstractButton *item = EtiHours->button(setup.option))
        item->setChecked(true);
    for (int i = 0; i < EarningAccountCount; ++i)
        Accounts[i]->setChecked(setup.counted[i]);
    PieceWHrs->setChecked(setup.counted[EarningAccountCount]);
    HoursPerDay->setText(setup.hoursPerDay);
    readAccounts([this](int number) {
        if (isEarningAccount(number))
            Accounts[number - 1]->setText(data_.accounts.field("Beskrywing").asString());
    });
}

void EtiCalcSetupForm::save()
{
    EtiHoursSetup setup;
    setup.option = EtiHours->checkedId();
    for (int i = 0; i < EarningAccountCount; ++i)
        setup.counted[i] = Accounts[i]->isChecked();
    setup.counted[EarningAccountCount] = PieceWHrs->isChecked();
    setup.hoursPerDay = HoursPerDay->text();
    saveEtiHoursSetup(session_, setup);
}

} // namespace velder
