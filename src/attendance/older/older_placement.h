// Placing punches on the older window's day rows ("register2"), whose ten
// time pairs hold full dates and times, so that a pair may run past midnight.
#pragma once

#include "attendance/summaries/deemed_shifts.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace velder {

inline constexpr int OlderTimePairs = 10;

// One day row of an employee: its date and `In0`..`In9`, `Out0`..`Out9`
// (an invalid value is an empty field).
struct OlderDay {
    qint64 rowNumber = 0; // `Nr`
    QDate date;
    std::array<QDateTime, OlderTimePairs> in;
    std::array<QDateTime, OlderTimePairs> out;
    bool changed = false;
};

// "Reset and Process" places by the full rule, "Process sel. Data" by the
// from-date rule; they differ in which field an IN fills and in how an OUT
// closes the day before.
enum class OlderPlacementRule { Full, FromDate };

// Places a punch of status "IN" or "OUT" (another status places no time) on
// the employee's first day row of its date.  An OUT that comes before any IN
// of its day closes the previous row's pair first.  Returns the position of
// the row of its date; nothing when he has none (the punch is left out).
std::optional<int> placeOlderPunch(QList<OlderDay> &days, const QDateTime &at,
                                   const QString &status, OlderPlacementRule rule);

// The pairs that have both times, the Out not before the In, each with its
// hours past the midnight after its In (deemed_shifts.h); not rounded.
QList<ClockedShift> olderShifts(const std::array<QDateTime, OlderTimePairs> &in,
                                const std::array<QDateTime, OlderTimePairs> &out);
// The hours of those pairs.
double olderDayHours(const std::array<QDateTime, OlderTimePairs> &in,
                     const std::array<QDateTime, OlderTimePairs> &out);

} // namespace velder
