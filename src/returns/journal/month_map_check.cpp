// The three passes of the month map's repair.
#include "returns/journal/month_map_check.h"

#include "platform/db/connection/query.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"

#include <functional>

namespace velder {

namespace {

const QString StartField = QStringLiteral("StartPer");
const QString EndField = QStringLiteral("EndPer");

// An empty value counts as 0.
int periodIn(Table &monthMap, const QString &field)
{
    return int(monthMap.field(field).asInteger());
}

// Works on the row the cursor stands on and posts once, so clearing both ends of a month is a
// single change to the record.
void clearFields(Table &monthMap, const QStringList &fields)
{
    monthMap.edit();
    for (const QString &field : fields)
        monthMap.field(field).clear();
    monthMap.post();
}

// The visitor gets no row: it reads and edits the table's current record, and it must not move the
// cursor, because next() goes on from there.
void forEachMonth(Table &monthMap, const std::function<void()> &visit)
{
    for (monthMap.first(); !monthMap.eof(); monthMap.next())
        visit();
}

void clearMissingPeriods(Table &monthMap, const QList<int> &periods)
{
    forEachMonth(monthMap, [&] {
        // The null test comes first because an empty field reads as 0 and would be cleared again
        // for nothing. With periods 1 to 12, a month set to 11 and 15 loses only its 15 here;
        // pairEnds then removes the 11.
        for (const QString &field : {StartField, EndField})
            if (!monthMap.field(field).isNull() && !periods.contains(periodIn(monthMap, field)))
                clearFields(monthMap, {field});
    });
}

void pairEnds(Table &monthMap)
{
    forEachMonth(monthMap, [&] {
        if (monthMap.field(StartField).isNull() && !monthMap.field(EndField).isNull())
            clearFields(monthMap, {EndField});
        if (monthMap.field(EndField).isNull() && !monthMap.field(StartField).isNull())
            clearFields(monthMap, {StartField});
    });
}

// Empty months before the first mapped one are passed over; from the first
// mapped month on, each month must rise above the one before it.
void keepUnbrokenRun(Table &monthMap)
{
    // Lies below ordinary period numbers, so the first mapped month passes the comparison with its
    // predecessor.
    int previousEnd = -9999;
    bool mappedSeen = false;
    bool broken = false;
    forEachMonth(monthMap, [&] {
        const bool empty = monthMap.field(StartField).isNull();
        // After the first break every later month is emptied, even one that would fit by itself.
        if (broken) {
            if (!empty)
                clearFields(monthMap, {StartField, EndField});
            return;
        }
        if (empty && !mappedSeen)
            return;
        mappedSeen = true;
        // An empty month after a mapped one reads as 0 and 0, so it fails the test below once the
        // previous end is 0 or more, and that ends the run.
        const int start = periodIn(monthMap, StartField);
        const int end = periodIn(monthMap, EndField);
        // Months 1-4, 5-8, 8-12 break at the third, as 8 is not above 8. Months 1-4, 6-8 pass: a
        // skipped period is no break.
        if (end < start || start <= previousEnd) {
            broken = true;
            if (!empty)
                clearFields(monthMap, {StartField, EndField});
        }
        previousEnd = end;
    });
}

} // namespace

QList<int> periodNumbers(Databases &databases, const QString &payrollFolder)
{
    Query periods(databases);
    periods.setDatabaseFolder(payrollFolder);
    periods.setSql(QStringLiteral("SELECT Periodenr FROM {db}.PERIODES ORDER BY Periodenr"));
    periods.open();
    QList<int> numbers;
    for (periods.first(); !periods.eof(); periods.next())
        numbers.append(periods.value(QStringLiteral("Periodenr")).toInt());
    return numbers;
}

void checkMonthPeriods(Databases &databases, const QString &payrollFolder, Table &monthMap)
{
    const QList<int> periods = periodNumbers(databases, payrollFolder);
    Transaction transaction(databases);
    // The order matters: this pass can leave a month half set, pairEnds empties such months, and
    // keepUnbrokenRun tests only StartPer for emptiness and so relies on both ends agreeing.
    clearMissingPeriods(monthMap, periods);
    pairEnds(monthMap);
    keepUnbrokenRun(monthMap);
    transaction.commit();
}

} // namespace velder
