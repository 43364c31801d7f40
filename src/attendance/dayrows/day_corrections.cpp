// The corrections of a register day row.
#include "attendance/dayrows/day_corrections.h"

#include "attendance/clock_settings.h"
#include "attendance/shift_patterns.h"

#include <algorithm>
#include <cstdlib>

namespace velder {

namespace {

// Decides how the times of one register day are corrected, working on a DayTimes in memory without
// touching a table. Each correction first tests whether it applies, by the shift, the first In and
// the shift's times, and leaves the day alone if not. Moving the times right turns every In into
// an Out, so the rules that do it shift first and fill `In0` afterwards. The caller reads the day
// before and writes it back after.
constexpr int NightShift = 3;
constexpr int MillisecondsPerMinute = 60 * 1000;
constexpr int MinutesPerDay = 24 * 60;

bool isSet(const QTime &time)
{
    return time.isValid();
}

int minutesApart(const QTime &one, const QTime &other)
{
    // The shorter way round the clock: 23:50 and 00:10 lie 1420 minutes apart within a day, but
    // min(1420, 20) gives 20.
    const int apart = std::abs(one.msecsTo(other)) / MillisecondsPerMinute;
    return std::min(apart, MinutesPerDay - apart);
}

// A day's first time nearer the shift's starting time than its closing time
// is the evening's clock-in, not the morning's clock-out of the night before.
bool startsTheShift(const QTime &time, const ShiftTimes &times)
{
    return times.starting.isValid() && times.closing.isValid() &&
           minutesApart(time, times.starting) < minutesApart(time, times.closing);
}

} // namespace

ShiftTimes shiftTimes(const ClockSettings &settings, int shift)
{
    const ShiftPattern &pattern = shiftPattern(shift);
    return {settings.time(pattern.startingTime), settings.time(pattern.closingTime)};
}

int allowanceMinutes(const ClockSettings &settings)
{
    return settings.text(QStringLiteral("ALLOWINCE")).trimmed().toInt();
}

bool nextDayClockOut(const ClockSettings &settings)
{
    return settings.item(QStringLiteral("NEXTDAY")) == 1;
}

bool correctNotClockedIn(DayTimes &day, int shift, const ShiftTimes &times, int allowance)
{
    if (shift < 1 || shift > NightShift || !isSet(day.in(0)))
        return false;
    // With closing time 17:00 and an allowance of 30 the limit is 16:30: a first punch at 16:45 is
    // moved to `Out0`, one at 16:20 stays.
    if (day.in(0) < times.closing.addSecs(-60 * allowance))
        return false;
    day.shiftRight();
    day.in(0) = times.starting;
    return true;
}

bool applyStartingTime(DayTimes &day, const ShiftTimes &times)
{
    if (!isSet(day.in(0)) || day.in(0) >= times.starting)
        return false;
    day.in(0) = times.starting;
    return true;
}

bool fillIncompletePair(DayTimes &day, int shift, const ShiftTimes &times, bool nextDay)
{
    bool changed = false;
    if (isSet(day.out(0)) && !isSet(day.in(0))) {
        day.in(0) = times.starting;
        changed = true;
    }
    // A night shift that ends the next day still got its lone `Out0` paired above, but its open
    // pair is left for applyNextDayClockOut.
    if (!isSet(day.in(0)) || (shift == NightShift && nextDay))
        return changed;
    const int open = day.firstOpenPair();
    if (open < 0)
        return changed;
    day.out(open) = times.closing;
    return true;
}

bool applyNextDayClockOut(DayTimes &day, int shift, const ShiftTimes &times, bool nextDay)
{
    // The start marker in `In0` shows that the morning was already paired, so a second run does
    // not shift the day again.
    if (!nextDay || shift != NightShift || !isSet(day.in(0)) || day.in(0) == StartMarker)
        return false;
    const bool startsWithMorning = !startsTheShift(day.in(0), times);
    if (startsWithMorning) {
        day.shiftRight();
        day.in(0) = StartMarker;
    }
    // After a shift, pair 0 is the finished morning. With a shift from 18:00 to 06:00, In0 05:58
    // and Out0 18:03 become marker-05:58 and an open 18:03, which gets the end marker. The test
    // `pair >= from` also ends the loop on -1.
    const int from = startsWithMorning ? 1 : 0;
    for (int pair = day.firstOpenPair(from); pair >= from; pair = day.firstOpenPair(pair + 1))
        day.out(pair) = EndMarker;
    return true;
}

QString clockForDay(DayTimes &day, const ShiftTimes &times)
{
    if (isSet(day.in(0)))
        return QStringLiteral("Already clocked in!");
    if (isSet(day.out(0)))
        return QStringLiteral("Already clocked out!");
    day.in(0) = times.starting;
    day.out(0) = times.closing;
    return {};
}

bool removeEqualNeighbours(DayTimes &day)
{
    // Compared with a copy, so of three equal times only the first stays; in the changing day the
    // third would meet an emptied neighbour and survive.
    const DayTimes before = day;
    for (int pair = 1; pair < DayTimes::Pairs; ++pair) {
        if (isSet(before.in(pair)) && before.in(pair) == before.in(pair - 1))
            day.in(pair) = QTime();
        if (isSet(before.out(pair)) && before.out(pair) == before.out(pair - 1))
            day.out(pair) = QTime();
    }
    return !(day == before);
}

} // namespace velder
