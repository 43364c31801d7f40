// The pay sheet's ways into the debt accounts: the ten debt buttons (in the
// deduction lines), "Konsolideer skuldrekeninge" and the hidden
// single-employee calculation on the "Rekening uitdrukke" page.
#include "payrun/paysheet/pay_sheet_form.h"

#include "core/session.h"
#include "payrun/tax/single_employee_run.h"
#include "platform/forms/pieces/not_built_yet.h"

#include <QMenu>
#include <QPushButton>

namespace velder {

void PaySheetForm::openDebtAccounts(DebtCaller caller, int line)
{
    if (!hooks_.debtAccounts) {
        showNotBuiltYet(session_.prompt, QStringLiteral("Debt accounts"));
        return;
    }
    if (run([&] { sheet_.post(); }))
        run([&] { hooks_.debtAccounts(caller, line); });
    showCurrent();
}

void PaySheetForm::addDebtMenu(QMenu *menu)
{
    connect(menu->addAction(QStringLiteral("Konsolideer skuldrekeninge")), &QAction::triggered,
            this, [this] { openDebtAccounts(DebtCaller::ConsolidateMenu); });
}

void PaySheetForm::addSingleEmployeeButton(QWidget *page)
{
    auto *button = new QPushButton(QStringLiteral("&Berekeninge van 'n enkel persoon"), page);
    button->setObjectName(QStringLiteral("singleEmployeeButton"));
    button->hide();
    connect(button, &QPushButton::clicked, this, &PaySheetForm::singleEmployeeCalculation);
}

void PaySheetForm::singleEmployeeCalculation()
{
    if (run([&] {
            sheet_.post();
            storeSingleEmployeeCalculation(session_, data_);
        }))
        openDebtAccounts(DebtCaller::SingleEmployee);
    else
        showCurrent();
}

} // namespace velder
