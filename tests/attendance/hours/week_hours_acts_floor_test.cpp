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

} // namespace
} // namespace velder
