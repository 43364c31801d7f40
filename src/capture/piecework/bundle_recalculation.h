// The recalculation of the current bundle: each line's adjusted quantity and
// tariff by the bundle's sliding-scale method, its earnings and rate per
// hour, and the bundle's statistics and totals.
#pragma once

#include <QString>
#include <optional>

namespace velder {

class TFormdata;

// Stores the figures in one step; or, changing nothing, the warning that
// refuses the bundle.
std::optional<QString> recalculateBundle(TFormdata &data);

} // namespace velder
