// "Reset and Process" and "Process sel. Data" of the older window.
#include "attendance/older/older_clock_support.h"
#include "attendance/older/older_processing.h"
#include "support/refused_inserts.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// Gives each test the same fresh punches of clock number 7, whose hours the tests read as employee
// 2, and queues the answers before a run asks its questions.
class OlderProcessing : public testing::Test {
protected:
    OlderProcessing()
    {
        // Botha P (clock number 7): a day shift on Monday the 4th, with a
        // repeat at 08:01, and nights from Tuesday to Thursday morning.
        const struct {
            int day;
            const char *time;
            const char *clock;
            const char *status;
        } punches[] = {{4, "07:58", "7", "IN"},  {4, "08:01", "7", "IN"},  {4, "12:00", "7", "OUT"},
                       {4, "12:30", "7", "IN"},  {4, "17:02", "7", "OUT"}, {5, "18:00", "7", "IN"},
                       {6, "06:00", "7", "OUT"}, {6, "18:00", "7", "IN"},  {7, "06:00", "7", "OUT"},
                       {8, "10:00", "7", "BO5"}, {4, "09:00", "", "IN"}};
        // This punch and the one of 1 April lie just outside March, so they may not appear in any
        // count below.
        older.addPunch(QDate(2024, 2, 29), "08:00", "7", "IN");
        for (const auto &punch : punches)
            older.addPunch(March(punch.day), punch.time, punch.clock, punch.status);
        older.addPunch(QDate(2024, 4, 1), "08:00", "7", "IN");
        older.settings.set(QStringLiteral("STUKW1"), true);
    }

    // Queues the answers in the order the questions come: process, clear the weeks, reset the
    // older register. A No to the last ends the run before any punch is placed.
    void resetAndProcess(Answer weeks, Answer reset)
    {
        for (Answer answer : {Answer::Yes, weeks, reset})
            older.prompt.queueAnswer(answer);
        resetAndProcessOlder(older.older, nullptr);
    }

    void setCell(int number, const char *field, double value)
    {
        // goTo() has to come first, because it selects the employee whose pay sheet record is
        // edited.
        older.clock.goTo(number);
        Table &paySheet = older.clock.data.paySheet;
        paySheet.edit();
        paySheet.field(QString::fromLatin1(field)).setFloat(value);
        paySheet.post();
    }

    OlderClockFixture older;
};

TEST_F(OlderProcessing, ResetAndProcessPlacesThePeriodsPunchesByTheFullRule)
{
    resetAndProcess(Answer::Yes, Answer::Yes);

    EXPECT_EQ(older.dayRow(2, 4), "04 07:58-04 12:00|04 12:30-04 17:02 = 8.5667");
    EXPECT_EQ(older.dayRow(2, 5), "05 18:00-06 06:00 = 12.0000");
    EXPECT_EQ(older.dayRow(2, 6), "06 18:00-07 06:00 = 12.0000");
    EXPECT_EQ(older.dayRow(2, 7), " = 0.0000");
    // The text shows an empty Hrs as 0.0000, so the field itself is checked. This relies on the
    // register still standing on the row of the 7th, so keep it ahead of the next dayRow().
    EXPECT_TRUE(older.olderRegister.field("Hrs").isNull());
    // The punch without a clock number belongs to nobody, not to Cloete M.
    EXPECT_EQ(older.dayRow(5, 4), " = 0.0000");
    // Three employees with 31 days each; days without punches get a row too.
    EXPECT_EQ(older.rowsIn("register2"), 3 * 31);
    // Eleven March punches, less the repeat at 08:01 and the one without a clock number, leave 9.
    // The BO5 punch is among them although it fills no time.
    EXPECT_EQ(older.rowsIn("Klokdetail"), 9);

    EXPECT_NEAR(older.cell(2, "2M"), 8.5667, 0.00005);
    EXPECT_EQ(older.cell(2, "2T"), 12);
    EXPECT_EQ(older.cell(2, "2W"), 12);
    // Thursday the 7th has only the OUT at 06:00, which closed Wednesday's pair, so those hours
    // stay under 2W.
    EXPECT_EQ(older.cell(2, "2Th"), 0);
    EXPECT_EQ(older.cell(2, "Hoev5"), 1);
    EXPECT_TRUE(older.clock.data.paySheet.field("Hoev6").isNull());
    EXPECT_FALSE(older.punchTimes().contains("04 08:01"));
}

TEST_F(OlderProcessing, ProcessFromADateAddsOnlyItsPunchesAndRewritesTheDayCells)
{
    resetAndProcess(Answer::No, Answer::Yes);
    // A deliberately wrong value: the run from the 25th must replace it with the register's
    // 8.5667, although the 4th lies before that date.
    setCell(2, "2M", 99);
    older.addPunch(March(9), "08:00", "7", "IN");
    older.addPunch(March(9), "12:00", "7", "OUT");

    older.prompt.queueAnswer(Answer::Yes);
    processSelectedOlder(older.older, March(25), nullptr);
    // Nothing was punched from the 25th on, so the two punches of the 9th are not taken yet and
    // the count stays at 9.
    EXPECT_EQ(older.rowsIn("Klokdetail"), 9);
    EXPECT_EQ(older.dayRow(2, 9), " = 0.0000");
    EXPECT_NEAR(older.cell(2, "2M"), 8.5667, 0.00005);

    older.prompt.queueAnswer(Answer::Yes);
    processSelectedOlder(older.older, March(9), nullptr);
    EXPECT_EQ(older.dayRow(2, 9), "09 08:00-09 12:00 = 4.0000");
    EXPECT_EQ(older.dayRow(2, 4), "04 07:58-04 12:00|04 12:30-04 17:02 = 8.5667");
    // The 9 rows from before plus the two of the 9th: punches ahead of the chosen date are not
    // added a second time.
    EXPECT_EQ(older.rowsIn("Klokdetail"), 11);
    EXPECT_EQ(older.cell(2, "2S"), 4);
}

TEST_F(OlderProcessing, NoToTheRegistersResetEndsAfterTheDoubleClockingsAndTheWeeks)
{
    resetAndProcess(Answer::No, Answer::Yes);
    older.addPunch(March(11), "08:00", "7", "IN");
    older.addPunch(March(11), "08:02", "7", "IN");
    // Taken after the punches of the 11th were added, so a run that placed them would show up as a
    // difference.
    const QVector<QVariantList> days = older.allRows("register2");
    const QVector<QVariantList> detail = older.allRows("Klokdetail");

    resetAndProcess(Answer::Yes, Answer::No);

    EXPECT_EQ(older.allRows("register2"), days);
    EXPECT_EQ(older.allRows("Klokdetail"), detail);
    EXPECT_TRUE(older.punchTimes().contains("11 08:00"));
    EXPECT_FALSE(older.punchTimes().contains("11 08:02"));
    older.clock.goTo(2);
    // The weeks were cleared and the No came before the day cells were written again, so the
    // 8.5667 of the first run is gone.
    EXPECT_TRUE(older.clock.data.paySheet.field("2M").isNull());

    // No to the weeks alone only skips them.
    resetAndProcess(Answer::No, Answer::No);
    EXPECT_TRUE(older.clock.data.paySheet.field("2M").isNull());
    resetAndProcess(Answer::No, Answer::Yes);
    // The kept punch was still waiting and is placed once the register is reset. An IN without its
    // OUT counts no hours.
    EXPECT_EQ(older.dayRow(2, 11), "11 08:00- = 0.0000");
}

TEST_F(OlderProcessing, AFailureWhilePlacingLeavesEveryTableAsItWas)
{
    resetAndProcess(Answer::No, Answer::Yes);
    const QVector<QVariantList> days = older.allRows("register2");
    const QVector<QVariantList> detail = older.allRows("Klokdetail");
    const QVector<QVariantList> paySheet = older.allRows("BSTAAT");
    const QStringList punches = older.punchTimes();
    // One minute after 07:58, this is a double clocking that the run removes. The count at the end
    // is still one higher than before, so that removal has to be undone together with the resets.
    older.addPunch(March(4), "07:59", "7", "IN");
    refuseInserts(older.clock.payroll.session.databases, older.clock.payroll.fixture.payrollFolder,
                  "Klokdetail");

    // Yes to all three, so that the failed run has cleared weeks and a reset register to restore,
    // not just half-placed punches.
    for (Answer answer : {Answer::Yes, Answer::Yes, Answer::Yes})
        older.prompt.queueAnswer(answer);
    EXPECT_ANY_THROW(resetAndProcessOlder(older.older, nullptr));

    EXPECT_EQ(older.allRows("register2"), days);
    EXPECT_EQ(older.allRows("Klokdetail"), detail);
    EXPECT_EQ(older.allRows("BSTAAT"), paySheet);
    EXPECT_EQ(older.punchTimes().size(), punches.size() + 1);
}

TEST_F(OlderProcessing, NoToProcessingChangesNothing)
{
    older.prompt.queueAnswer(Answer::No);
    resetAndProcessOlder(older.older, nullptr);
    EXPECT_EQ(older.rowsIn("register2"), 0);

    // "Process sel. Data" removes the double clockings before it asks.
    older.prompt.queueAnswer(Answer::No);
    processSelectedOlder(older.older, March(1), nullptr);
    EXPECT_FALSE(older.punchTimes().contains("04 08:01"));
    EXPECT_EQ(older.rowsIn("Klokdetail"), 0);
    // Every question asked here must offer No as its default.
    EXPECT_EQ(older.prompt.questionsNotDefaultingToNo(), QStringList());
}

} // namespace
} // namespace velder
