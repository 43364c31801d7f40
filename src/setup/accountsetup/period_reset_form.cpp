// The period-reset lists over account_columns.h.
#include "setup/accountsetup/period_reset_form.h"

#include "data/data_module.h"
#include "setup/accounts/account_lists.h"
#include "setup/accountsetup/account_columns.h"

#include <QComboBox>
#include <QGridLayout>

namespace velder {

// Offers each account a drop-down of the reset modes it may have, where the position in the list
// is the mode number itself. The constructor builds the lists and then selects the stored modes.
// Save and Apply both take their values from chosenModes().
PeriodResetForm::PeriodResetForm(Session &session, DataModule &data, QWidget *parent)
    : ColumnEditorDialog(session, data, QStringLiteral("Period Reset"), QStringLiteral("Accounts"),
                         true, parent)
{
    const QStringList headings = {QStringLiteral("Acc"), QStringLiteral("Account"),
                                  QStringLiteral("Reset Account as follows")};
    QGridLayout *earnings = addBlock(QString(), headings);
    QGridLayout *deductions = addBlock(QString(), headings);
    for (int number = 1; number <= AccountCount; ++number) {
        QStringList items;
        // Items are taken from the front of resetModes() without gaps, so index and stored mode
        // agree. A deduction with four choices holds modes 0 to 3.
        for (int mode = 0; mode < periodResetChoices(number); ++mode)
            items.append(QString::fromUtf8(resetModes()[mode].english));
        modes[number - 1] = choiceList(items);
        addLine(isEarningAccount(number) ? earnings : deductions, number,
                {nameLabel(number), modes[number - 1]});
    }
    readAccounts([this](int number) {
        const Field stored = data_.accounts.field("Vaste");
        const qint64 mode = stored.asInteger();
        // The null test keeps an account with no stored mode apart from one with mode 0. A stored
        // 5 in a list of four fails the range test and leaves the list without a choice.
        if (!stored.isNull() && mode >= 0 && mode < modes[number - 1]->count())
            modes[number - 1]->setCurrentIndex(int(mode));
    });
}

PerAccount<int> PeriodResetForm::chosenModes() const
{
    // A value is missing for two reasons: the account has no row, or its list has no choice.
    return collect<int>([this](int number) { return choiceOf(modes[number - 1]); });
}

void PeriodResetForm::save()
{
    savePeriodReset(data_, chosenModes());
}

void PeriodResetForm::apply()
{
    applyPeriodReset(data_, chosenModes());
}

} // namespace velder
