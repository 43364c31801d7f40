// Placing punches on the older window's day rows.
#include "attendance/older/older_placement.h"

namespace velder {

namespace {

const QString In = QStringLiteral("IN");
const QString Out = QStringLiteral("OUT");

using Times = std::array<QDateTime, OlderTimePairs>;

std::optional<int> firstEmpty(const Times &times)
{
    for (int pair = 0; pair < OlderTimePairs; ++pair)
        if (!times[pair].isValid())
            return pair;
    return std::nullopt;
}

std::optional<int> firstPair(const OlderDay &day, bool inSet, bool outSet)
{
    for (int pair = 0; pair < OlderTimePairs; ++pair)
        if (day.in[pair].isValid() == inSet && day.out[pair].isValid() == outSet)
            return pair;
    return std::nullopt;
}

void setTime(OlderDay &day, Times &times, std::optional<int> pair, const QDateTime &at)
{
    if (!pair)
        return;
    times[*pair] = at;
    day.changed = true;
}

// An OUT before any IN of its day closes the previous row's pair: by the full
// rule only an open pair, by the from-date rule the first empty OUT, and then
// the punch counts as handled even when there was none.
bool closedPreviousDay(OlderDay &previous, const QDateTime &at, OlderPlacementRule rule)
{
    const std::optional<int> pair = rule == OlderPlacementRule::Full
                                        ? firstPair(previous, true, false)
                                        : firstEmpty(previous.out);
    setTime(previous, previous.out, pair, at);
    return rule == OlderPlacementRule::FromDate || pair.has_value();
}

} // namespace

std::optional<int> placeOlderPunch(QList<OlderDay> &days, const QDateTime &at,
                                   const QString &status, OlderPlacementRule rule)
{
    int row = 0;
    while (row < days.size() && days[row].date != at.date())
        ++row;
    if (row == days.size())
        return std::nullopt;
    OlderDay &day = days[row];
    if (status == In) {
        setTime(day, day.in,
                rule == OlderPlacementRule::Full ? firstPair(day, false, false)
                                                 : firstEmpty(day.in),
                at);
    } else if (status == Out) {
        const bool handled =
            !day.in[0].isValid() && row > 0 && closedPreviousDay(days[row - 1], at, rule);
        if (!handled)
            setTime(day, day.out, firstEmpty(day.out), at);
    }
    return row;
}

QList<ClockedShift> olderShifts(const Times &in, const Times &out)
{
    constexpr double MillisecondsPerHour = 3600.0 * 1000.0;
    QList<ClockedShift> shifts;
    // A pair whose Out comes before its In (an IN placed in front of an
    // earlier OUT) is no time worked.
    for (int pair = 0; pair < OlderTimePairs; ++pair) {
        if (!in[pair].isValid() || !out[pair].isValid() || in[pair] > out[pair])
            continue;
        const QDateTime midnight(in[pair].date().addDays(1), QTime(0, 0));
        shifts.append(
            {in[pair].msecsTo(out[pair]) / MillisecondsPerHour,
             midnight < out[pair] ? midnight.msecsTo(out[pair]) / MillisecondsPerHour : 0});
    }
    return shifts;
}

double olderDayHours(const Times &in, const Times &out)
{
    double hours = 0;
    for (const ClockedShift &shift : olderShifts(in, out))
        hours += shift.hours;
    return hours;
}

} // namespace velder
