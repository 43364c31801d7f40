// Seeding and dating the day table.
#include "capture/registerweeks/speed_entry_days.h"

#include "capture/speedentry/speed_entry_walk.h"
#include "data/day_table_rows.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"

namespace velder {

void prepareDayTable(Databases &databases, Table &days, const QDate &periodBegin)
{
    Transaction transaction(databases);
    if (days.isEmpty())
        appendStandardDayRows(days);
    QDate date = firstRegisterDay(periodBegin);
    walkRows(databases, days, nullptr, [&date](Table &day) {
        redateDayRow(day, date);
        date = date.addDays(1);
    });
    transaction.commit();
}

} // namespace velder
