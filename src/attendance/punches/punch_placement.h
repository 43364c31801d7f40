// Where a punch goes on its day row: the three placement rules of the punch
// processing, and the pass that clears a time repeating its neighbour.
#pragma once

#include "attendance/dayrows/day_times.h"

#include <QString>

namespace velder {

enum class PlacementRule {
    // "IN" to the first pair with both times empty, "OUT" to the first empty Out.
    ByStatus,
    // Times added to a day that may hold some: "IN" to the first empty In,
    // "OUT" to the first empty Out.
    ByStatusAddedDays,
    // The status is ignored: In0, Out0, In1, Out1 ... in turn.
    Chronological,
};

struct Placement {
    enum Outcome {
        Placed,
        NoTime, // a status that places no time ("BO5", "BI6", "OI7", "OO8", empty), or no time at
                // all
        NoFreeField, // every field the rule may use is taken
    };
    Outcome outcome;
    DayTimes times; // the day's times with the punch placed
};

Placement placePunch(const DayTimes &times, PlacementRule rule, const QString &status,
                     const QTime &time);

// A set In (Out) time equal to the set In (Out) of the pair before it is
// cleared; each comparison takes the times as they were.  Empty times never
// count as equal, so a punch at 00:00:00 stays.
DayTimes withoutRepeatedTimes(const DayTimes &times);

} // namespace velder
