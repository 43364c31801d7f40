// The names editor's lines over account_columns.h.
#include "setup/accountsetup/account_name_form.h"

#include "data/data_module.h"
#include "setup/accountsetup/account_columns.h"

#include <QGridLayout>
#include <QLineEdit>

namespace velder {

AccountNameForm::AccountNameForm(Session &session, DataModule &data, QWidget *parent)
    : ColumnEditorDialog(session, data, QStringLiteral("Account Name"), QString(), true, parent)
{
    const QStringList earningHeadings = {QStringLiteral("Account Number"),
                                         QStringLiteral("Account Name"), QStringLiteral("Unit")};
    QGridLayout *earnings = addBlock(QStringLiteral("Earning Accounts"), earningHeadings);
    QGridLayout *deductions =
        addBlock(QStringLiteral("Deduction Accounts"), earningHeadings.mid(0, 2));
    for (int number = 1; number <= AccountCount; ++number) {
        nameEdits[number - 1] = new QLineEdit(this);
        if (!isEarningAccount(number)) {
            addLine(deductions, number, {nameEdits[number - 1]});
            continue;
        }
        unitEdits[number - 1] = new QLineEdit(this);
        unitEdits[number - 1]->setReadOnly(number <= 3);
        addLine(earnings, number, {nameEdits[number - 1], unitEdits[number - 1]});
    }
    readPositions([this](int position) {
        nameEdits[position - 1]->setText(data_.accounts.field("Beskrywing").asString());
        if (isEarningAccount(position))
            unitEdits[position - 1]->setText(data_.accounts.field("Eenh").asString());
    });
}

PerAccount<QString> AccountNameForm::names() const
{
    return collect<QString>([this](int number) { return nameEdits[number - 1]->text(); });
}

PerAccount<QString> AccountNameForm::units() const
{
    return collect<QString>([this](int number) -> std::optional<QString> {
        if (!isEarningAccount(number))
            return std::nullopt;
        return unitEdits[number - 1]->text();
    });
}

void AccountNameForm::save()
{
    saveAccountNames(data_, names(), units());
}

void AccountNameForm::apply()
{
    applyAccountNames(data_, names(), units());
}

} // namespace velder
