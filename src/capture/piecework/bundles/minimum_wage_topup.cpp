// The top-up to the normal hourly rate.
#include "capture/piecework/bundles/minimum_wage_topup.h"

#include "capture/piecework/bundles/bundle_refusals.h"
#include "capture/piecework/piecework_line_one.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/transactions/transaction.h"
#include "platform/money/rounding.h"

namespace velder {

namespace {

// A shortfall below a tenth of a cent an hour is left alone.
const Money Tolerance = Money::fromUnits(10);

// Pays the line's hours at the normal rate.  A line paid for no quantity
// keeps its tariff rather than divide by nothing.
void topUpLine(Table &lines)
{
    const Money normal = lines.field(QStringLiteral("NormalHrTariff")).asMoney();
    const double hours = lines.field(QStringLiteral("HrsWorked")).asFloat();
    const double quantity = lines.field(QStringLiteral("AdjQty")).asFloat();
    const Money subTotal = currencyRound(normal.toDouble() * hours);
    lines.edit();
    lines.field(QStringLiteral("SubTot")).setMoney(subTotal);
    if (quantity != 0)
        lines.field(QStringLiteral("AdjTariff"))
            .setMoney(currencyRound(subTotal.toDouble() / quantity));
    lines.field(QStringLiteral("HrTariff")).setMoney(normal);
    lines.post();
}

} // namespace

std::optional<QString> applyMinimumWage(DataModule &data)
{
    if (auto refused = refuseBundleWork(data))
        return refused;
    // The rule of line 1 as the payroll's settings stand now; without it no
    // line has a normal rate to be topped up to.
    PieceworkLineOneRule rule(data);
    rule.takeSavedMeanwhile();
    Table &bundles = data.pieceworkBundles;
    Table &lines = data.pieceworkBundleLines;
    Transaction transaction(data.session().databases);
    Money cost;
    Money adjustedTariffs;
    for (lines.first(); !lines.eof(); lines.next()) {
        if (lines.field(QStringLiteral("UnderHrWage")).asMoney() > Tolerance)
            topUpLine(lines);
        cost += lines.field(QStringLiteral("SubTot")).asMoney();
        adjustedTariffs += lines.field(QStringLiteral("AdjTariff")).asMoney();
    }
    // The average over the workers counted by the last recalculation, or
    // over the lines when there was none.
    const double counted = bundles.field(QStringLiteral("WorkerQty")).asFloat();
    const double workers = counted > 0 ? counted : lines.recordCount();
    bundles.edit();
    bundles.field(QStringLiteral("Cost")).setMoney(cost);
    bundles.field(QStringLiteral("AvgTariff"))
        .setMoney(currencyRound(adjustedTariffs.toDouble() / workers));
    bundles.post();
    transaction.commit();
    return std::nullopt;
}

} // namespace velder
