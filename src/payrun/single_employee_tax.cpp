// The single-employee calculation, step by step: contributions of the earning
// lines, fund and union lines, UIF (capped at the ceiling), then PAYE.
#include "payrun/single_employee_tax.h"

#include "core/account_roles.h"
#include "payrun/annual_payments.h"
#include "payrun/paye_step.h"
#include "payrun/tax1997.h"
#include "setup/pay_periods.h"
#include "platform/money/rounding.h"

#include <algorithm>

namespace velder {

namespace {

struct Contributions {
    double Q = 0;              // UIF remuneration
    std::array<double, 7> S{}; // S13 (union, V) and S14..S19
};

Contributions contributionsOf(const SingleTaxInput &input)
{
    Contributions sums;
    for (int line = 0; line < 10; ++line) {
        const SingleTaxAccount &account = input.accounts[line];
        const double a = input.Bedr[line].toDouble();
        const double b = line > 0           ? a
                         : input.Hoev1 >= 1 ? input.Werksure * input.Uurtarief.toDouble()
                                            : 0;
        sums.Q += account.WVF * b;
        sums.S[0] += account.Vakb * a / 100;
        for (int k = 0; k < 6; ++k)
            sums.S[k + 1] += account.Rek[k] * a / 100;
    }
    return sums;
}

void setFundLines(const SingleTaxInput &input, const Contributions &sums, SingleTaxLines &lines)
{
    for (int k = 13; k <= 19; ++k) {
        const SingleTaxAccount &account = input.accounts[k - 1];
        const int line = k - 10;
        if (account.Plafon.isZero() || input.A_Vas[line - 1] != 2)
            continue;
        lines[line - 1] = withinFloorAndCeiling(RoundCents(sums.S[k - 13]), account);
    }
}

Money uifOf(const SingleTaxInput &input, double remuneration)
{
    const SingleTaxAccount &uif = input.accounts[AccountRole::Uif - 1];
    return RoundCents(std::min(remuneration, uif.Plafon.toDouble()) * uif.WVF / 100);
}

struct SingleTaxable {
    double regular = 0;
    double annualPayments = 0;
};

SingleTaxable taxableOf(const SingleTaxInput &input, const SingleTaxLines &lines)
{
    SingleTaxable taxable;
    for (int line = 0; line < 10; ++line) {
        const double earning = input.accounts[line].Bel * input.Bedr[line].toDouble() / 100;
        if (isAnnualPayment(input.EarningKode[line]))
            taxable.annualPayments += earning;
        else
            taxable.regular += earning;
        const Money deduction = lines[line].value_or(input.Bedrag[line]);
        taxable.regular -= input.accounts[10 + line].Bel * deduction.toDouble() / 100;
    }
    return taxable;
}

} // namespace

SingleTaxLines calculateSingleEmployee(Prompt &prompt, const SingleTaxInput &input)
{
    SingleTaxLines lines;
    const bool uifRegistered = input.WVF == Geregistreer;
    const bool unionRegistered = input.Vakbond == Geregistreer;
    const bool payeRegistered = input.LBS == Geregistreer;
    const Contributions sums =
        uifRegistered || unionRegistered ? contributionsOf(input) : Contributions{};
    if (unionRegistered)
        setFundLines(input, sums, lines);
    if (uifRegistered)
        lines[1] = uifOf(input, sums.Q);
    if (payeRegistered) {
        const double periods = periodsPerYear(input.BetaalPeriode);
        const SingleTaxable taxable = taxableOf(input, lines);
        lines[0] = CalcTax1997(prompt, input.BelastingTabelle, taxable.regular, input.Ouderdom1,
                               periods > 0 ? periods : 1, taxable.annualPayments);
    }
    return lines;
}

} // namespace velder
