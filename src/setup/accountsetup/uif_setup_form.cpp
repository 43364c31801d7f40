// The UIF editor's lines over account_columns.h.
#include "setup/accountsetup/uif_setup_form.h"

#include "data/data_module.h"
#include "setup/accountsetup/account_columns.h"

#include <QGridLayout>
#include <QLineEdit>

namespace velder {

// Edits the UIF percentage of the earning accounts, one text box per line, with no block for
// deductions. readAccounts() fills the names and percentages, and save() hands the texts to
// saveUifPercentages(). The form has no Apply button.
UifSetupForm::UifSetupForm(Session &session, DataModule &data, QWidget *parent)
    : ColumnEditorDialog(session, data, QStringLiteral("UIF Setup"), QStringLiteral("UIF Accounts"),
                         false, parent)
{
    QGridLayout *block = addBlock(QString(), {QStringLiteral("Account Number"),
                                              QStringLiteral("Account"), QStringLiteral("%")});
    for (int number = 1; number <= EarningAccountCount; ++number) {
        percentageEdits[number - 1] = new QLineEdit(this);
        addLine(block, number, {nameLabel(number), percentageEdits[number - 1]});
    }
    readAccounts([this](int number) {
        if (isEarningAccount(number))
            percentageEdits[number - 1]->setText(data_.accounts.field("WVF").asString());
    });
}

void UifSetupForm::save()
{
    // collect() asks for each account that has a row, deductions included, while percentageEdits
    // covers earnings only. Account 11 therefore returns no value instead of reading past the
    // array. The return type is spelled out because the two branches return different types.
    saveUifPercentages(data_, collect<QString>([this](int number) -> std::optional<QString> {
                           if (!isEarningAccount(number))
                               return std::nullopt;
                           return percentageEdits[number - 1]->text();
                       }));
}

} // namespace velder
