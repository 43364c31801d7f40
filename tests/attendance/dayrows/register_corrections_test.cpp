// The corrections of the register's day rows through their scopes.
#include "attendance/dayrows/attendance_resets.h"
#include "attendance/dayrows/day_corrections.h"
#include "attendance/dayrows/register_corrections.h"
#include "attendance/open_clock_support.h"
#include "platform/error.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// Runs the day-row corrections against an open clock and compares the punches left in the register
// with those expected for a scope, a shift group or an answer. A test writes its rows with setDay,
// queues the answer before calling the correction that asks for it, and reads the rows back as
// text with times. Both helpers go through dayRow and so move the register's current row.
class RegisterCorrectionsTest : public testing::Test {
protected:
    void SetUp() override
    {
        clock.prompt.queueAnswer(Answer::Yes);
        velder::resetAll(clock.data, clock.life.values.bd, clock.life.values.ed, nullptr);
    }

    // The day row of the worker on the day becomes current.
    Table &dayRow(int number, int day)
    {
        // The worker comes first: the locate names only the date, so it relies on the register
        // already being at his rows.
        clock.goTo(number);
        clock.data.attendanceRegister.locate({QStringLiteral("Date")}, {QDate(2024, 3, day)});
        return clock.data.attendanceRegister;
    }

    void setDay(int number, int day, int shift, std::initializer_list<QTime> times)
    {
        DayTimes values;
        int position = 0;
        // Even positions are ins and odd ones outs, so a third time of 13:00 becomes the second
        // pair's in. An invalid QTime() still takes its place: {QTime(), 17:00} sets only the
        // first out.
        for (const QTime &time : times) {
            (position % 2 == 0 ? values.in(position / 2) : values.out(position / 2)) = time;
            ++position;
        }
        Table &row = dayRow(number, day);
        row.edit();
        row.field("Shift").setInteger(shift);
        values.write(row);
        row.post();
    }

    // "In0-Out0 In1-Out1 .." of the pairs with a time, "--" for an empty one.
    QString times(int number, int day)
    {
        const DayTimes values = DayTimes::read(dayRow(number, day));
        QStringList pairs;
        // Midnight is a valid QTime and prints as 00:00; only an unset time gives "--". A lone in
        // of 08:00 therefore reads "08:00---", the first dash being the separator.
        const auto text = [](const QTime &time) {
            return time.isValid() ? time.toString("HH:mm") : "--";
        };
        for (int pair = 0; pair < DayTimes::Pairs; ++pair)
            if (values.in(pair).isValid() || values.out(pair).isValid())
                pairs.append(text(values.in(pair)) + "-" + text(values.out(pair)));
        return pairs.join(' ');
    }

    OpenClock clock;
};

TEST_F(RegisterCorrectionsTest, AllWorkersReachTheirShiftsOnly)
{
    setDay(1, 4, 1, {QTime(8, 0), QTime(12, 0), QTime(13, 0)});
    setDay(2, 4, 2, {QTime(7, 0)});
    setDay(5, 4, 0, {QTime(8, 0)});
    clock.life.settings.set("CLOSING2", QTime(15, 0));
    clock.prompt.queueAnswer(Answer::Yes);
    fillIncompletePairs(clock.data, clock.life.settings, CorrectionScope::AllWorkers,
                        ShiftGroup::Shifts123);
    // Only the last two texts count, as the list may also hold those shown during SetUp.
    EXPECT_EQ(clock.prompt.texts().mid(clock.prompt.texts().size() - 2),
              QStringList({"Fill incomplete punches!", "Done!"}));
    EXPECT_EQ(times(1, 4), "08:00-12:00 13:00-17:00");
    EXPECT_EQ(times(2, 4), "07:00-15:00");
    EXPECT_EQ(times(5, 4), "08:00---");

    clock.prompt.queueAnswer(Answer::No);
    fillIncompletePairs(clock.data, clock.life.settings, CorrectionScope::AllWorkers,
                        ShiftGroup::Shift0);
    EXPECT_EQ(times(5, 4), "08:00---");
}

TEST_F(RegisterCorrectionsTest, MidnightIsKeptApartFromEmpty)
{
    // The pairs are 00:00-06:00 and 06:00-06:00. Only the second out goes: the second in stays
    // although it equals the out before it.
    setDay(1, 4, 1, {QTime(0, 0), QTime(6, 0), QTime(6, 0), QTime(6, 0)});
    clock.prompt.queueAnswer(Answer::Yes);
    removeEqualNeighbours(clock.data);
    EXPECT_EQ(times(1, 4), "00:00-06:00 06:00---");
    EXPECT_EQ(clock.prompt.texts().last(), "Remove double clockings?");
}

TEST_F(RegisterCorrectionsTest, ClockWorkerForTheDay)
{
    clock.life.settings.set("STARTING2", QTime(6, 0));
    clock.life.settings.set("CLOSING2", QTime(14, 0));
    const struct {
        std::initializer_list<QTime> before;
        const char *message;
        const char *after;
    } cases[] = {{{QTime(8, 0)}, "Already clocked in!", "08:00---"},
                 {{QTime(), QTime(17, 0)}, "Already clocked out!", "---17:00"},
                 {{}, "Done!", "06:00-14:00"}};
    for (const auto &c : cases) {
        // The same row is rewritten for each case, so the last one's empty list must clear the
        // 17:00 left by the case before. It also leaves that row current for clockWorkerForDay,
        // which is passed neither worker nor day.
        setDay(2, 5, 2, c.before);
        clock.prompt.queueAnswer(Answer::Yes);
        clockWorkerForDay(clock.data, clock.life.settings);
        EXPECT_EQ(clock.prompt.texts().last(), c.message);
        EXPECT_EQ(times(2, 5), c.after);
    }
}

TEST_F(RegisterCorrectionsTest, AFailureLeavesEveryDayRowAsItWas)
{
    setDay(1, 4, 1, {QTime(7, 30)});
    setDay(2, 4, 1, {QTime(7, 40)});
    int posts = 0;
    // Set after the two setDay calls so that their posts are not counted. It throws once the
    // second row is posted, when the first is already changed, so both have to be put back.
    clock.data.attendanceRegister.setAfterPost([&posts](Table &) {
        if (++posts == 2)
            throw Error(QStringLiteral("The disk is full."));
    });
    clock.prompt.queueAnswer(Answer::Yes);
    EXPECT_THROW(applyStartingTimes(clock.data, clock.life.settings, CorrectionScope::AllWorkers),
                 Error);
    clock.data.attendanceRegister.setAfterPost({});
    EXPECT_EQ(posts, 2);
    EXPECT_EQ(times(1, 4), "07:30---");
    EXPECT_EQ(times(2, 4), "07:40---");
}

} // namespace
} // namespace velder
