// Reading the pay accounts' rates once for a run.
#include "payrun/processing/account_rates.h"

#include "core/account_roles.h"
#include "platform/db/table/table.h"
#include "platform/money/rounding.h"

namespace velder {

namespace {

Money withinFloorAndCeiling(Money amount, const AccountRates &account)
{
    if (amount < account.Vloer)
        amount = account.Vloer;
    if (amount > account.Plafon)
        amount = account.Plafon;
    return amount;
}

// The union's share (`Vakb`) or a fund's (`Rek14`..`Rek19`) of an earning account.
double formulaPercent(const AccountRates &earning, int account)
{
    return account == AccountRole::Union
               ? earning.Vakb
               : earning.deductionPercentages[account - AccountRole::FirstFund];
}

} // namespace

DeductionLineAmounts formulaDeductions(const std::array<Money, EarningAccountCount> &earnings,
                                       const std::array<int, DeductionLineCount> &resetModes,
                                       const AccountRateList &accounts)
{
    DeductionLineAmounts lines;
    for (int account = AccountRole::FirstFormula; account <= AccountRole::LastFormula; ++account) {
        const AccountRates &deduction = accounts[account - 1];
        const int line = deductionLine(account);
        if (deduction.Plafon.isZero() || resetModes[line] != ResetMode::Formula)
            continue;
        PercentageSum sum;
        for (int earning = 0; earning < EarningAccountCount; ++earning)
            sum.add(earnings[earning], formulaPercent(accounts[earning], account));
        lines[line] = withinFloorAndCeiling(roundCents(sum), deduction);
    }
    return lines;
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
            rate.deductionPercentages[fund - AccountRole::FirstFund] =
                accounts.field(QStringLiteral("Rek%1").arg(fund)).asFloat();
        rate.Bel = accounts.field("Bel").asFloat();
        rate.Vloer = accounts.field("Vloer").asMoney();
        rate.Plafon = accounts.field("Plafon").asMoney();
    }
    return rates;
}

} // namespace velder
