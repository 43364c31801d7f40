/*
 * Turns the ticked values into one filter, joined by "and", and sets it on the history table,
 * converting all values before the new filter is set.
 */
#include "returns/history/history_filter.h"

#include "platform/db/table/table.h"
#include "platform/error.h"

namespace velder {

Filter historyFilter(const HistoryFilterTicks &ticks)
{
    Filter filter;
    const auto number = [&filter](const char *field, const std::optional<QString> &text) {
        if (text)
            filter.andWhere(QLatin1String(field), Filter::Equal, typedWholeNumber(*text));
    };
    number("Periode", ticks.period);
    number("Klok", ticks.employee);
    number("Rekening", ticks.account);
    if (ticks.code)
        filter.andWhere(QStringLiteral("Kode"), Filter::Equal, ticks.code->trimmed());
    return filter;
}

void applyHistoryFilter(Table &history, const HistoryFilterTicks &ticks)
{
    Filter filter;
    try {
        filter = historyFilter(ticks);
    } catch (const Error &) {
        // Otherwise the previous filter would stay on and show rows that no longer match the
        // ticks.
        history.setFiltered(false);
        throw;
    }
    history.setFilter(filter);
    history.setFiltered(!filter.isEmpty());
}

} // namespace velder
