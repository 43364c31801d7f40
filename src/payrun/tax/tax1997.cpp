// The built-in 1997 brackets: each applies from its threshold upwards, compared
// with the exact income, as tax = (income - less) x rate % + plus.
#include "payrun/tax/tax1997.h"

#include "payrun/tax/annual_payments.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/money/rounding.h"
#include "platform/prompt/prompt.h"
#include "platform/taxtables/tax_table.h"

#include <algorithm>
#include <span>

namespace velder {

const QString NoTaxTablesChosen =
    QStringLiteral("Tipe belasting tabelle nie gekies nie - Sien Lone/Opstelling om reg te stel");
const QString NoTaxTablesChosenEnglish =
    QStringLiteral("Type of tax tables not chosen - See Payroll/Setup to correct");

namespace {

struct Bracket1997 {
    Money from;
    Money less;
    double ratePercent;
    Money plus;
};

// Whole rands.
constexpr Money R(qint64 rands)
{
    return Money::fromRands(rands);
}

// Highest bracket first; the last one applies below every threshold.
constexpr Bracket1997 SouthAfrica[] = {
    {R(300001), R(300000), 40, R(86000)}, {R(230001), R(230000), 38, R(59400)},
    {R(180001), R(180000), 35, R(41900)}, {R(130001), R(130000), 30, R(26900)},
    {R(80001), R(80000), 25, R(14400)},   {R(0), R(0), 18, R(0)},
};
constexpr Bracket1997 Swaziland[] = {
    {R(75001), R(75000), 33, R(14850)},
    {R(60001), R(60000), 30, R(10350)},
    {R(45001), R(45000), 25, R(6600)},
    {R(30001), R(30000), 20, R(3600)},
    {R(0), R(0), 12, R(0)},
};
constexpr Bracket1997 Namibia[] = {
    {R(200001), R(200000), 35, R(56000)},
    {R(80001), R(80000), 34.5, R(14600)},
    {R(40001), R(40000), 29.5, R(2800)},
    {R(24001), R(24000), 17.5, R(0)},
    {R(0), R(0), 0, R(0)},
};

constexpr Money SouthAfricaRebate = R(6300);
constexpr Money SouthAfricaRebateFrom65 = R(4500);
constexpr Money SwazilandRebate = R(2400);

double taxOn(std::span<const Bracket1997> brackets, double income)
{
    const auto bracket =
        std::find_if(brackets.begin(), brackets.end() - 1,
                     [income](const Bracket1997 &b) { return income >= b.from.toDouble(); });
    return (income - bracket->less.toDouble()) * bracket->ratePercent / 100 +
           bracket->plus.toDouble();
}

double annualTax1997(const QString &belastingTabelle, double income, double age)
{
    if (belastingTabelle == u"R.S.A.")
        return taxOn(SouthAfrica, income) - SouthAfricaRebate.toDouble() -
               (age >= 65 ? SouthAfricaRebateFrom65.toDouble() : 0);
    if (belastingTabelle == u"Swaziland")
        return taxOn(Swaziland, income) - SwazilandRebate.toDouble();
    return taxOn(Namibia, income);
}

} // namespace

Money calcTax1997(Prompt &prompt, const QString &belastingTabelle, double amount, double age,
                  double periodsPerYear, double annualPayments, bool eng)
{
    if (belastingTabelle.isEmpty()) {
        prompt.error(pick(eng, NoTaxTablesChosen, NoTaxTablesChosenEnglish));
        return {};
    }
    if (!(periodsPerYear > 0))
        throw Error(NoPeriodsPerYear);
    const auto yearTax = [&belastingTabelle, age](double income) {
        return std::max(annualTax1997(belastingTabelle, income, age), 0.0);
    };
    const double annualEquivalent = amount * periodsPerYear;
    // Every deduction line has come off the regular amount in full: an annual
    // payment allows no further deduction.
    return roundCents(yearTax(annualEquivalent) / periodsPerYear) +
           annualPaymentsTax(annualEquivalent, annualPayments, 0, yearTax);
}

} // namespace velder
