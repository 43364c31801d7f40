// Removing double clockings from the punch table.
#include "attendance/punches/double_clockings.h"

#include "attendance/clock_text.h"
#include "attendance/shift_patterns.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/prompt.h"

#include <QHash>

#include <algorithm>

namespace velder {

namespace {

const QString OrderIndex = QStringLiteral("Tydorder");

QList<ClockedPunch> readPunches(Table &punches, const SystemFormats &formats,
                                QList<qint64> &numbers)
{
    const Field date = punches.field(QStringLiteral("Datum")),
                time = punches.field(QStringLiteral("Tyd")),
                clockNumber = punches.field(QStringLiteral("Magneetnr")),
                number = punches.field(QStringLiteral("Nr"));
    QList<ClockedPunch> list;
    for (punches.first(); !punches.eof(); punches.next()) {
        list.append(
            {datumtyd(date.asDate(), time.asTime(), formats, Qt::UTC), clockNumber.asString()});
        numbers.append(number.asInteger());
    }
    return list;
}

// The seconds from one punch to the next as the clock's own date and time
// count them, without the time zone's rules (asked of the system for every
// punch otherwise); 0 when either is no date and time.
qint64 clockSecondsBetween(const QDateTime &from, const QDateTime &to)
{
    if (!from.isValid() || !to.isValid())
        return 0;
    constexpr qint64 MillisecondsADay = 24 * 60 * 60 * 1000;
    return (from.date().daysTo(to.date()) * MillisecondsADay +
            (to.time().msecsSinceStartOfDay() - from.time().msecsSinceStartOfDay())) /
           1000;
}

} // namespace

QList<int> doubleClockings(const QList<ClockedPunch> &punches, int windowMinutes)
{
    QList<int> repeats;
    QHash<QString, QDateTime> lastKept;
    const qint64 window = qint64(windowMinutes) * 60;
    for (int position = 0; position < punches.size(); ++position) {
        const ClockedPunch &punch = punches[position];
        const auto kept = lastKept.constFind(punch.clockNumber);
        if (kept != lastKept.constEnd() && clockSecondsBetween(*kept, punch.at) < window)
            repeats.append(position);
        else
            lastKept.insert(punch.clockNumber, punch.at);
    }
    return repeats;
}

void removeDoubleClockings(Databases &databases, Table &punches, const ClockSettings &settings,
                           const SystemFormats &formats, Progress *progress)
{
    removeDoubleClockings(databases, punches,
                          int(settingNumber(settings, QStringLiteral("DOUBLE"), formats)), formats,
                          progress);
}

void removeDoubleClockings(Databases &databases, Table &punches, int window,
                           const SystemFormats &formats, Progress *progress)
{
    if (punches.indexName() != OrderIndex)
        punches.setIndexName(OrderIndex);
    // The punches are read in the transaction that deletes the repeats: the
    // walk reads ahead rather than under a lock of its own for every punch.
    Transaction transaction(databases);
    QList<qint64> numbers;
    const QList<int> repeats = doubleClockings(readPunches(punches, formats, numbers), window);
    if (progress)
        progress->setMaximum(int(numbers.size()));
    for (int position = 0; position < numbers.size(); ++position) {
        if (std::binary_search(repeats.begin(), repeats.end(), position) &&
            punches.locate({QStringLiteral("Nr")}, {numbers[position]}))
            punches.deleteRecord();
        if (progress)
            progress->step();
    }
    transaction.commit();
    punches.first();
}

} // namespace velder
