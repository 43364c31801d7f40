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

// Edits how ETI hours are filled, with a radio group for the option, a check box per earning
// account and one for piecework hours. The choices are loaded with readEtiHoursSetup() and written
// with saveEtiHoursSetup(), so the accounts table serves here just for the names beside the boxes.
// All controls must exist before the settings are loaded into them. There is no Apply button.
EtiCalcSetupForm::EtiCalcSetupForm(Session &session, DataModule &data, QWidget *parent)
    : ColumnEditorDialog(session, data, QStringLiteral("ETI Calc Setup"), QString(), false, parent)
{
    auto *options = new QGroupBox(QStringLiteral("ETI Hours"), this);
    auto *optionsLayout = new QVBoxLayout(options);
    etiHours = new QButtonGroup(this);
    const char *items[] = {"Fill ETI hours with specific account values",
                           "Fill ETI hours with a number", "Ignore"};
    // The loop index becomes the button id, and save() stores the checked id as the option.
    // Reordering the items would therefore change what a stored option means.
    for (int id = 0; id < 3; ++id) {
        auto *item = new QRadioButton(QString::fromLatin1(items[id]), options);
        etiHours->addButton(item, id);
        optionsLayout->addWidget(item);
    }
    body()->addWidget(options);

    QGridLayout *block = addBlock(QStringLiteral("Earnings accounts"), {});
    for (int number = 1; number <= EarningAccountCount; ++number) {
        accounts[number - 1] = new QCheckBox(this);
        addLine(block, number, {accounts[number - 1]});
    }
    pieceWHrs = new QCheckBox(QStringLiteral("PieceWHrs"), this);
    // This box has no account number, so it bypasses addLine() and goes straight into column 1,
    // under the account boxes.
    block->addWidget(pieceWHrs, block->rowCount(), 1);
    hoursPerDay = greyReadOnly(new QLineEdit(this));
    auto *factor = new QFormLayout;
    factor->addRow(QStringLiteral("Hours per day : conversion factor"), hoursPerDay);
    body()->addLayout(factor);

    const EtiHoursSetup setup = readEtiHoursSetup(session);
    // button() returns null for an id outside the group, so an unknown stored option leaves all
    // three items unchecked.
    if (QAbstractButton *item = etiHours->button(setup.option))
        item->setChecked(true);
    for (int i = 0; i < EarningAccountCount; ++i)
        accounts[i]->setChecked(setup.counted[i]);
    // The piecework flag sits one past the accounts: they use indexes 0 to 9, it uses 10. save()
    // follows the same layout.
    pieceWHrs->setChecked(setup.counted[EarningAccountCount]);
    hoursPerDay->setText(setup.hoursPerDay);
    readAccounts([this](int number) {
        // readAccounts() visits deductions too, but accounts has entries for earnings only, so the
        // test keeps the index in range.
        if (isEarningAccount(number))
            accounts[number - 1]->setText(data_.accounts.field("Beskrywing").asString());
    });
}

void EtiCalcSetupForm::save()
{
    EtiHoursSetup setup;
    setup.option = etiHours->checkedId();
    for (int i = 0; i < EarningAccountCount; ++i)
        setup.counted[i] = accounts[i]->isChecked();
    setup.counted[EarningAccountCount] = pieceWHrs->isChecked();
    saveEtiHoursSetup(session_, setup);
}

} // namespace velder
