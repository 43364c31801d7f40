// The single-employee calculation, step by step: contributions of the earning
// lines, fund and union lines, UIF (capped at the ceiling), then PAYE.
#include "payrun/tax/single_employee_tax.h"

#include "core/account_roles.h"
#include "payrun/tax/annual_payments.h"
#include "payrun/tax/paye_step.h"
#include "payrun/tax/tax1997.h"
#include "platform/money/rounding.h"
#include "setup/periods/pay_periods.h"

#include <algorithm>

namespace velder {

namespace {

// The UIF remuneration; earning line 1 counts at the employee's normal hours
// and rate, and only when its quantity is at least 1.
double uifRemunerationOf(const SingleTaxInput &input)
{
    double remuneration = 0;
    for (int line = 0; line < EarningAccountCount; ++line) {
        const double a = input.lineAmounts[line].toDouble();
        const double b = line > 0           ? a
                         : input.Hoev1 >= 1 ? input.Werksure * input.Uurtarief.toDouble()
                                            : 0;
        remuneration += input.accounts[line].WVF * b;
    }
    return remuneration;
}

Money uifOf(const SingleTaxInput &input, double remuneration)
{
    const SingleTaxAccount &uif = input.accounts[AccountRole::Uif - 1];
    return roundCents(std::min(remuneration, uif.Plafon.toDouble()) * uif.WVF / 100);
}

struct SingleTaxable {
    double regular = 0;
    double annualPayments = 0;
};

SingleTaxable taxableOf(const SingleTaxInput &input, const SingleTaxLines &lines)
{
    SingleTaxable taxable;
    for (int line = 0; line < 10; ++line) {
        const double earning = input.accounts[line].Bel * input.lineAmounts[line].toDouble() / 100;
        if (isAnnualPayment(input.earningCodes[line]))
            taxable.annualPayments += earning;
        else
            taxable.regular += earning;
        const Money deduction = lines[line].value_or(input.Bedrag[line]);
        taxable.regular -=
            input.accounts[deductionAccount(line) - 1].Bel * deduction.toDouble() / 100;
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
    if (unionRegistered)
        lines = formulaDeductions(input.lineAmounts, input.deductionResetModes, input.accounts);
    if (uifRegistered)
        lines[deductionLine(AccountRole::Uif)] = uifOf(input, uifRemunerationOf(input));
    if (payeRegistered) {
        const double periods = periodsPerYear(input.BetaalPeriode);
        const SingleTaxable taxable = taxableOf(input, lines);
        lines[deductionLine(AccountRole::Paye)] =
            calcTax1997(prompt, input.BelastingTabelle, taxable.regular, input.age,
                        periods > 0 ? periods : 1, taxable.annualPayments, input.eng);
    }
    return lines;
}

} // namespace velder
