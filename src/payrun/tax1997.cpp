// The built-in 1997 brackets: each applies from its threshold upwards, compared
// with the exact income, as tax = (income - less) x rate % + plus.
#include "payrun/tax1997.h"

#include "platform/error.h"
#include "platform/prompt/prompt.h"
#include "platform/taxtables/tax_table.h"
#include "shell/rounding.h"

#include <algorithm>
#include <span>

namespace velder {

const QString NoTaxTablesChosen =
    QStringLiteral("Tipe belasting tabelle nie gekies nie - Sien Lone/Opstelling om reg te stel");

namespace {

struct Bracket1997 {
    double from;
    double less;
    double ratePercent;
    double plus;
};

// Highest bracket first; the last one applies below every threshold.
constexpr Bracket1997 SouthAfrica[] = {
    {300001, 300000, 40, 86000}, {230001, 230000, 38, 59400}, {180001, 180000, 35, 41900},
    {130001, 130000, 30, 26900}, {80001, 80000, 25, 14400},   {0, 0, 18, 0},
};
constexpr Bracket1997 Swaziland[] = {
    {75001, 75000, 33, 14850},
    {60001, 60000, 30, 10350},
    {45001, 45000, 25, 6600},
    {30001, 30000, 20, 3600},
    {0, 0, 12, 0},
};
constexpr Bracket1997 Namibia[] = {
    {200001, 200000, 35, 56000},
    {80001, 80000, 34.5, 14600},
    {40001, 40000, 29.5, 2800},
    {24001, 24000, 17.5, 0},
    {0, 0, 0, 0},
};

double taxOn(std::span<const Bracket1997> brackets, double income)
{
    const auto bracket = std::find_if(brackets.begin(), brackets.end() - 1,
                                      [income](const Bracket1997 &b) { return income >= b.from; });
    return (income - bracket->less) * bracket->ratePercent / 100 + bracket->plus;
}

double annualTax1997(const QString &belastingTabelle, double income, double age)
{
    if (belastingTabelle == u"R.S.A.")
        return taxOn(SouthAfrica, income) - 6300 - (age >= 65 ? 4500 : 0);
    if (belastingTabelle == u"Swaziland")
        return taxOn(Swaziland, income) - 2400;
    return taxOn(Namibia, income);
}

} // namespace

Money CalcTax1997(Prompt &prompt, const QString &belastingTabelle, double amount, double age,
                  double periodsPerYear)
{
    if (belastingTabelle.isEmpty()) {
        prompt.error(NoTaxTablesChosen);
        return {};
    }
    if (!(periodsPerYear > 0))
        throw Error(NoPeriodsPerYear);
    const double annual = annualTax1997(belastingTabelle, amount * periodsPerYear, age);
    return RoundCents(std::max(annual, 0.0) / periodsPerYear);
}

} // namespace velder
