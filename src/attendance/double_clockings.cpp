// Removing double clockings from the punch table.
#include "attendance/double_clockings.h"

#include "attendance/clock_text.h"
#include "attendance/shift_patterns.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/prompt/prompt.h"

#include <QHash>

#include <algorithm>

namespace velder {

namespace {

const QString OrderIndex = QStringLiteral("Tydorder");

// Fills `numbers` alongside the returned list: the entry at a position is the record number of the
// punch at the same position. RemoveDoubleClockings() relies on this to get from a position back
// to its record.
QList<ClockedPunch> readPunches(Table &punches, const SystemFormats &formats, QList<qint64> &numbers)
{
    QList<ClockedPunch> list;
    for (punches.first(); !punches.eof(); punches.next()) {
        list.append({Datumtyd(punches.field(QStringLiteral("Datum")).asDate(),
                              punches.field(QStringLiteral("Tyd")).asTime(), formats),
                     punches.field(QStringLiteral("Magneetnr")).asString()});
        numbers.append(punches.field(QStringLiteral("Nr")).asInteger());
    }
    return list;
}

} // namespace

// Returns the positions of the repeats in ascending order. The punches must come in order of time,
// since an earlier punch after a later one gives a negative distance and would count as a repeat.
QList<int> doubleClockings(const QList<ClockedPunch> &punches, int windowMinutes)
{
    QList<int> repeats;
    QHash<QString, QDateTime> lastKept;
    const qint64 window = qint64(windowMinutes) * 60;
    for (int position = 0; position < punches.size(); ++position) {
        const ClockedPunch &punch = punches[position];
        const auto kept = lastKept.constFind(punch.clockNumber);
        // The distance is measured from the last punch kept, not from the last one seen. With a
        // window of 5 minutes, 08:00, 08:04 and 08:06 lose only 08:04, as 08:06 is 360 seconds
        // after 08:00. A punch exactly 300 seconds later is kept, and a window of 0 removes
        // nothing.
        if (kept != lastKept.constEnd() && kept->secsTo(punch.at) < window)
            repeats.append(position);
        else
            lastKept.insert(punch.clockNumber, punch.at);
    }
    return repeats;
}

void RemoveDoubleClockings(Databases &databases, Table &punches, const ClockSettings &settings,
                           const SystemFormats &formats, Progress *progress)
{
    RemoveDoubleClockings(databases, punches, int(settingNumber(settings, QStringLiteral("DOUBLE"), formats)),
                          formats, progress);
}

void RemoveDoubleClockings(Databases &databases, Table &punches, int window, const SystemFormats &formats,
                           Progress *progress)
{
    // The index has to be set before the punches are read, as it gives them the order
    // doubleClockings() needs. It stays set afterwards.
    if (punches.indexName() != OrderIndex)
        punches.setIndexName(OrderIndex);
    QList<qint64> numbers;
    const QList<int> repeats = doubleClockings(readPunches(punches, formats, numbers), window);
    if (progress)
        progress->setMaximum(int(numbers.size()));
    Transaction transaction(databases);
    for (int position = 0; position < numbers.size(); ++position) {
        // The binary search relies on the repeats being in ascending order. The record is found by
        // its number because positions in the table shift with each deletion; a record no longer
        // there is skipped.
        if (std::binary_search(repeats.begin(), repeats.end(), position)
            && punches.locate({QStringLiteral("Nr")}, {numbers[position]}))
            punches.deleteRecord();
        if (progress)
            progress->step();
    }
    transaction.commit();
    punches.first();
}

} // namespace velder
