#include "returns/journal/history_filter.h"

#include "platform/db/table.h"
#include "platform/error.h"

namespace velder {

int typedWholeNumber(const QString &text)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (!ok)
        throw Error(QStringLiteral("'%1' is not a whole number").arg(text));
    return number;
}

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
        history.setFiltered(false);
        throw;
    }
    history.setFilter(filter);
    history.setFiltered(!filter.isEmpty());
}

} // namespace velder
