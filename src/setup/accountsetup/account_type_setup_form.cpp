// The account kinds editor's lists over account_columns.h.
#include "setup/accountsetup/account_type_setup_form.h"

#include "data/data_module.h"
#include "setup/accounts/account_lists.h"
#include "setup/accountsetup/account_columns.h"

#include <QComboBox>
#include <QGridLayout>

namespace velder {

AccountTypeSetupForm::AccountTypeSetupForm(Session &session, DataModule &data, QWidget *parent)
    : ColumnEditorDialog(session, data, QStringLiteral("Account Type Setup"),
                         QStringLiteral("Accounts"), false, parent)
{
    QStringList earningKinds;
    QStringList deductionKinds;
    for (const AccountKindText &kind : accountKinds()) {
        earningKinds.append(QString::fromUtf8(kind.earning));
        deductionKinds.append(QString::fromUtf8(kind.deduction));
    }
    const QStringList headings = {QStringLiteral("Acc"), QStringLiteral("Account"),
                                  QStringLiteral("Pay Account as Follows")};
    QGridLayout *earnings = addBlock(QString(), headings);
    QGridLayout *deductions = addBlock(QString(), headings);
    for (int number = 1; number <= AccountCount; ++number) {
        const bool earning = isEarningAccount(number);
        kindLists[number - 1] = choiceList(earning ? earningKinds : deductionKinds);
        addLine(earning ? earnings : deductions, number,
                {nameLabel(number), kindLists[number - 1]});
    }
    readAccounts([this](int number) {
        kindLists[number - 1]->setCurrentIndex(
            kindPosition(data_.accounts.field("Natura").storedValue()).value_or(-1));
    });
}

void AccountTypeSetupForm::save()
{
    saveAccountKinds(data_,
                     collect<int>([this](int number) { return choiceOf(kindLists[number - 1]); }));
}

} // namespace velder
