// The corrections of a register day row: each is a rule on the day's twenty
// times, its shift and the clock settings, and says whether it changed them.
#pragma once

#include "attendance/dayrows/day_times.h"

#include <QString>

namespace velder {

class ClockSettings;

// What the corrections read of a shift pattern and the settings.
struct ShiftTimes {
    QTime starting;
    QTime closing;
};
ShiftTimes shiftTimes(const ClockSettings &settings, int shift);
int allowanceMinutes(const ClockSettings &settings); // ALLOWINCE
bool nextDayClockOut(const ClockSettings &settings); // NEXTDAY is "Yes"

// Not clocked in, shifts 1-3: a first punch at or after the closing time less
// the allowance was a clock-out; the times move right and `In0` takes the
// starting time.
bool correctNotClockedIn(DayTimes &day, int shift, const ShiftTimes &times, int allowance);
// An `In0` earlier than the starting time becomes the starting time.
bool applyStartingTime(DayTimes &day, const ShiftTimes &times);
// A lone `Out0` gets the starting time as its In; then the first open pair is
// closed at the closing time (none for shift 3 while it ends the next day).
bool fillIncompletePair(DayTimes &day, int shift, const ShiftTimes &times, bool nextDay);
// Shift 3 ending the next day: the morning clock-out is paired with the start
// marker and every open evening clock-in closed with the end marker.  A day
// whose first time lies nearer the shift's starting than its closing time
// holds no morning: the first night's evening.
bool applyNextDayClockOut(DayTimes &day, int shift, const ShiftTimes &times, bool nextDay);
// An empty day gets the shift's starting and closing times; otherwise the
// message why not.
QString clockForDay(DayTimes &day, const ShiftTimes &times);
// A time equal to the same side's time of the pair before is emptied.
bool removeEqualNeighbours(DayTimes &day);

} // namespace velder
