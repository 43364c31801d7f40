// The SDL editor's boxes over account_settings_files.h.
#include "setup/accountsetup/sdl_setup_form.h"

#include "data/data_module.h"
#include "setup/accounts/account_settings_files.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace velder {

// Edits which earning accounts are liable to SDL and the skills percentage. The names come from
// the accounts table, but the ticks and the percentage come from readSdlSetup() for the folder
// that table lies in, and saveSdlSetup() writes back to the same folder. The form has no Apply
// button.
SdlSetupForm::SdlSetupForm(Session &session, DataModule &data, QWidget *parent)
    : ColumnEditorDialog(session, data, QStringLiteral("SDL Setup"), QStringLiteral("SDL Accounts"),
                         false, parent)
{
    body()->addWidget(
        new QLabel(QStringLiteral("Select the accounts  that are liable to SDL"), this));
    QGridLayout *block =
        addBlock(QString(), {QStringLiteral("Account Number"), QStringLiteral("Account")});
    for (int number = 1; number <= EarningAccountCount; ++number) {
        accounts[number - 1] = new QCheckBox(this);
        addLine(block, number, {accounts[number - 1]});
    }
    skillsPercent = new QLineEdit(QStringLiteral("1"), this);
    auto *percent = new QFormLayout;
    percent->addRow(QStringLiteral("Skills %"), skillsPercent);
    body()->addLayout(percent);

    readAccounts([this](int number) {
        // Deductions are visited too, but have no box here, so they must be passed over to keep
        // the index in range.
        if (isEarningAccount(number))
            accounts[number - 1]->setText(data_.accounts.field("Beskrywing").asString());
    });
    const SdlSetup setup = readSdlSetup(data_.accounts.databaseFolder());
    skillsPercent->setText(setup.percent);
    for (int i = 0; i < EarningAccountCount; ++i)
        accounts[i]->setChecked(setup.liable[i]);
}

// Reads the stored settings again instead of starting from a blank SdlSetup, so values this form
// does not show are carried through, apart from the deductions.
void SdlSetupForm::save()
{
    // The skills forms' percentage stays; the deduction ticks are cleared here.
    SdlSetup setup = readSdlSetup(data_.accounts.databaseFolder());
    setup.deductions = {};
    // The percentage is passed on as typed, without being parsed or checked in this method.
    setup.percent = skillsPercent->text();
    for (int i = 0; i < EarningAccountCount; ++i)
        setup.liable[i] = accounts[i]->isChecked();
    saveSdlSetup(data_.accounts.databaseFolder(), setup);
}

} // namespace velder
