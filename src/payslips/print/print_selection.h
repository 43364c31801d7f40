// The print selection every payslip and pay-sheet print of the current period
// applies to the pay sheet `paySheet`: the paid rows inside the company
// record's work-team (`BWspan`..`EWspan`, compared by character code) and
// number (`BKlok`..`EKlok`) ranges, both ends included, and inside the option
// row's pay-group range when one is used.  A structured filter: the bounds
// are values, never text of a query.
#pragma once

#include "platform/db/table/filter.h"

#include <QString>
#include <functional>

namespace velder {

class DataModule;
struct PrintOptions;

struct PrintRanges {
    QString firstTeam;
    QString lastTeam;
    int firstEmployee = 0;
    int lastEmployee = 0;
};

// The company record's print ranges.
PrintRanges printRanges(DataModule &data);

Filter printSelection(const PrintRanges &ranges, const PrintOptions &options);
// The rows inside the work-team and number ranges, paid or not.
Filter rangeSelection(const PrintRanges &ranges);

// Runs `print` with `paySheet` (in number order) narrowed to the selection and
// on its first row; the filter is removed afterwards, also when `print`
// fails, and the pay sheet is left on its first row.
void withPrintSelection(DataModule &data, const PrintOptions &options,
                        const std::function<void()> &print);
// The same with a selection of the caller's own.
void withPaySheetSelection(DataModule &data, const Filter &selection,
                           const std::function<void()> &print);

} // namespace velder
