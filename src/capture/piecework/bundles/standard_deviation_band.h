// The standard-deviation band of a bundle: a half-width around the average
// quantity found by narrowing from above and widening from below until the
// share of lines inside it crosses two targets.
#pragma once

#include <QString>
#include <QVector>
#include <optional>

namespace velder {

class DataModule;

struct QuantityBand {
    double narrowed = 0; // where the narrowing stopped
    double widened = 0;  // where the widening stopped
    double halfWidth = 0;
    double percentWithin = 0;
};

// The percentage of the quantities within `average` plus or minus
// `halfWidth`, both ends included.
double percentWithin(const QVector<double> &quantities, double average, double halfWidth);

// The band of the quantities from the bundle's stored extremes and average.
QuantityBand quantityBand(const QVector<double> &quantities, double minQty, double maxQty,
                          double average);

// Stores the band of the current bundle; or, changing nothing, the warning
// that refuses it.
std::optional<QString> workOutStandardDeviation(DataModule &data);

} // namespace velder
