// The recalculation of the current bundle: each line's adjusted quantity and
// tariff by the bundle's sliding-scale method, its earnings and rate per
// hour, and the bundle's statistics and totals.
#pragma once

#include <QString>
#include <optional>

namespace velder {

class DataModule;

// Stores the figures in one step; or, changing nothing, the warning that
// refuses the bundle.
std::optional<QString> recalculateBundle(DataModule &data);

} // namespace velder
