// Filling every line of the current bundle at once: a total quantity shared
// equally, or the same hours worked.
#pragma once

#include <QString>
#include <optional>

namespace velder {

class DataModule;

// Each line's `Qty` becomes the typed total over the number of lines; or,
// changing nothing, why the text is refused.
std::optional<QString> shareTotalQty(DataModule &data, const QString &typed);

// Each line's `HrsWorked` becomes the typed hours.
std::optional<QString> enterHoursWorked(DataModule &data, const QString &typed);

} // namespace velder
