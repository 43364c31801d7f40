// The filter of the "Payment history" page: four ticks, each with its typed
// value, become one structured filter on the history view that the grid, the
// re-code, the exports and the period operations share.
#pragma once

#include "core/typed_whole_number.h"
#include "platform/db/table/filter.h"

#include <QString>
#include <optional>

namespace velder {

class Table;

// A tick's value as typed; nothing when the tick is off.
struct HistoryFilterTicks {
    std::optional<QString> period;   // "Periode"
    std::optional<QString> employee; // "Nommer"
    std::optional<QString> account;  // "Rekening"
    std::optional<QString> code;     // "Kode"
};

// The filter of the ticked values; raises "'<text>' is not a whole number"
// for a number tick that holds anything else.
Filter historyFilter(const HistoryFilterTicks &ticks);

// Sets the history view's filter, or switches it off when nothing is ticked;
// a value that is refused leaves the filter off before the error is raised.
void applyHistoryFilter(Table &history, const HistoryFilterTicks &ticks);

} // namespace velder
