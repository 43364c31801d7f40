// The ticks of the payment history page's filter with their typed values,
// for the tests of what works on the rows the page shows.
#pragma once

#include "returns/history/history_filter.h"

namespace velder {

inline HistoryFilterTicks ticks(std::optional<QString> period = {},
                                std::optional<QString> employee = {},
                                std::optional<QString> account = {},
                                std::optional<QString> code = {})
{
    HistoryFilterTicks ticks;
    ticks.period = std::move(period);
    ticks.employee = std::move(employee);
    ticks.account = std::move(account);
    ticks.code = std::move(code);
    return ticks;
}

} // namespace velder
