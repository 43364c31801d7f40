// "Apply MinWage": lines that earned less an hour than the worker's normal
// rate are topped up to it.
#pragma once

#include <QString>
#include <optional>

namespace velder {

class DataModule;

// Stores the topped-up lines and the bundle's cost and average tariff in one
// step; or, changing nothing, the warning that refuses the bundle.  Takes the
// rule of line 1 where the session holds none, raising its Error, unwritten,
// where it cannot be had.
std::optional<QString> applyMinimumWage(DataModule &data);

} // namespace velder
