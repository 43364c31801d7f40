// The hours window's "Verwerk" and posting pay every employee at least what
// the Basic Conditions of Employment Act asks, each in his own day and week:
// the day-paid in their own days, a salary of an own week in that week over
// the setup's days, anyone else in the week setup's day.
#include "attendance/acts_floor_support.h"
#include "attendance/hours/week_hours.h"
#include "attendance/hours/week_hours_form.h"
#include "attendance/hours/week_hours_support.h"
#include "support/scripted_prompt.h"

#include <QPushButton>

namespace velder {
namespace {

// The template's week: five days of 9 hours, the Sunday marked.
constexpr SetupWeek NineHourDays = {{9, 9, 9, 9, 9, 0, 0},
                                    {false, false, false, false, false, false, true}};

class WeekHoursActsFloorTest : public WeekHoursTest {
protected:
    // "Verwerk" and "POS net ure en verlof  totale - Reset eers" pressed on
    // the period's one week.
    void verwerkAndPost()
    {
        WeekHoursForm form(*fixture.session, data());
        form.verwerkButton->click();
        fixture.prompt.queueAnswer(Answer::Yes);
        form.postReplaceButton->click();
    }
};

// Seeded weeks with ten-hour days, Sundays and public holidays worked and
// not, on both payrolls: each employee is paid at least the Act's floor,
// worked out day by day here.  An hourly worker's day is the setup's 9.
TEST_F(WeekHoursActsFloorTest, EveryEmployeeIsPaidAtLeastTheActInHisOwnDayAndWeek)
{
    std::mt19937 random(20261218);
    setSetup(NineHourDays);
    for (const bool byTheDay : {true, false}) {
        ASSERT_NO_FATAL_FAILURE(payFloorWorkers(fixture, byTheDay));
        for (const auto &[begin, end] : randomPeriods(random, 22)) {
            const QDate monday = begin.addDays(1 - begin.dayOfWeek());
            setCompanyPeriodDates(fixture, monday, monday.addDays(6));
            QHash<int, double> floors;
            for (const FloorWorker &worker : floorWorkers(byTheDay)) {
                const double day = byTheDay || worker.salaried ? worker.day : 9;
                Days hours{};
                for (int weekday = 0; weekday < 7; ++weekday) {
                    const QDate date = monday.addDays(weekday);
                    hours[weekday] = randomHours(random, date, day);
                    floors[worker.number] +=
                        actsFloorHours(date, hours[weekday], day, worker.salaried);
                }
                setHours(worker.number, hours);
            }
            verwerkAndPost();
            ASSERT_EQ(
                fixture.prompt.count(ShownKind::Warn) + fixture.prompt.count(ShownKind::Error), 0);
            expectPaidAtLeastTheAct(data().paySheet, floorWorkers(byTheDay), floors,
                                    (byTheDay ? "by the day, week of " : "by the hour, week of ") +
                                        monday.toString(Qt::ISODate).toStdString());
        }
    }
}

// The week setup serves whoever has no day of his own, bounded as his own
// day is: a setup day of 10 normal hours is refused, nothing written.
TEST_F(WeekHoursActsFloorTest, ASetupDayBeyondTheActIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(payFloorWorkers(fixture, false));
    setSetup({{10, 10, 10, 10, 0, 0, 0}, {false, false, false, false, false, false, true}});
    setCompanyPeriodDates(fixture, QDate(2026, 3, 2), QDate(2026, 3, 8));
    setHours(1, {10, 10, 10, 10, 0, 0, 0});
    verwerkAndPost();
    EXPECT_EQ(fixture.prompt.texts().value(0),
              "\"the normal hours (Normale) of the week setup\" holds \"10\", which is no "
              "ordinary day: type a number above 0 and at most the 9 ordinary hours of a day the "
              "Act allows (Basic Conditions of Employment Act s 9). Nothing was written.");
    EXPECT_EQ(hoursRows({"No", "N"}), QStringList{"1|"});
}

// A salary of his own week of 40 hours that the setup spreads over four
// days of 10: his ordinary day is still at most the Act's 9 (s 9(1)(b)), so
// each tenth hour is overtime (s 10), not an ordinary hour of a 10-hour day.
TEST_F(WeekHoursActsFloorTest, ASalarysOwnWeekOverFewerDaysIsHeldToTheActsDay)
{
    const FloorWorker salary = floorWorkers(false).value(3);
    ASSERT_NO_FATAL_FAILURE(payFloorWorkers(fixture, false, {salary}));
    setSetup({{10, 10, 10, 10, 0, 0, 0}, {false, false, false, false, false, false, true}});
    setCompanyPeriodDates(fixture, QDate(2026, 3, 2), QDate(2026, 3, 8));
    setHours(salary.number, {10, 10, 10, 10, 0, 0, 0});
    WeekHoursForm form(*fixture.session, data());
    form.verwerkButton->click();
    EXPECT_EQ(fixture.prompt.texts(), QStringList());
    EXPECT_EQ(hoursRows({"No", "N", "O1", "ASV"}), QStringList{"101|36|4|0"});
}

// A salary of his own week of 45 hours works 9 hours on each of the setup's
// five days, beside one of 40 hours.  Setup days of 9 hold him to his day:
// 45 normal hours and no overtime, the 40-hour salary's ninth hours
// overtime.  Setup days of 8 would put his own ninth hours in as overtime
// on top of the salary that pays them: refused by name, nothing written.
TEST_F(WeekHoursActsFloorTest, ASalarysOwnDayLongerThanTheSetupsIsRefused)
{
    const QList<FloorWorker> salaries = floorWorkers(false).mid(3, 2);
    ASSERT_NO_FATAL_FAILURE(payFloorWorkers(fixture, false, salaries));
    setCompanyPeriodDates(fixture, QDate(2026, 3, 2), QDate(2026, 3, 8));
    const struct {
        double setupDay;
        QStringList split;  // No|N|O1 after "Verwerk"
        const char *posted; // Hoev1|Hoev2 of 101 and 102; nothing: refused
    } cases[] = {
        {8, {"101|40|5", "102|40|5"}, nullptr},
        {9, {"101|40|5", "102|45|0"}, "1|5, 1|0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setupDay);
        setFiveDayWeekAndNoLeave(c.setupDay);
        for (const FloorWorker &salary : salaries)
            setHours(salary.number, {9, 9, 9, 9, 9, 0, 0}, 1);
        const qsizetype shown = fixture.prompt.texts().size();
        verwerkAndPost();
        EXPECT_EQ(hoursRows({"No", "N", "O1"}), c.split);
        const QString posted =
            paySheetLine(101, {"Hoev1", "Hoev2"}) + ", " + paySheetLine(102, {"Hoev1", "Hoev2"});
        if (c.posted) {
            EXPECT_EQ(fixture.prompt.texts().size(), shown + 1); // the question only
            EXPECT_EQ(posted.toStdString(), c.posted);
            continue;
        }
        EXPECT_EQ(fixture.prompt.texts().last().toStdString(),
                  "102  earns a period's wage for an ordinary day of 9 hours (45 hours a week "
                  "over the days worked, his own \"Own ordinary hours a week (a period's wage)\" "
                  "in the employee file), but the normal hours (Normale) of the week setup make a "
                  "day of 8 hours: set his \"Own ordinary hours a week (a period's wage)\" in the "
                  "employee file to the week he works, or set the normal hours (Normale) of the "
                  "week setup to his day, and post again. Nothing was written.");
        EXPECT_EQ(posted, "1|0, 1|0");
        EXPECT_TRUE(leaveRows().isEmpty());
    }
}

// Over setup days of 8, Human Rights Day 2025 worked 8 hours and the Sunday
// 6, nothing else: one paid by the day without a day of his own (the
// payroll's 9) and a salary of his own week of 45 would have the holiday
// paid in the setup's 8-hour day, R840.00 where the Act asks R900.00 (two
// days' wages and the Sunday), R600.00 beyond the salary where it asks
// R630.00.  Each is refused by name, his own day or week named, nothing
// written.  An hourly worker without a day of his own works the setup's
// day: posted, No|Hoev1|Hoev3.
TEST_F(WeekHoursActsFloorTest, ASundayAndHolidayAloneAreRefusedOverASetupDayShorterThanHis)
{
    const struct {
        bool byTheDay;
        FloorWorker worker;
        const char *named; // what the refusal names; nullptr: posted
        const char *lines;
    } cases[] = {
        {true, floorWorkers(true).value(0), "\"Own ordinary hours a day (a day's wage)\"", "1|0|0"},
        {false, floorWorkers(false).value(4), "\"Own ordinary hours a week (a period's wage)\"",
         "102|1|0"},
        {false, floorWorkers(false).value(0), nullptr, "1|0|14"},
    };
    setCompanyPeriodDates(fixture, QDate(2025, 3, 17), QDate(2025, 3, 23));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.worker.number);
        ASSERT_NO_FATAL_FAILURE(payFloorWorkers(fixture, c.byTheDay, {c.worker}));
        setOrdinaryDay("9");
        setFiveDayWeekAndNoLeave(8);
        fixture.openTable(QStringLiteral("Ure"))->emptyTable();
        setHours(c.worker.number, {0, 0, 0, 0, 8, 0, 6});
        const qsizetype shown = fixture.prompt.texts().size();
        verwerkAndPost();
        const QStringList said = fixture.prompt.texts().mid(shown + 1);
        if (c.named)
            EXPECT_TRUE(said.size() == 1 && said[0].contains(QLatin1String(c.named)) &&
                        said[0].endsWith(QLatin1String("Nothing was written.")))
                << said.join(u'/').toStdString();
        else
            EXPECT_EQ(said, QStringList());
        EXPECT_EQ((QString::number(c.worker.number) + u'|' +
                   paySheetLine(c.worker.number, {"Hoev1", "Hoev3"}))
                      .toStdString(),
                  c.lines);
    }
}

// A holiday marked in the setup leaves a salary's ordinary week spread over
// the days he ordinarily works: his 40 hours are still 8-hour days, so 8
// hours on each other day are all normal (the holiday's among them, which
// his salary pays), none overtime or absence, and nothing is refused.
TEST_F(WeekHoursActsFloorTest, AHolidayInTheSetupLeavesASalarysOwnDayAsItIs)
{
    const QList<FloorWorker> salaries = floorWorkers(false).mid(3, 1);
    ASSERT_NO_FATAL_FAILURE(payFloorWorkers(fixture, false, salaries));
    setCompanyPeriodDates(fixture, QDate(2026, 3, 2), QDate(2026, 3, 8));
    setSetup({{8, 8, 8, 8, 8, 0, 0}, {true, false, false, false, false, false, true}});
    setHours(101, {0, 8, 8, 8, 8, 0, 0});
    const qsizetype shown = fixture.prompt.texts().size();
    verwerkAndPost();
    EXPECT_EQ(fixture.prompt.texts().size(), shown + 1); // the question only
    EXPECT_EQ(hoursRows({"No", "N", "O1", "ASV"}), QStringList{"101|40|0|0"});
    EXPECT_EQ(paySheetLine(101, {"Hoev1", "Hoev2"}), "1|0");
    EXPECT_TRUE(leaveRows().isEmpty());
}

// Each employee split and filed in the days he ordinarily works, the week
// of 2 March 2026: a salary of his own week of 40 (101) over setup days of
// 9, 9, 9, 9 and 4 that make it up has them as his days, no overtime; over
// 9, 9, 9, 9 and 8 his own 8-hour days, 4 hours past them; over five days
// of 9 his absent Monday is one day of his 8 hours, not 0.889 of the
// payroll's 9, and an absent Friday of 9, 9, 9, 9 and 4 is one day of its
// 4 hours.  An hourly worker of his own 4-hour day (5) worked 6 hours a
// day over setup days of 8 has 2 hours of overtime a day (R1,050.00, not
// 30 ordinary hours for R900.00).  No|N|O1|ASV, and his leave row's ASV.
TEST_F(WeekHoursActsFloorTest, EachEmployeeIsSplitAndFiledInTheDaysHeOrdinarilyWorks)
{
    const FloorWorker salary = floorWorkers(false).value(3);
    const FloorWorker halfDays{5, 4, 4, 0, false, "30.00"};
    const struct {
        const char *words;
        FloorWorker worker;
        Days setup;
        Days hours;
        const char *split;
        const char *absentDays; // his leave row's ASV; nullptr: no row
    } cases[] = {
        {"setup days making up his own week",
         salary,
         {9, 9, 9, 9, 4, 0, 0},
         {9, 9, 9, 9, 4, 0, 0},
         "101|40|0|0",
         nullptr},
        {"setup days longer than his own week",
         salary,
         {9, 9, 9, 9, 8, 0, 0},
         {9, 9, 9, 9, 8, 0, 0},
         "101|40|4|0",
         nullptr},
        {"an absent Monday",
         salary,
         {9, 9, 9, 9, 9, 0, 0},
         {0, 8, 8, 8, 8, 0, 0},
         "101|32|0|8",
         "1"},
        {"an absent 4-hour Friday of setup days making up his own week",
         salary,
         {9, 9, 9, 9, 4, 0, 0},
         {9, 9, 9, 9, 0, 0, 0},
         "101|36|0|4",
         "1"},
        {"an absent 9-hour Monday of the same setup days",
         salary,
         {9, 9, 9, 9, 4, 0, 0},
         {0, 9, 9, 9, 4, 0, 0},
         "101|31|0|9",
         "1"},
        {"an hourly worker's own day",
         halfDays,
         {8, 8, 8, 8, 8, 0, 0},
         {6, 6, 6, 6, 6, 0, 0},
         "5|20|10|0",
         nullptr},
    };
    setCompanyPeriodDates(fixture, QDate(2026, 3, 2), QDate(2026, 3, 8));
    setOrdinaryDay("9"); // the payroll's day, his own being 8 hours
    for (const auto &c : cases) {
        SCOPED_TRACE(c.words);
        ASSERT_NO_FATAL_FAILURE(payFloorWorkers(fixture, false, {c.worker}));
        fixture.openTable(QStringLiteral("Ure"))->emptyTable();
        fixture.openTable(QStringLiteral("LEAVE"))->emptyTable();
        setSetup({c.setup, {false, false, false, false, false, false, true}});
        setHours(c.worker.number, c.hours);
        verwerkAndPost();
        EXPECT_EQ(hoursRows({"No", "N", "O1", "ASV"}), QStringList{QLatin1String(c.split)});
        const QStringList leave = leaveRows();
        EXPECT_EQ(leave.isEmpty() ? QString() : leave.value(0).split(u'|').value(5),
                  QLatin1String(c.absentDays));
    }
}

} // namespace
} // namespace velder
