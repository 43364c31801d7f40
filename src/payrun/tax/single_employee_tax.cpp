// The single-employee calculation, step by step: contributions of the earning
// lines, fund and union lines, UIF (capped at the ceiling), then PAYE.
#include "payrun/tax/single_employee_tax.h"

#include "core/account_roles.h"
#include "core/uif/uif_contribution.h"
#include "payrun/tax/annual_payments.h"
#include "payrun/tax/paye_step.h"
#include "payrun/tax/tax1997.h"
#include "platform/money/rounding.h"
#include "setup/periods/pay_periods.h"

namespace velder {

namespace {

// The UIF on the earning lines, each at its account's percentage, as the pay
// run works it out; earning line 1 counts at the employee's normal hours and
// rate, and only when its quantity is at least 1.
Money uifOf(const SingleTaxInput &input)
{
    PercentageSum contribution;
    Money subject;
    for (int line = 0; line < EarningAccountCount; ++line) {
        const Money amount = line > 0           ? input.lineAmounts[line]
                             : input.Hoev1 >= 1 ? lineCents(input.Werksure, input.Uurtarief)
                                                : Money();
        const double percent = input.accounts[line].WVF;
        contribution.add(amount, percent);
        if (percent > 0)
            subject += amount;
    }
    const SingleTaxAccount &uif = input.accounts[AccountRole::Uif - 1];
    return uifContribution(contribution, subject,
                           {periodUifCeiling(uif.Plafon, input.BetaalPeriode), uif.Vloer});
}

// The taxable amounts, each line at its taxable percentage summed exactly.
struct SingleTaxable {
    Money regular;
    Money annualPayments;
};

Money exactTaxablePart(const SingleTaxAccount &account, Money amount)
{
    return currencyRoundScaled(amount, account.Bel, 100);
}

SingleTaxable taxableOf(const SingleTaxInput &input, const SingleTaxLines &lines)
{
    SingleTaxable taxable;
    for (int line = 0; line < 10; ++line) {
        const Money earning = exactTaxablePart(input.accounts[line], input.lineAmounts[line]);
        if (isAnnualPayment(input.earningCodes[line]))
            taxable.annualPayments += earning;
        else
            taxable.regular += earning;
        const Money deduction = lines[line].value_or(input.Bedrag[line]);
        taxable.regular -= exactTaxablePart(input.accounts[deductionAccount(line) - 1], deduction);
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
        lines[deductionLine(AccountRole::Uif)] = uifOf(input);
    if (payeRegistered) {
        const double periods = periodsPerYear(input.BetaalPeriode);
        const SingleTaxable taxable = taxableOf(input, lines);
        lines[deductionLine(AccountRole::Paye)] =
            calcTax1997(prompt, input.BelastingTabelle, taxable.regular.toDouble(), input.age,
                        periods > 0 ? periods : 1, taxable.annualPayments.toDouble(), input.eng);
    }
    return lines;
}

} // namespace velder
