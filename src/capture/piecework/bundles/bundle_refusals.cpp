// The refusals the bundle operations share.
#include "capture/piecework/bundles/bundle_refusals.h"

#include "data/data_module.h"

namespace velder {

// Reads the flag from the current bundle row, so callers rule out an empty table first.
bool bundlePosted(DataModule &data)
{
    return data.pieceworkBundles.field(QStringLiteral("Posted")).asBool();
}

std::optional<QString> refuseBundleWork(DataModule &data)
{
    // Must come first: the posted check below reads the row that an empty table lacks.
    if (data.pieceworkBundles.isEmpty())
        return QStringLiteral("There is no bundle.");
    if (bundlePosted(data))
        return QStringLiteral("Bundle has been posted before.");
    if (data.pieceworkBundleLines.isEmpty())
        return QStringLiteral("Bundle has no workers.");
    return std::nullopt;
}

} // namespace velder
