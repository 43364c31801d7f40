// Reading the pay accounts' rates once for a run.
#include "payrun/account_rates.h"

#include "core/account_roles.h"
#include "platform/db/table.h"

namespace velder {

Money withinFloorAndCeiling(Money amount, const AccountRates &account)
{
    if (amount < account.Vloer)
        amount = account.Vloer;
    if (amount > account.Plafon)
        amount = account.Plafon;
    return amount;
}

AccountRateList readAccountRates(Table &accounts)
{
    AccountRateList rates{};
    for (accounts.first(); !accounts.eof(); accounts.next()) {
        const qint64 number = accounts.field("No").asInteger();
        if (number < 1 || number > qint64(rates.size()))
            continue;
        AccountRates &rate = rates[number - 1];
        rate.WVF = accounts.field("WVF").asFloat();
        rate.Vakb = accounts.field("Vakb").asFloat();
        for (int fund = AccountRole::FirstFund; fund <= AccountRole::LastFund; ++fund)
            rate.Rek[fund - AccountRole::FirstFund] =
                accounts.field(QStringLiteral("Rek%1").arg(fund)).asFloat();
        rate.Bel = accounts.field("Bel").asFloat();
        rate.Vloer = accounts.field("Vloer").asMoney();
        rate.Plafon = accounts.field("Plafon").asMoney();
    }
    return rates;
}

} // namespace velder
