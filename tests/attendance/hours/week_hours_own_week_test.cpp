// The hours window splits, pays and files each employee in the days he
// ordinarily works: his own day and week where both are typed, whatever the
// setup's days; an hourly worker of his own day longer than the setup's is
// refused by name, as the day-paid and the salaried are.
#include "attendance/acts_floor_support.h"
#include "attendance/hours/week_hours_form.h"
#include "attendance/hours/week_hours_support.h"
#include "support/scripted_prompt.h"

#include <QPushButton>

namespace velder {
namespace {

constexpr std::array<bool, 7> SundayMarked{false, false, false, false, false, false, true};

class WeekHoursOwnWeekTest : public WeekHoursTest {
protected:
    // "Verwerk" and "POS net ure en verlof  totale - Reset eers" pressed on
    // the period's one week, of `monday`, over five setup days of `setupDay`;
    // what was said after the question.
    QStringList verwerkAndPost(const QDate &monday, double setupDay)
    {
        const double d = setupDay;
        return verwerkAndPost(monday, {{d, d, d, d, d, 0, 0}, SundayMarked});
    }

    QStringList verwerkAndPost(const QDate &monday, const SetupWeek &setupWeek)
    {
        setCompanyPeriodDates(fixture, monday, monday.addDays(6));
        setSetup(setupWeek);
        fixture.openTable(QStringLiteral("LEAVE"))->emptyTable();
        const qsizetype shown = fixture.prompt.texts().size();
        WeekHoursForm form(*fixture.session, data());
        form.verwerkButton->click();
        fixture.prompt.queueAnswer(Answer::Yes);
        form.postReplaceButton->click();
        return fixture.prompt.texts().mid(shown + 1);
    }
};

// A salary of R5,200.00 a month, his own week of 40 hours, over setup days
// of 9: typed in days of 9 he works 9, 9, 9, 9 and 4 hours, so that week
// is no overtime and no absence, his absent Friday one day of its 4 hours;
// without his own day his week is five days of 8, the ninth hours overtime
// and his short Friday 4 hours absent.  No|N|O1|ASV, his leave row's ASV
// and lines 1|2.
TEST_F(WeekHoursOwnWeekTest, AnUnevenWeekOfHisOwnDayIsHisOrdinaryWeek)
{
    const struct {
        const char *words;
        double ownDay;
        Days hours;
        const char *split;
        const char *absentDays; // nullptr: no leave row
        const char *lines;
    } cases[] = {
        {"his own days worked", 9, {9, 9, 9, 9, 4, 0, 0}, "101|40|0|0", nullptr, "1|0"},
        {"his 4-hour Friday absent", 9, {9, 9, 9, 9, 0, 0, 0}, "101|36|0|4", "1", "1|0"},
        {"a 9-hour Monday absent", 9, {0, 9, 9, 9, 4, 0, 0}, "101|31|0|9", "1", "1|0"},
        {"no day of his own", 0, {9, 9, 9, 9, 4, 0, 0}, "101|36|4|4", "0.5", "1|4"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.words);
        ASSERT_NO_FATAL_FAILURE(
            payFloorWorkers(fixture, false, {{101, 8, c.ownDay, 40, true, "5200.00"}}));
        fixture.openTable(QStringLiteral("Ure"))->emptyTable();
        setHours(101, c.hours);
        EXPECT_EQ(verwerkAndPost(QDate(2026, 3, 2), 9), QStringList());
        EXPECT_EQ(hoursRows({"No", "N", "O1", "ASV"}), QStringList{QLatin1String(c.split)});
        const QStringList leave = leaveRows();
        EXPECT_EQ(leave.isEmpty() ? QString() : leave.value(0).split(u'|').value(5),
                  QLatin1String(c.absentDays));
        EXPECT_EQ(paySheetLine(101, {"Hoev1", "Hoev2"}), QLatin1String(c.lines));
    }
}

// A salary of his own week of 45 in days of 8 works six days, Monday to
// Saturday, whatever the setup's five: 8, 8, 8, 8, 8 and 5 hours are his
// week, no overtime; a ninth hour on the Monday is overtime.
TEST_F(WeekHoursOwnWeekTest, ASixDayWeekOfHisOwnDayIsHisOrdinaryWeek)
{
    ASSERT_NO_FATAL_FAILURE(payFloorWorkers(fixture, false, {{102, 8, 8, 45, true, "5850.00"}}));
    const struct {
        Days hours;
        const char *split;
    } cases[] = {{{8, 8, 8, 8, 8, 5, 0}, "102|45|0|0"}, {{9, 8, 8, 8, 8, 5, 0}, "102|45|1|0"}};
    for (const auto &c : cases) {
        fixture.openTable(QStringLiteral("Ure"))->emptyTable();
        setHours(102, c.hours);
        EXPECT_EQ(verwerkAndPost(QDate(2026, 3, 2), 9), QStringList());
        EXPECT_EQ(hoursRows({"No", "N", "O1", "ASV"}), QStringList{QLatin1String(c.split)});
    }
}

// A salary of his own week of 40 hours without his own day over a setup of
// six days, 8 hours Monday to Friday and 5 on the Saturday: the first five
// make up his week, so his days are 8 hours and his Sunday worked 3 hours is
// his day's wage, R240.00 (s 16(2)): 4 hours of double time, not the 3.33 of
// his week spread over six days.  No|N|O1|O2|ASV.
TEST_F(WeekHoursOwnWeekTest, AFiveDayWeekKeepsItsDaysOverASixDaySetup)
{
    ASSERT_NO_FATAL_FAILURE(payFloorWorkers(fixture, false, {{101, 8, 0, 40, true, "5200.00"}}));
    setHours(101, {8, 8, 8, 8, 8, 0, 3});
    EXPECT_EQ(verwerkAndPost(QDate(2026, 3, 2), {{8, 8, 8, 8, 8, 5, 0}, SundayMarked}),
              QStringList());
    EXPECT_EQ(hoursRows({"No", "N", "O1", "O2", "ASV"}), QStringList{"101|40|0|4|0"});
}

// An hourly worker at R30.00 of his own 9-hour day over setup days of 8, the
// week of Human Rights Day 2025, a Friday, worked 8 hours Monday to
// Thursday: the holiday would be paid in the setup's 8 hours (R1,200.00
// where the Act asks R1,230.00; worked 3 hours, R1,440.00 for R1,500.00).
// He is refused by name, his own day named, nothing written; over setup
// days of 9 his holiday is his own day, R1,230.00 and R1,500.00.
// Hoev1|Hoev3.
TEST_F(WeekHoursOwnWeekTest, AnHourlyWorkersOwnDayLongerThanTheSetupsIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(payFloorWorkers(fixture, false, {{1, 9, 9, 0, false, "30.00"}}));
    const QDate monday(2025, 3, 17);
    const struct {
        double setupDay;
        double holidayWorked;
        const char *lines; // nullptr: refused, nothing written
    } cases[] = {{8, 0, nullptr}, {8, 3, nullptr}, {9, 0, "41|0"}, {9, 3, "38|6"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("setup %1, holiday worked %2")
                         .arg(c.setupDay)
                         .arg(c.holidayWorked)
                         .toStdString());
        fixture.openTable(QStringLiteral("Ure"))->emptyTable();
        setHours(1, {8, 8, 8, 8, c.holidayWorked, 0, 0});
        const QString before = paySheetLine(1, {"Hoev1", "Hoev3"});
        const QStringList said = verwerkAndPost(monday, c.setupDay);
        if (c.lines) {
            EXPECT_EQ(said, QStringList());
            EXPECT_EQ(paySheetLine(1, {"Hoev1", "Hoev3"}), QLatin1String(c.lines));
            continue;
        }
        ASSERT_EQ(said.size(), 1);
        EXPECT_EQ(said[0].toStdString(),
                  "1  is paid by the hour for an ordinary day of 9 hours (his own \"Own ordinary "
                  "hours a day (a day's wage)\" in the employee file), but the normal hours "
                  "(Normale) of the week setup make a day of 8 hours: set his \"Own ordinary "
                  "hours a day (a day's wage)\" in the employee file to the day he works, or set "
                  "the normal hours (Normale) of the week setup to his day, and post again. "
                  "Nothing was written.");
        EXPECT_EQ(paySheetLine(1, {"Hoev1", "Hoev3"}), before);
        EXPECT_TRUE(leaveRows().isEmpty());
    }
}

} // namespace
} // namespace velder
