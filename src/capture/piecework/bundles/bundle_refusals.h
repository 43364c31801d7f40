// Why the current bundle cannot be worked on: posted already, or without a
// line to divide by.
#pragma once

#include <QString>
#include <optional>

namespace velder {

class DataModule;

// The sliding-scale band, the recalculation and the top-up refuse a posted
// bundle first, then one without lines (and work on none when there is no
// bundle).
std::optional<QString> refuseBundleWork(DataModule &data);

bool bundlePosted(DataModule &data);

} // namespace velder
