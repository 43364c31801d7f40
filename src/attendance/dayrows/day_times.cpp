// The twenty times of a day row.
#include "attendance/dayrows/day_times.h"

#include "platform/db/table/table.h"

#include <algorithm>

namespace velder {

namespace {

// Moves a day's times between the row's fields and one array in which In and Out alternate, so
// that a position alone gives both the field name and the side.
const QString &fieldName(int position)
{
    static const std::array<QString, DayTimes::Count> names = [] {
        std::array<QString, DayTimes::Count> made;
        // Even positions are Ins and odd ones Outs: position 5 gives "Out2".
        for (int at = 0; at < DayTimes::Count; ++at)
            made[at] = QStringLiteral("%1%2")
                           .arg(at % 2 == 0 ? QStringLiteral("In") : QStringLiteral("Out"))
                           .arg(at / 2);
        return made;
    }();
    return names[position];
}

} // namespace

DayTimes DayTimes::read(Table &dayRow)
{
    DayTimes times;
    for (int position = 0; position < Count; ++position) {
        const Field field = dayRow.field(fieldName(position));
        // A null field leaves the default null QTime in place, so an empty time is not taken for
        // midnight.
        if (!field.isNull())
            times.times_[position] = field.asTime();
    }
    return times;
}

void DayTimes::write(Table &dayRow) const
{
    for (int position = 0; position < Count; ++position)
        dayRow.field(fieldName(position)).setTime(times_[position]);
}

void DayTimes::shiftRight()
{
    // shift_right does not empty the place it vacates, so `In0` has to be cleared separately.
    std::shift_right(times_.begin(), times_.end(), 1);
    times_[0] = QTime();
}

int DayTimes::firstOpenPair(int from) const
{
    for (int pair = from; pair < Pairs; ++pair)
        if (in(pair).isValid() && !out(pair).isValid())
            return pair;
    return -1;
}

} // namespace velder
