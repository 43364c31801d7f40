// "Standard Deviation".
#include "capture/piecework/bundles/standard_deviation_band.h"

#include "capture/piecework/bundles/bundle_refusals.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/transactions/transaction.h"

namespace velder {

namespace {

// How often each search may move the half-width by a step.
constexpr int SearchPasses = 101;

} // namespace

// An empty list gives 0 before the division by its size. A negative half-width puts the lower end
// above the upper one, so it also gives 0.
double percentWithin(const QVector<double> &quantities, double average, double halfWidth)
{
    if (quantities.isEmpty())
        return 0;
    const auto inside = std::count_if(quantities.begin(), quantities.end(), [&](double qty) {
        return qty >= average - halfWidth && qty <= average + halfWidth;
    });
    return double(inside) / quantities.size() * 100;
}

QuantityBand quantityBand(const QVector<double> &quantities, double minQty, double maxQty,
                          double average)
{
    // Held as a double, so an empty list makes 100 / lines infinite instead of failing. The
    // targets are then out of reach both ways and the two searches stop at once.
    const double lines = quantities.size();
    // The targets are kept in single precision, as the band has always used them.
    const float upperTarget = float(68 + 100 / lines);
    const float lowerTarget = float(68 - 100 / lines);
    const double step = maxQty / 100;
    // The average cancels out and this is a sixth of the range: 10 to 40 with average 20 gives (20
    // / 3 + 10 / 3) / 2 = 5. Both searches set out from here.
    const double start = ((maxQty - average) / 3 + (average - minQty) / 3) / 2;
    QuantityBand band;
    band.narrowed = start;
    // The pass limit ends the search even when a largest quantity of 0 makes the step 0 and the
    // width cannot move.
    for (int pass = 0;
         pass < SearchPasses && percentWithin(quantities, average, band.narrowed) >= upperTarget;
         ++pass)
        band.narrowed -= step;
    band.widened = start;
    for (int pass = 0;
         pass < SearchPasses && percentWithin(quantities, average, band.widened) <= lowerTarget;
         ++pass)
        band.widened += step;
    band.halfWidth = (band.narrowed + band.widened) / 2;
    band.percentWithin = percentWithin(quantities, average, band.halfWidth);
    return band;
}

std::optional<QString> workOutStandardDeviation(DataModule &data)
{
    Table &bundles = data.pieceworkBundles;
    // Comes before any reading or writing, so a refused bundle keeps its earlier band.
    if (auto refused = refuseBundleWork(data))
        return refused;
    Table &lines = data.pieceworkBundleLines;
    QVector<double> quantities;
    for (lines.first(); !lines.eof(); lines.next())
        quantities.append(lines.field(QStringLiteral("Qty")).asFloat());
    // Puts the line table back on a row after the walk ran it to its end.
    lines.first();
    // The average and the extremes are the bundle's stored fields, not worked out from the lines
    // just read, so they must be up to date before this runs.
    const double average = bundles.field(QStringLiteral("AvgQty")).asFloat();
    const QuantityBand band =
        quantityBand(quantities, bundles.field(QStringLiteral("MinQty")).asFloat(),
                     bundles.field(QStringLiteral("MaxQty")).asFloat(), average);
    Transaction transaction(data.session().databases);
    bundles.edit();
    if (bundles.field(QStringLiteral("SlidingScale")).asInteger() != 5)
        bundles.field(QStringLiteral("SS_GroupQty")).clear();
    bundles.field(QStringLiteral("Std_PercentWithin")).setFloat(band.percentWithin);
    bundles.field(QStringLiteral("Std_Dev")).setFloat(band.halfWidth);
    bundles.field(QStringLiteral("Std_UpperLimit")).setFloat(average + band.halfWidth);
    bundles.field(QStringLiteral("Std_LowerLimit")).setFloat(average - band.halfWidth);
    bundles.post();
    transaction.commit();
    return std::nullopt;
}

} // namespace velder
