// Adding a pay period row to the data module's periods view in a test.
#pragma once

#include "platform/db/table/table.h"

#include <QDate>

namespace velder {

// Appends period `number` from `start` to `end`; the view's rule makes it
// open ("NEE") unless `posted` says otherwise.
inline void appendPeriod(Table &periods, int number, const QDate &start, const QDate &end,
                         const QString &posted = {})
{
    periods.append();
    periods.field("Periodenr").setInteger(number);
    periods.field("Begindatum").setDate(start);
    periods.field("Einddatum").setDate(end);
    if (!posted.isEmpty())
        periods.field("Opdateer").setString(posted);
    periods.post();
}

// The company record's current period `Periode`.
inline void setCurrentPeriod(Table &company, int number)
{
    company.first();
    company.edit();
    company.field("Periode").setInteger(number);
    company.post();
}

} // namespace velder
