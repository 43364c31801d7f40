// The corrections of a register day row, on its twenty times alone.
#include "attendance/dayrows/day_corrections.h"

#include <gtest/gtest.h>

#include <functional>

namespace velder {
namespace {

QTime hm(int hour, int minute)
{
    return QTime(hour, minute);
}

// A day from its times in the order In0, Out0, In1, ..; a null QTime is empty.
DayTimes day(std::initializer_list<QTime> times)
{
    DayTimes result;
    int position = 0;
    for (const QTime &time : times) {
        (position % 2 == 0 ? result.in(position / 2) : result.out(position / 2)) = time;
        ++position;
    }
    return result;
}

const ShiftTimes DayShift{hm(8, 0), hm(17, 0)};
const ShiftTimes NightShift{hm(22, 0), hm(6, 0)};

struct Case {
    const char *name;
    std::function<bool(DayTimes &)> correct;
    DayTimes before;
    DayTimes after;
};

class DayCorrectionTest : public testing::TestWithParam<Case> {};

TEST_P(DayCorrectionTest, GivesTheExpectedTimes)
{
    DayTimes times = GetParam().before;
    const bool changed = GetParam().correct(times);
    EXPECT_EQ(times, GetParam().after);
    EXPECT_EQ(changed, !(GetParam().before == GetParam().after));
}

auto notClockedIn(int shift)
{
    return [shift](DayTimes &d) { return correctNotClockedIn(d, shift, DayShift, 30); };
}
auto startingTime()
{
    return [](DayTimes &d) { return applyStartingTime(d, DayShift); };
}
auto incomplete(int shift, bool nextDay)
{
    return
        [shift, nextDay](DayTimes &d) { return fillIncompletePair(d, shift, DayShift, nextDay); };
}
auto nextDayOut(int shift, bool nextDay)
{
    return [shift, nextDay](DayTimes &d) {
        return applyNextDayClockOut(d, shift, NightShift, nextDay);
    };
}
auto equalNeighbours()
{
    return [](DayTimes &d) { return removeEqualNeighbours(d); };
}

const QTime None;

INSTANTIATE_TEST_SUITE_P(
    Days, DayCorrectionTest,
    testing::Values(
        Case{"LonePunchInAllowanceWasAClockOut", notClockedIn(1), day({hm(16, 35)}),
             day({hm(8, 0), hm(16, 35)})},
        Case{"PunchBeforeAllowanceIsLeft", notClockedIn(1), day({hm(16, 25)}), day({hm(16, 25)})},
        Case{"ShiftZeroNeverTouched", notClockedIn(0), day({hm(16, 35)}), day({hm(16, 35)})},
        Case{"EarlyStartTakesStartingTime", startingTime(), day({hm(7, 52), hm(17, 0)}),
             day({hm(8, 0), hm(17, 0)})},
        Case{"LateStartStays", startingTime(), day({hm(8, 3)}), day({hm(8, 3)})},
        Case{"EmptyStartStaysEmpty", startingTime(), day({None, hm(12, 0)}),
             day({None, hm(12, 0)})},
        Case{"OpenSecondPairClosed", incomplete(1, false), day({hm(8, 0), hm(12, 0), hm(13, 0)}),
             day({hm(8, 0), hm(12, 0), hm(13, 0), hm(17, 0)})},
        Case{"OnlyFirstOpenPairClosed", incomplete(1, false),
             day({hm(8, 0), hm(12, 0), hm(13, 0), None, hm(14, 0)}),
             day({hm(8, 0), hm(12, 0), hm(13, 0), hm(17, 0), hm(14, 0)})},
        Case{"LoneOutGetsStartingTime", incomplete(1, false), day({None, hm(12, 0)}),
             day({hm(8, 0), hm(12, 0)})},
        Case{"NightShiftNextDayClosesNoPair", incomplete(3, true),
             day({hm(8, 0), hm(12, 0), hm(13, 0)}), day({hm(8, 0), hm(12, 0), hm(13, 0)})},
        Case{"NightShiftNextDay", nextDayOut(3, true), day({hm(6, 2), hm(21, 58)}),
             day({StartMarker, hm(6, 2), hm(21, 58), EndMarker})},
        Case{"NightShiftNextDayTwice", nextDayOut(3, true),
             day({StartMarker, hm(6, 2), hm(21, 58), EndMarker}),
             day({StartMarker, hm(6, 2), hm(21, 58), EndMarker})},
        // The first night of a run: its row holds the evening's clock-in
        // alone, and the next row the morning's clock-out alone.
        Case{"FirstNightsEveningClosedAtMidnight", nextDayOut(3, true), day({hm(22, 0)}),
             day({hm(22, 0), EndMarker})},
        Case{"LastNightsMorningOpenedAtMidnight", nextDayOut(3, true), day({hm(6, 0)}),
             day({StartMarker, hm(6, 0)})},
        Case{"NextDayNoChangesNothing", nextDayOut(3, false), day({hm(6, 2), hm(21, 58)}),
             day({hm(6, 2), hm(21, 58)})},
        Case{"NextDayOnShiftTwoChangesNothing", nextDayOut(2, true), day({hm(6, 2), hm(21, 58)}),
             day({hm(6, 2), hm(21, 58)})},
        Case{"EqualInEmptiedNothingMoves", equalNeighbours(),
             day({hm(8, 0), hm(12, 0), hm(8, 0), hm(17, 0)}),
             day({hm(8, 0), hm(12, 0), None, hm(17, 0)})},
        Case{"MidnightIsATime", equalNeighbours(), day({QTime(0, 0), None, hm(6, 0)}),
             day({QTime(0, 0), None, hm(6, 0)})}),
    [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST(DayTimesTest, MarkersAreTheFractionsOfADay)
{
    EXPECT_EQ(StartMarker, QTime(0, 0, 34, 560));
    EXPECT_EQ(EndMarker, QTime(23, 59, 25, 440));
}

TEST(DayTimesTest, ShiftRightLosesTheLastOut)
{
    DayTimes full;
    for (int pair = 0; pair < DayTimes::Pairs; ++pair) {
        full.in(pair) = hm(pair, 0);
        full.out(pair) = hm(pair, 30);
    }
    DayTimes shifted = full;
    shifted.shiftRight();
    EXPECT_FALSE(shifted.in(0).isValid());
    EXPECT_EQ(shifted.out(0), full.in(0));
    EXPECT_EQ(shifted.out(9), full.in(9));
}

TEST(ClockForDayTest, FillsOnlyAnEmptyDay)
{
    DayTimes clockedIn = day({hm(8, 0)});
    EXPECT_EQ(clockForDay(clockedIn, DayShift), "Already clocked in!");
    DayTimes clockedOut = day({None, hm(17, 0)});
    EXPECT_EQ(clockForDay(clockedOut, DayShift), "Already clocked out!");
    EXPECT_EQ(clockedOut, day({None, hm(17, 0)}));
    DayTimes empty;
    EXPECT_EQ(clockForDay(empty, ShiftTimes{hm(6, 0), hm(14, 0)}), QString());
    EXPECT_EQ(empty, day({hm(6, 0), hm(14, 0)}));
}

} // namespace
} // namespace velder
