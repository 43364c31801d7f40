// The register's carry counts a salary in the days he ordinarily works: his
// rows where they make up his own week, else his own day and week, a week
// of six days or an uneven one as exactly as five even days.
#include "attendance/register/register_steps_fixture.h"
#include "platform/ini/ini_file.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

struct OwnWeekCase {
    const char *words;
    double ownDay, ownWeek; // `Dagure`, `Weekure`
    QDate first;
    QList<double> normal, worked, sick; // each day's from `first`
    const char *carried;                // Hoev2|Hoev3|Hoev5|Afwesig|SV
};

class RegisterOwnWeekTest : public RegisterStepsTest {
protected:
    // Employee 1, a salary of his own day and week, carried and his leave in
    // days carried: Hoev2|Hoev3|Hoev5|Afwesig|SV.
    std::string carried(const OwnWeekCase &c)
    {
        return carried(c, QStringLiteral("Period"), {"Hoev2", "Hoev3", "Hoev5", "Afwesig", "SV"});
    }

    // The same with his line 1 paid per `paidPer`: his `fields`.
    std::string carried(const OwnWeekCase &c, const QString &paidPer, const QStringList &fields)
    {
        EXPECT_NO_FATAL_FAILURE(setEmployeeLineOne(
            fixture, 1, paidPer, paidPer == "Period" ? 1 : 22, c.ownDay, c.ownWeek));
        entries->emptyTable();
        for (int day = 0; day < c.normal.size(); ++day)
            addRow(1, c.first.addDays(day), c.normal[day], c.worked[day], c.sick.value(day));
        const WorkedWeekdays worked = workedWeekdays(*week);
        auto settings = inFolder(fixture.payrollFolder, QStringLiteral("VERWERK.INI"));
        carryQuantities(data(), *entries, QStringLiteral("8"), worked);
        EXPECT_EQ(carryLeave(data(), *entries, QStringLiteral("8"), true, worked, settings),
                  QString());
        return line(1, fields);
    }
};

// A salary of his own week of 45 worked 8, 8, 8, 8, 8 and 5 hours Monday to
// Saturday beside the week template's Monday to Friday: his rows making up
// his week, or his own days of 8 where his rows give none or others, are carried
// exactly, nothing past his week; a ninth hour on the Monday is overtime;
// his Saturday absent is one day of its 5 hours.
TEST_F(RegisterOwnWeekTest, ASixDayWeekIsCarriedExactly)
{
    ASSERT_NO_FATAL_FAILURE(payThirtyMondayToFriday());
    const QDate monday(2026, 3, 2);
    const QList<double> six{8, 8, 8, 8, 8, 5}, none{0, 0, 0, 0, 0, 0};
    const OwnWeekCase cases[] = {
        {"his rows", 0, 45, monday, six, six, {}, "0|0|0|0|0"},
        {"his rows, his own day", 8, 45, monday, six, six, {}, "0|0|0|0|0"},
        {"no normal hours, his own day", 8, 45, monday, none, six, {}, "0|0|0|0|0"},
        {"rows of 9s, his own day", 8, 45, monday, {9, 9, 9, 9, 9, 0}, six, {}, "0|0|0|0|0"},
        {"a ninth hour", 8, 45, monday, six, {9, 8, 8, 8, 8, 5}, {}, "1|0|0|0|0"},
        {"his Saturday absent", 8, 45, monday, six, {8, 8, 8, 8, 8, 0}, {}, "0|0|0|1|0"},
    };
    for (const OwnWeekCase &c : cases)
        EXPECT_EQ(carried(c), c.carried) << c.words;
}

// Beside a week template of Monday to Saturday (8 hours, the Saturday 5),
// a salary of his own week of 40 in days of 8, or whose rows of 8 hours
// Monday to Friday make it up, keeps his five days of 8: his Sunday worked
// 3 hours is his day's wage, R240.00 (s 16(2)), 4 hours of double time.
TEST_F(RegisterOwnWeekTest, AFiveDayWeekKeepsItsDaysBesideASixDayTemplate)
{
    ASSERT_NO_FATAL_FAILURE(payThirtyMondayToFriday());
    setWeekDay(QStringLiteral("Saterdag"), QStringLiteral("Saterdag"), block(8, 13), TimeBlock{});
    const QDate monday(2026, 3, 2);
    const QList<double> worked{8, 8, 8, 8, 8, 0, 3};
    const OwnWeekCase cases[] = {
        {"his own day", 8, 40, monday, {0, 0, 0, 0, 0, 0, SpecialDay}, worked, {}, "0|4|0|0|0"},
        {"his rows", 0, 40, monday, {8, 8, 8, 8, 8, 0, SpecialDay}, worked, {}, "0|4|0|0|0"},
    };
    for (const OwnWeekCase &c : cases)
        EXPECT_EQ(carried(c), c.carried) << c.words;
}

// The week template's 5-hour Saturday (08:00-13:00) copied onto the rows of a
// man of his own week of 40 in days of 8, or a salary whose first five days
// make it up, is no day of his week: not worked, it is no absence, nor, on
// Human Rights Day 2026, a holiday he would have worked; worked, its 5 hours
// are past his week, overtime.  Hoev1|Hoev2|Afwesig.
TEST_F(RegisterOwnWeekTest, ATemplatesSaturdayIsNoDayOfAFiveDayWeek)
{
    ASSERT_NO_FATAL_FAILURE(payThirtyMondayToFriday());
    setWeekDay(QStringLiteral("Saterdag"), QStringLiteral("Saterdag"), block(8, 13), TimeBlock{});
    const QDate monday(2026, 3, 2), humanRightsWeek(2026, 3, 16);
    const QList<double> rows{8, 8, 8, 8, 8, 5}, fiveDays{8, 8, 8, 8, 8, 0};
    const QList<double> sixDays{8, 8, 8, 8, 8, 5};
    const struct {
        const char *paidPer;
        OwnWeekCase c;
    } cases[] = {
        {"Period", {"a salary of his own day, absent", 8, 40, monday, rows, fiveDays, {}, "0|0|0"}},
        {"Period",
         {"a salary of his own week, absent", 0, 40, monday, rows, fiveDays, {}, "0|0|0"}},
        {"Period", {"a salary of his own week, worked", 0, 40, monday, rows, sixDays, {}, "0|5|0"}},
        {"Hour", {"by the hour, absent", 8, 40, monday, rows, fiveDays, {}, "40|0|0"}},
        {"Hour", {"by the hour, worked", 8, 40, monday, rows, sixDays, {}, "40|5|0"}},
        {"Hour",
         {"by the hour, the holiday", 8, 40, humanRightsWeek, rows, fiveDays, {}, "40|0|0"}},
        {"Day", {"by the day, the holiday", 8, 40, humanRightsWeek, rows, fiveDays, {}, "5|0|0"}},
    };
    for (const auto &[paidPer, c] : cases)
        EXPECT_EQ(carried(c, QLatin1String(paidPer), {"Hoev1", "Hoev2", "Afwesig"}), c.carried)
            << c.words;
}

// A salary of his own week of 40 worked 9, 9, 9, 9 and 4 hours, the week
// of Good Friday 2025, the Friday a holiday row, his own day of 9 typed:
// his Friday is his own days' 4 hours, so the 9-hour days are no overtime and
// a 9-hour sick Monday is one day of sick leave.
TEST_F(RegisterOwnWeekTest, AnUnevenWeeksHolidayIsHisOwnDaysFriday)
{
    ASSERT_NO_FATAL_FAILURE(payThirtyMondayToFriday());
    const QDate monday(2025, 4, 14);
    const QList<double> rows{9, 9, 9, 9, SpecialDay};
    const OwnWeekCase cases[] = {
        {"worked", 9, 40, monday, rows, {9, 9, 9, 9, 0}, {}, "0|0|0|0|0"},
        {"sick on the Monday", 9, 40, monday, rows, {0, 9, 9, 9, 0}, {9}, "0|0|0|0|1"},
    };
    for (const OwnWeekCase &c : cases)
        EXPECT_EQ(carried(c), c.carried) << c.words;
}

} // namespace
} // namespace velder
