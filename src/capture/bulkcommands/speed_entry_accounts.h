// The speed entries' account panel: the account chosen in `rekList` (item i
// is account i + 1: items 0-9 the earnings, 10-19 the deductions) set on
// every row the filter lets through.  Each command asks first; No, Cancel, a
// refused account or a typed text that is no amount changes nothing.
#pragma once

#include <QString>

namespace velder {

class Progress;
class DataModule;

// The account as `rekList` shows it.
struct PanelAccount {
    int item = -1;
    QString name;
};

// "Carry balances to paysheet": each row's deduction becomes the smaller of
// its paired balance and the net pay without it; the pairing rule moves the
// balance.
void carryBalancesToPaySheet(DataModule &data, const PanelAccount &account, Progress *progress);

// "Amount for all": `Hoev`n of an earning, `Bedrag`n of a deduction.
void amountForAll(DataModule &data, const PanelAccount &account, Progress *progress);

// "Tariff for all": `Tarief`n of an earning; deductions are refused.
void tariffForAll(DataModule &data, const PanelAccount &account, Progress *progress);

} // namespace velder
