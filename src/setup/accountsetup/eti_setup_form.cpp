// The ETI editor's boxes over account_columns.h.
#include "setup/accountsetup/eti_setup_form.h"

#include "data/data_module.h"
#include "setup/accountsetup/account_columns.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace velder {

// Shows a check box for each account, earnings in one block and deductions in another, ticked
// where the account counts for ETI. The name is the text of the box itself, so no name labels are
// made. readAccounts() loads names and ticks, and save() collects the ticks for saveEtiFlags().
EtiSetupForm::EtiSetupForm(Session &session, DataModule &data, QWidget *parent)
    : ColumnEditorDialog(session, data, QStringLiteral("ETI Setup"), QStringLiteral("ETI Accounts"),
                         false, parent)
{
    body()->addWidget(new QLabel(QStringLiteral("Select the accounts that are used in ETI"), this));
    const QStringList headings = {QStringLiteral("Account Number"), QStringLiteral("Account")};
    QGridLayout *earnings = addBlock(QString(), headings);
    QGridLayout *deductions = addBlock(QString(), headings);
    for (int number = 1; number <= AccountCount; ++number) {
        QCheckBox *box = checkBoxes[number - 1] = new QCheckBox(this);
        box->setObjectName(QStringLiteral("etiBox%1").arg(number));
        addLine(isEarningAccount(number) ? earnings : deductions, number, {box});
    }
    readAccounts([this](int number) {
        checkBoxes[number - 1]->setText(data_.accounts.field("Beskrywing").asString());
        // A stored 1 ticks the box; any other number shows it unticked.
        checkBoxes[number - 1]->setChecked(data_.accounts.field("ETI").asInteger() == 1);
    });
}

void EtiSetupForm::save()
{
    // An unticked box of an account with a row yields false, which is a value. An account without
    // a row gets no value at all, so the two cases stay apart.
    saveEtiFlags(data_,
                 collect<bool>([this](int number) { return checkBoxes[number - 1]->isChecked(); }));
}

} // namespace velder
