// "Recalc Qty/Tariff" and "Apply Scale".
#include "capture/piecework/bundles/bundle_recalculation.h"

#include "capture/piecework/bundles/bundle_refusals.h"
#include "capture/piecework/bundles/sliding_scale.h"
#include "core/minimums/hourly_wage.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/transactions/transaction.h"
#include "platform/money/rounding.h"

#include <algorithm>

namespace velder {

namespace {

// What a line is paid for: its own quantity, the bundle's average, or an
// equal share of the group's quantity.
enum class PaidQuantity { Own, Average, GroupShare };

// Which limits move a line to the high or the low tariff.
enum class Limits { None, Specified, StandardDeviation, AverageBelow };

struct ScaleMethod {
    PaidQuantity quantity;
    Limits limits;
};

// By the stored value of `SlidingScale`, in the order of slidingScaleMethods().
constexpr ScaleMethod Methods[] = {
    {PaidQuantity::Own, Limits::None},              // Flat standard rate
    {PaidQuantity::Own, Limits::Specified},         // Specified High and Low Qty Limits
    {PaidQuantity::Own, Limits::StandardDeviation}, // Standard Deviation
    {PaidQuantity::Own, Limits::AverageBelow},      // Average is the lower limit
    {PaidQuantity::Average, Limits::None},          // Same tariff + avg quantity for all
    {PaidQuantity::GroupShare, Limits::None},       // Actual fruit qtyavg of group
};

struct LineStatistics {
    int count = 0;
    double totalQty = 0;
    double totalHours = 0;
    double minQty = 0;
    double maxQty = 0;
};

double quantityOf(Table &table, const char *field)
{
    return table.field(QLatin1String(field)).asFloat();
}

// Empty quantities and hours become 0; then the lines' sums and extremes.
LineStatistics settleLines(Table &lines)
{
    LineStatistics statistics;
    for (lines.first(); !lines.eof(); lines.next()) {
        if (lines.field(QStringLiteral("Qty")).isNull() ||
            lines.field(QStringLiteral("HrsWorked")).isNull()) {
            lines.edit();
            for (const char *field : {"Qty", "HrsWorked"})
                if (lines.field(QLatin1String(field)).isNull())
                    lines.field(QLatin1String(field)).setFloat(0);
            lines.post();
        }
        const double qty = quantityOf(lines, "Qty");
        statistics.minQty = statistics.count == 0 ? qty : std::min(statistics.minQty, qty);
        statistics.maxQty = statistics.count == 0 ? qty : std::max(statistics.maxQty, qty);
        statistics.totalQty += qty;
        statistics.totalHours += quantityOf(lines, "HrsWorked");
        ++statistics.count;
    }
    return statistics;
}

void storeStatistics(Table &bundles, const LineStatistics &statistics)
{
    bundles.edit();
    bundles.field(QStringLiteral("TotQty")).setFloat(statistics.totalQty);
    bundles.field(QStringLiteral("AvgQty")).setFloat(statistics.totalQty / statistics.count);
    bundles.field(QStringLiteral("MinQty")).setFloat(statistics.minQty);
    bundles.field(QStringLiteral("MaxQty")).setFloat(statistics.maxQty);
    bundles.field(QStringLiteral("WorkerQty")).setFloat(statistics.count);
    bundles.field(QStringLiteral("HrsWorked")).setFloat(statistics.totalHours / statistics.count);
    bundles.post();
}

// The upper and the lower limit of a sliding method.
std::pair<double, double> limitsOf(Table &bundles, Limits limits)
{
    switch (limits) {
    case Limits::Specified:
        return {quantityOf(bundles, "SS_UpperLimit"), quantityOf(bundles, "SS_LowerLimit")};
    case Limits::StandardDeviation:
        return {quantityOf(bundles, "Std_UpperLimit"), quantityOf(bundles, "Std_LowerLimit")};
    case Limits::AverageBelow:
        return {quantityOf(bundles, "SS_UpperLimit"), quantityOf(bundles, "AvgQty")};
    case Limits::None:
        break;
    }
    return {};
}

struct ScaleTotals {
    int high = 0;
    int low = 0;
    Money cost;
    Money adjustedTariffs;
};

// Each line's adjusted quantity and tariff, earnings and rate per hour.
ScaleTotals scaleLines(Table &bundles, Table &lines, const ScaleMethod &method)
{
    const Money highTariff = bundles.field(QStringLiteral("SS_HighTariff")).asMoney();
    const Money lowTariff = bundles.field(QStringLiteral("SS_LowTariff")).asMoney();
    const auto [upper, lower] = limitsOf(bundles, method.limits);
    const double workers = quantityOf(bundles, "WorkerQty");
    ScaleTotals totals;
    for (lines.first(); !lines.eof(); lines.next()) {
        const double qty = quantityOf(lines, "Qty");
        double adjustedQty = qty;
        if (method.quantity == PaidQuantity::Average)
            adjustedQty = quantityOf(bundles, "AvgQty");
        else if (method.quantity == PaidQuantity::GroupShare)
            adjustedQty = workers == 0 ? 0 : quantityOf(bundles, "SS_GroupQty") / workers;
        Money tariff = lines.field(QStringLiteral("Tariff")).asMoney();
        // Both ends are tested, so a line above the upper and below the lower
        // limit ends on the low tariff and counts twice.
        if (method.limits != Limits::None && qty > upper) {
            tariff = highTariff;
            ++totals.high;
        }
        if (method.limits != Limits::None && qty < lower) {
            tariff = lowTariff;
            ++totals.low;
        }
        const Money subTotal = currencyRound(tariff.toDouble() * adjustedQty);
        const double hours = quantityOf(lines, "HrsWorked");
        lines.edit();
        lines.field(QStringLiteral("AdjQty")).setFloat(adjustedQty);
        lines.field(QStringLiteral("AdjTariff")).setMoney(tariff);
        lines.field(QStringLiteral("SubTot")).setMoney(subTotal);
        if (hours != 0)
            lines.field(QStringLiteral("HrTariff"))
                .setMoney(rateOfHours(subTotal, 1, hours, RateRounding::ToCurrency));
        lines.post();
        totals.cost += subTotal;
        totals.adjustedTariffs += tariff;
    }
    return totals;
}

void storeTotals(Table &bundles, const ScaleTotals &totals, const LineStatistics &statistics,
                 int method)
{
    const int workers = statistics.count;
    const double highPercent = totals.high * 100.0 / workers;
    const double lowPercent = totals.low * 100.0 / workers;
    bundles.edit();
    if (method == 5)
        bundles.field(QStringLiteral("TotQty")).setFloat(quantityOf(bundles, "SS_GroupQty"));
    bundles.field(QStringLiteral("NW_HigherLimit")).setFloat(totals.high);
    bundles.field(QStringLiteral("NW_LowerLimit")).setFloat(totals.low);
    bundles.field(QStringLiteral("NW_BetweenLimit")).setFloat(workers - totals.high - totals.low);
    bundles.field(QStringLiteral("Cost")).setMoney(totals.cost);
    bundles.field(QStringLiteral("NW_HigherLimitPercent")).setFloat(highPercent);
    bundles.field(QStringLiteral("NW_LowerLimitPercent")).setFloat(lowPercent);
    bundles.field(QStringLiteral("NW_BetweenLimitPercent"))
        .setFloat(100 - highPercent - lowPercent);
    bundles.field(QStringLiteral("HrsWorked")).setFloat(statistics.totalHours / workers);
    bundles.field(QStringLiteral("AvgTariff"))
        .setMoney(currencyRound(totals.adjustedTariffs.toDouble() / workers));
    bundles.post();
}

} // namespace

std::optional<QString> recalculateBundle(DataModule &data)
{
    Table &bundles = data.pieceworkBundles;
    const int method = storedSlidingScale(data);
    if (method < 0 || method >= int(std::size(Methods)))
        return QStringLiteral("Make sure the Bundle has a selected Sliding Scale between 0 and 5.");
    if (auto refused = refuseBundleWork(data))
        return refused;
    Table &lines = data.pieceworkBundleLines;
    Transaction transaction(data.session().databases);
    const LineStatistics statistics = settleLines(lines);
    storeStatistics(bundles, statistics);
    const ScaleTotals totals = scaleLines(bundles, lines, Methods[method]);
    storeTotals(bundles, totals, statistics, method);
    transaction.commit();
    return std::nullopt;
}

} // namespace velder
