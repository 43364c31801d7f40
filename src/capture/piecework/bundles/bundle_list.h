// The list of piecework bundles: the number a new bundle is offered, the
// check that a number is free, and the three filters on `Posted`.
#pragma once

#include <QString>
#include <optional>

namespace velder {

class Table;
class DataModule;

// Starts from the number of bundles (1 when there are none) and counts up
// past every number a bundle already carries.
qint64 proposeBundleNumber(DataModule &data);

// How many bundles carry the number.
int bundlesNumbered(DataModule &data, qint64 number);

// "Bundle number <n> already exists." when a bundle carries it.
std::optional<QString> refuseTakenNumber(DataModule &data, qint64 number);

enum class BundleFilter { All, Posted, NotPosted };

// Replaces whatever filter the bundles had.
void filterBundles(Table &bundles, BundleFilter filter);

} // namespace velder
