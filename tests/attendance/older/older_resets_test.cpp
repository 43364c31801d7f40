// The older window's resets, its removal of double clockings and the status by
// window.
#include "attendance/older/older_clock_support.h"
#include "attendance/older/older_punches.h"
#include "attendance/older/older_resets.h"
#include "platform/error.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

class OlderResets : public testing::Test {
protected:
    // "DOW|Dagno|NHrs|Holiday" of the employee's row of `day` in March.
    QString dayLabels(int number, int day)
    {
        // The register shows only the selected employee's rows, so this has to come before
        // locate().
        older.clock.goTo(number);
        Table &rows = older.olderRegister;
        // A text of its own keeps a missing day apart from a row whose fields are empty.
        if (!rows.locate({QStringLiteral("Date")}, {March(day)}))
            return QStringLiteral("no row");
        return QStringList{rows.field("DOW").asString(), rows.field("Dagno").asString(),
                           rows.field("NHrs").asString(), rows.field("Holiday").asString()}
            .join('|');
    }

    // The punches' "dd HH:mm Status".
    QStringList statuses()
    {
        // Only time and status are joined, in the view's order, so a test can address a punch by
        // its position when all punches fall on one day.
        QStringList list;
        Table &punches = older.clock.life.clockDetailsView;
        for (punches.first(); !punches.eof(); punches.next())
            list.append(punches.field("Tyd").asTime().toString("HH:mm") + ' ' +
                        punches.field("Status").asString());
        return list;
    }

    OlderClockFixture older;
};

TEST_F(OlderResets, ResetCurrentWorkerRebuildsHisDaysFromThePeriodDays)
{
    Table &days = older.clock.data.paySheetHours;
    ASSERT_TRUE(days.locate({QStringLiteral("Date")}, {March(6)}));
    days.edit();
    // The holiday is set on the period's day and not on the employee's row, so it can reach
    // dayLabels(2, 6) only through the rebuild.
    days.field("Holiday").setBool(true);
    days.post();
    // Employee 1 gets his 31 rows first; the 2 * 31 at the end then shows that resetting employee
    // 2 left them alone.
    older.clock.goTo(1);
    resetOlderWorker(older.older);
    older.clock.goTo(2);
    older.clock.data.paySheet.edit();
    // A leftover value for the reset to clear; the cell must be null afterwards, not 0.
    older.clock.data.paySheet.field("2M").setFloat(8);
    older.clock.data.paySheet.post();

    resetOlderWorker(older.older);

    EXPECT_EQ(older.olderRegister.recordCount(), 31);
    // The number in Dagno goes up on Monday: Sunday the 3rd is 1Su and Monday the 4th is 2M. NHrs
    // is 0 at the weekend and 9 on a weekday, and a holiday does not lower it, as the 6th shows.
    EXPECT_EQ(dayLabels(2, 2), "Saterday|1S|0|False");
    EXPECT_EQ(dayLabels(2, 3), "Sunday|1Su|0|True");
    EXPECT_EQ(dayLabels(2, 4), "Monday|2M|9|False");
    EXPECT_EQ(dayLabels(2, 6), "Wednesday|2W|9|True");
    EXPECT_TRUE(older.clock.data.paySheet.field("2M").isNull());
    EXPECT_EQ(older.rowsIn("register2"), 2 * 31);
    EXPECT_EQ(older.rowsIn("register"), 0);
}

TEST_F(OlderResets, UnknownPeriodDatesStopTheResetBeforeAnythingChanges)
{
    older.clock.goTo(2);
    resetOlderWorker(older.older);
    // The same tables and settings as the fixture's own clock, with both period dates invalid, so
    // only the dates can cause the error.
    OlderClock noPeriod{older.clock.data,
                        older.clock.life.clockDetailsView,
                        older.olderRegister,
                        QDate(),
                        QDate(),
                        older.settings,
                        older.settings,
                        pinnedFormats()};

    // The failure inside the try is needed because the row count below cannot reveal a reset that
    // went through: a completed rebuild would leave 31 rows as well.
    try {
        resetOlderWorker(noPeriod);
        ADD_FAILURE() << "the reset ran without the period's dates";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().contains("pay period")) << error.message().toStdString();
    }
    // A reset that deleted the old rows before checking the dates would leave 0 here.
    EXPECT_EQ(older.rowsIn("register2"), 31);
}

TEST_F(OlderResets, ResetAllDataEmptiesThePunchesTheOlderRegisterAndTheClockDetailOnly)
{
    older.addPunch(March(4), "08:00", "7", "IN");
    resetOlderWorker(older.older);
    // Klokdetail gets a row that must go, and "register" one that must survive, so the test can
    // tell the two registers apart.
    for (const char *table : {"Klokdetail", "register"}) {
        auto rows = older.clock.payroll.fixture.openTable(QString::fromLatin1(table));
        rows->append();
        rows->field("No").setInteger(2);
        rows->post();
    }

    older.prompt.queueAnswer(Answer::No);
    resetOlderClockData(older.older);
    // After a No, the detail row and the punch are both still there.
    EXPECT_EQ(older.rowsIn("Klokdetail"), 1);
    EXPECT_EQ(older.punchTimes().size(), 1);

    older.prompt.queueAnswer(Answer::Yes);
    resetOlderClockData(older.older);
    EXPECT_EQ(older.prompt.texts().last(), "Reset clock data?");
    EXPECT_TRUE(older.punchTimes().isEmpty());
    EXPECT_EQ(older.rowsIn("register2"), 0);
    EXPECT_EQ(older.rowsIn("Klokdetail"), 0);
    EXPECT_EQ(older.rowsIn("register"), 1);
    EXPECT_EQ(older.prompt.questionsNotDefaultingToNo(), QStringList());
}

TEST_F(OlderResets, ResetToDateDeletesTheWholeDaysBeforeThePickersDay)
{
    // The times sit on both sides of midnight before the 10th, with one punch at exactly 00:00.
    for (const auto &[day, time] :
         {std::pair{8, "10:00"}, {9, "23:59"}, {10, "00:00"}, {10, "08:00"}, {11, "07:00"}})
        older.addPunch(March(day), time, "7", "IN");

    older.prompt.queueAnswer(Answer::No);
    resetPunchesToDate(older.older, QDateTime(March(10), QTime(14, 0)));
    EXPECT_EQ(older.punchTimes().size(), 5);

    older.prompt.queueAnswer(Answer::Yes);
    resetPunchesToDate(older.older, QDateTime(March(10), QTime(14, 0)));
    EXPECT_EQ(older.prompt.texts().last(), ResetToDateQuestion);
    // Only the picker's date counts, not its 14:00: the punches at 00:00 and 08:00 on the 10th
    // stay, while 23:59 on the 9th goes.
    EXPECT_EQ(older.punchTimes(), (QStringList{"10 00:00", "10 08:00", "11 07:00"}));
    EXPECT_EQ(older.prompt.questionsNotDefaultingToNo(), QStringList());
}

TEST_F(OlderResets, DoubleClockingsWithinSixMinutesOfTheLastKeptPunchOfTheirNumber)
{
    const struct {
        int day;
        const char *time;
        const char *clock;
    } punches[] = {{4, "08:00", "12"}, {4, "08:05", "12"},                      // the second goes
                   {5, "08:00", "12"}, {5, "08:07", "12"},                      // both stay
                   {6, "08:00", "12"}, {6, "08:01", "13"},                      // other numbers
                   {7, "08:00", "12"}, {7, "08:02", "12"}, {7, "08:03", "12"}}; // 08:00 only
    for (const auto &punch : punches)
        older.addPunch(March(punch.day), punch.time, punch.clock, "IN");
    // The expected result holds with DOUBLE at 1: a limit of one minute would have kept 08:05,
    // which comes five minutes after 08:00.
    older.clock.life.settings.set(QStringLiteral("DOUBLE"), QStringLiteral("1"));

    removeOlderDoubleClockings(older.older, nullptr);

    // A gap of five minutes removes the later punch and one of seven keeps it. On the 6th the gap
    // is a single minute, but the numbers differ, so both stay.
    EXPECT_EQ(older.punchTimes(), (QStringList{"04 08:00", "05 08:00", "05 08:07", "06 08:00",
                                               "06 08:01", "07 08:00"}));
}

TEST_F(OlderResets, StatusByWindowSetsInThenOutAndKeepsTheRest)
{
    // The times test the edges of the windows, and the statuses start out wrong or empty where a
    // change is expected.
    for (const auto &[time, status] : {std::pair{"06:59", "OUT"},
                                       {"07:00", "OUT"},
                                       {"09:00", ""},
                                       {"09:01", "BO5"},
                                       {"17:00", "IN"},
                                       {"18:00", "IN"}})
        older.addPunch(March(4), time, "7", status);

    older.prompt.queueAnswer(Answer::No);
    setStatusByWindow(older.older);
    // Index 1 is the 07:00 punch, which a Yes turns into IN; still reading OUT shows that No
    // changed nothing.
    EXPECT_EQ(statuses()[1], "07:00 OUT");

    older.prompt.queueAnswer(Answer::Yes);
    setStatusByWindow(older.older);
    // The question is compared word for word, so a change to its wording has to be made here too.
    EXPECT_EQ(older.prompt.texts().last(),
              "Stel die STATUS volgens die VENSTERTYE in die opstelling?");
    // Both ends of the morning window count: 07:00 and 09:00 become IN, while 06:59 and 09:01 keep
    // what they had. An existing status is overwritten, as with the IN at 17:00 that becomes OUT.
    EXPECT_EQ(statuses(), (QStringList{"06:59 OUT", "07:00 IN", "09:00 IN", "09:01 BO5",
                                       "17:00 OUT", "18:00 OUT"}));
    EXPECT_EQ(older.prompt.questionsNotDefaultingToNo(), QStringList());
}

} // namespace
} // namespace velder
