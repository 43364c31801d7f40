// The attendance register's steps: creating the rows, and carrying hours
// and leave into the pay sheet.
#include "attendance/register/register_steps_fixture.h"
#include "platform/db/connection/query.h"
#include "platform/error.h"
#include "platform/ini/ini_file.h"

#include <functional>
#include <gtest/gtest.h>

namespace velder {
namespace {

// A Sunday that is a public holiday (Public Holidays Act s 2(1)) marked -1,
// a day the register never has him ordinarily work, at R30.00 an hour.
TEST_F(RegisterStepsTest, ASundayThatIsAPublicHolidayPaysTheGreaterOfSections16And18)
{
    const struct {
        QDate date;
        double hoursPerDay;
        double worked;
        double rands;
        const char *words;
    } cases[] = {
        {QDate(2024, 6, 16), 8, 3, 330,
         "Youth Day 2024: s 16(1)(a), (2): 2 x 3 x 30 = 180, at least the ordinary daily wage "
         "240; s 18(3): the ordinary daily wage plus the amount earned, 240 + 90"},
        {QDate(2025, 4, 27), 4, 2, 180,
         "Freedom Day 2025, a half-day worker: s 16(1)(a), (2): 2 x 2 x 30 = 120, the daily "
         "wage 120; s 18(3): 120 + 60"},
        {QDate(2026, 8, 9), 8, 10, 600,
         "Women's Day 2026: s 16(1)(a): 2 x 10 x 30 = 600; s 18(3): 240 + 300 = 540"},
        {QDate(2024, 6, 23), 8, 3, 240,
         "an ordinary Sunday: s 16(1)(a), (2) alone, 180 raised to the daily wage 240"},
    };
    for (const auto &c : cases) {
        entries->emptyTable();
        addRow(1, c.date, SpecialDay, c.worked);
        entries->first();
        EXPECT_DOUBLE_EQ(randsAtThirty(splitRegisterDay(registerDayOf(*entries, c.hoursPerDay,
                                                                      WorkedWeekdays{})),
                                       c.hoursPerDay),
                         c.rands)
            << c.words;
    }
}

// A public holiday on a day the week does not have him work (Human Rights Day
// 2026, a Saturday, for a Monday-to-Friday worker) stays an ordinary row of no
// normal hours: unworked it pays nothing (s 18(2)(a) asks pay only for a day
// he would ordinarily have worked); worked 3 hours at R30.00 with an 8-hour
// day it pays the daily wage plus the amount earned, 240 + 90 (s 18(3)).
TEST_F(RegisterStepsTest, APublicHolidayHeDoesNotOrdinarilyWorkPaysOnlyWhenWorked)
{
    setPeriod(3, QDate(2026, 3, 16), QDate(2026, 3, 22));
    seedWeekTemplate(databases(), *week);
    for (const char *day : {"Maandag", "Dinsdag", "Woensdag", "Donderdag", "Vrydag"})
        setWeekDay(QLatin1String(day), QLatin1String(day), block(8, 12), block(13, 17));
    setWeekDay(QStringLiteral("Saterdag"), QStringLiteral("Saterdag"), TimeBlock{}, TimeBlock{});
    fillPeriodSetup(databases(), *period(), *week, *setup);
    ASSERT_TRUE(setup->locate({QStringLiteral("Datum")}, {QDate(2026, 3, 21)}));
    EXPECT_DOUBLE_EQ(setup->field("Normale Ure").asFloat(), 0);

    for (const auto &[worked, rands] : {std::pair(0.0, 0.0), std::pair(3.0, 330.0)}) {
        entries->emptyTable();
        addRow(1, QDate(2026, 3, 21), 0, worked);
        entries->first();
        EXPECT_DOUBLE_EQ(
            randsAtThirty(splitRegisterDay(registerDayOf(*entries, 8, WorkedWeekdays{})), 8), rands)
            << worked << " hours";
    }
}

// A Monday-to-Friday worker with an 8-hour day at R30.00 an hour, his rows
// as the period setup gives them (a Saturday of no normal hours, a Sunday and
// a public holiday on a weekday marked -1, which pays its day unworked), the
// times typed on the row of the day the shift began, and his pay-sheet lines
// paid at the wage, 1.5 x, 2 x and a double day (2 x 8 x 30.00).
TEST_F(RegisterStepsTest, AShiftAcrossMidnightIsPaidOnTheDayTheActDeemsItWorked)
{
    const QDate saturday(2025, 3, 8), sunday(2025, 3, 9);
    const QDate wednesday(2025, 4, 30), workersDay(2025, 5, 1);
    const QDate freedomDay(2025, 4, 27), mondayAfter(2025, 4, 28);
    const QDate friday(2026, 3, 20), humanRightsDay(2026, 3, 21); // a Saturday
    const TimeBlock blank;
    const CarriedCase cases[] = {
        {"Saturday 22:00 - Sunday 06:00, 6 of 8 hours on the Sunday: s 16(5) deems the whole "
         "shift worked on the Sunday; s 16(1)(a): double the wage for each hour worked, "
         "2 x 8 x 30.00",
         {{saturday, 0, block(22, 6)}, {sunday, SpecialDay, blank}},
         "0|0|0|1|8|480.00|0"},
        {"Saturday 20:00 - Sunday 04:00, half on each: s 16(5) deems it the Sunday's unless the "
         "greater portion was worked on the other day, 2 x 8 x 30.00",
         {{saturday, 0, block(20, 4)}, {sunday, SpecialDay, blank}},
         "0|0|0|1|8|480.00|0"},
        {"Saturday 22:30 - Sunday 03:00, 3 of 4.5 hours on the Sunday: s 16(5), s 16(1)(a): "
         "2 x 4.5 x 30.00 = 270.00, above the ordinary daily wage s 16(2) asks at least",
         {{saturday, 0, {QTime(22, 30), QTime(3, 0)}}, {sunday, SpecialDay, blank}},
         "9|0|0|0|4.5|270.00|0"},
        {"Saturday 20:00 - Sunday 02:00, 4 of 6 hours on the Saturday: s 16(5) deems the whole "
         "shift worked on the Saturday, a day of no normal hours: overtime, s 10(2): "
         "1.5 x 6 x 30.00",
         {{saturday, 0, block(20, 2)}, {sunday, SpecialDay, blank}},
         "0|6|0|0|6|270.00|0"},
        {"Sunday 22:00 - Monday 06:00: s 16(5) deems it the Monday's, 8 x 30.00 = 240.00; the "
         "Sunday's rule pays it more, s 16(1)(a): 2 x 8 x 30.00",
         {{sunday, SpecialDay, block(22, 6)}},
         "0|0|0|1|8|480.00|0"},
        {"Wednesday 22:00 - Workers' Day 2025 06:00, 6 of 8 hours on a Thursday he ordinarily "
         "works: s 18(5) deems the whole shift worked on the public holiday, none of it on the "
         "Wednesday, whose normal hours it still covers; s 18(2)(b): at least double the day's "
         "wage, 2 x 240.00 = 480.00, or if greater 240.00 + 8 x 30.00 = 480.00: the holiday's "
         "row pays the day, 240.00, the shift the rest, the greater of the day's wage and "
         "8 x 30.00",
         {{wednesday, 8, block(22, 6)}, {workersDay, SpecialDay, blank}},
         "16|0|0|0|8|480.00|0"},
        {"Wednesday 23:00 - Workers' Day 2025 05:00, 5 of 6 hours on the holiday: s 18(5); "
         "s 18(2)(b): 2 x 240.00 = 480.00, more than 240.00 + 6 x 30.00; 2 of the Wednesday's "
         "8 normal hours not worked",
         {{wednesday, 8, block(23, 5)}, {workersDay, SpecialDay, blank}},
         "16|0|0|0|6|480.00|2"},
        {"Freedom Day 2025, a Sunday, 23:00 - 03:00 into the Monday the Public Holidays Act "
         "s 2(1) makes a holiday, 3 of 4 hours on the Monday: the greater portion, s 18(5); "
         "s 18(2)(b): 2 x 240.00 = 480.00, more than 240.00 + 4 x 30.00",
         {{freedomDay, SpecialDay, block(23, 3)}, {mondayAfter, SpecialDay, blank}},
         "16|0|0|0|4|480.00|0"},
        {"Friday 22:00 - Human Rights Day 2026 06:00, a Saturday he does not ordinarily work, "
         "whose row pays nothing unworked: s 18(5); s 18(3): the day's wage plus the amount "
         "earned, 240.00 + 8 x 30.00 = 480.00",
         {{friday, 8, block(22, 6)}, {humanRightsDay, 0, blank}},
         "0|0|0|1|8|480.00|0"},
        {"Freedom Day 2025, a Sunday, 22:00 - 02:00 into that Monday, half on each: no greater "
         "portion on the Monday, it stays on the Sunday: s 16(1)(a): 2 x 4 x 30.00 = 240.00, "
         "s 18(3): 240.00 + 4 x 30.00 = 360.00 the greater; the Monday's row 240.00",
         {{freedomDay, SpecialDay, block(22, 2)}, {mondayAfter, SpecialDay, blank}},
         "20|0|0|0|4|600.00|0"},
    };
    ASSERT_NO_FATAL_FAILURE(payThirtyMondayToFriday());
    for (const auto &c : cases)
        EXPECT_EQ(carriedLine(c.rows), c.line) << c.words;
}

// A public holiday on a Saturday the week template does not have him work,
// Human Rights Day 2026, pays what s 18(3) asks and not s 18(2)'s double
// day, whether the clerk marked its row -1 or a night shift runs into it
// (the worker and wage of the test before).
TEST_F(RegisterStepsTest, APublicHolidayOnADayHeDoesNotWorkPaysTheDaysWagePlusTheWork)
{
    const QDate friday(2026, 3, 20), humanRightsDay(2026, 3, 21);
    const TimeBlock blank;
    const CarriedCase cases[] = {
        {"marked -1, worked 08:00-11:00: s 18(3), the ordinary daily wage plus the amount "
         "earned for the work, 240.00 + 3 x 30.00",
         {{humanRightsDay, SpecialDay, hoursFromEight(3)}},
         "11|0|0|0|3|330.00|0"},
        {"marked -1, not worked: s 18(2)(a) pays the day only where he would ordinarily work it",
         {{humanRightsDay, SpecialDay, blank}},
         "0|0|0|0|0|0.00|0"},
        {"Friday 23:00 - Saturday 03:00, 3 of 4 hours on the holiday: s 18(5) deems it the "
         "holiday's; s 18(3): 240.00 + 4 x 30.00; 4 of the Friday's 8 normal hours not worked",
         {{friday, 8, {QTime(23, 0), QTime(3, 0)}}, {humanRightsDay, 0, blank}},
         "12|0|0|0|4|360.00|4"},
    };
    ASSERT_NO_FATAL_FAILURE(payThirtyMondayToFriday());
    for (const auto &c : cases)
        EXPECT_EQ(carriedLine(c.rows), c.line) << c.words;
}

// A Monday, a 3-hour Sunday, Human Rights Day 2026 (a Saturday he does not
// ordinarily work) worked 3 hours and a Saturday-night shift into a Sunday,
// at R30.00 an hour with an 8-hour day: the Act asks 240.00 + 240.00
// (s 16(2)) + 330.00 (s 18(3)) + 480.00 (s 16(5), s 16(1)(a)) = 1,290.00,
// the last a double day on line 5.  Its rate is judged at the carry, where
// it is known to be a double day: less than two days' wages of his 8-hour
// day (2 x 8 x 30.00 for the hour, 2 x 240.00 for the day), or nothing, is
// refused with nothing carried.
TEST_F(RegisterStepsTest, DoubleDaysAreCarriedOnlyAtTwoDaysWagesAtLeast)
{
    const struct {
        const char *paidPer;
        double rate1;
        double rate5;
        const char *line; // Hoev1|Hoev5|TotVerd, or nothing: refused
    } cases[] = {
        {"Hour", 30, 480, "27|1|1290.00"},
        {"Hour", 30, 0, nullptr},
        {"Hour", 30, 240, nullptr},
        {"Hour", 30, 479.99, nullptr},
        // 27 hours carried as 3.38 days, rounded as the carry rounds
        {"Day", 240, 480, "3.38|1|1291.20"},
        {"Day", 240, 240, nullptr},
    };
    ASSERT_NO_FATAL_FAILURE(payThirtyMondayToFriday());
    inFolder(fixture.payrollFolder, ResetFile).writeString(ResetSection, DeeltalKey, "8");
    const QDate monday(2026, 3, 16), sunday(2026, 3, 22), humanRightsDay(2026, 3, 21);
    const QDate saturday(2026, 3, 7), sundayAfter(2026, 3, 8);
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.paidPer) + " " + std::to_string(c.rate5));
        ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(fixture, 1, QLatin1String(c.paidPer), 0));
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {1}));
        paySheet->edit();
        paySheet->field("Tarief1").setMoney(Money::fromDouble(c.rate1));
        paySheet->field("Tarief5").setMoney(Money::fromDouble(c.rate5));
        paySheet->field("Hoev1").setFloat(0);
        paySheet->field("Hoev5").setFloat(0);
        paySheet->post();
        data().paySheet.refresh();
        entries->emptyTable();
        addRow(1, monday, 8, 8);
        addRow(1, sunday, SpecialDay, 3);
        addRow(1, humanRightsDay, SpecialDay, 3);
        addRow(1, saturday, 0, block(22, 6));
        addRow(1, sundayAfter, SpecialDay, TimeBlock{});
        if (!c.line) {
            try {
                carryQuantities(data(), *entries, QStringLiteral("8"), workedWeekdays(*week));
                ADD_FAILURE() << "carried";
            } catch (const Error &error) {
                // He is named with his days: "1 <name>: 1 day(s) at ...".
                EXPECT_TRUE(error.message().contains(
                    QStringLiteral("1 %1: 1 day(s) at ").arg(paySheet->field("Naam").asString())))
                    << error.message().toStdString();
                EXPECT_TRUE(error.message().contains(
                    QStringLiteral("at %1 where the Act asks at least 480.00")
                        .arg(Money::fromDouble(c.rate5).toDouble(), 0, 'f', 2)))
                    << error.message().toStdString();
            }
            EXPECT_EQ(line(1, {"Hoev1", "Hoev5"}), "0|0");
            continue;
        }
        carryQuantities(data(), *entries, QStringLiteral("8"), workedWeekdays(*week));
        EXPECT_EQ(line(1, {"Hoev1", "Hoev5", "TotVerd"}), c.line);
        // Described as the register's double days, which the pay run judges so.
        EXPECT_EQ(line(1, {"Beskr5"}), "DagX2");
    }
}

// Line 5 says "DagX2" only while the carry puts double days on it: carried
// again without Family Day 2026's double day, it is its account's again.
TEST_F(RegisterStepsTest, LineFiveCarriedWithoutDoubleDaysIsItsAccountsAgain)
{
    ASSERT_NO_FATAL_FAILURE(payThirtyMondayToFriday());
    ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(fixture, 1, QStringLiteral("Hour"), 0));
    const QDate monday(2026, 3, 16), familyDay(2026, 4, 6);
    addRow(1, monday, 8, 8);
    addRow(1, familyDay, SpecialDay, 3);
    carryQuantities(data(), *entries, QStringLiteral("8"), workedWeekdays(*week));
    ASSERT_EQ(line(1, {"Hoev5", "Beskr5"}), "1|DagX2");
    entries->emptyTable();
    addRow(1, monday, 8, 8);
    carryQuantities(data(), *entries, QStringLiteral("8"), workedWeekdays(*week));
    EXPECT_EQ(line(1, {"Hoev5", "Beskr5"}), "0|Leave pay");
}

TEST_F(RegisterStepsTest, CreatesRowsAndCarriesRoundedSumsThroughTheRecordRules)
{
    setPeriod(3, QDate(2026, 3, 2), QDate(2026, 3, 4));
    seedWeekTemplate(databases(), *week);
    fillPeriodSetup(databases(), *period(), *week, *setup);
    addRow(9, QDate(2026, 3, 2), 8, 8); // no pay-sheet line: left alone
    createRegister(databases(), data().paySheet, *setup, *entries);
    EXPECT_EQ(entries->recordCount(), 3 * 3 + 1);

    entries->emptyTable();
    setPeriod(4, QDate(2026, 3, 1), QDate(2026, 3, 4)); // the days carried
    addRow(1, QDate(2026, 3, 2), 8, 10);
    addRow(1, QDate(2026, 3, 3), 8, 8.0 + 1.0 / 3);
    addRow(1, QDate(2026, 3, 1), -1, 7);   // a Sunday
    addRow(1, QDate(2026, 3, 4), -1, 1.5); // a holiday
    auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
    for (int number : {1, 2}) {
        ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {number}));
        paySheet->edit();
        paySheet->field("Tarief1").setMoney(Money::fromDouble(20));
        paySheet->field("Tarief5").setMoney(Money::fromDouble(2 * 9 * 20));
        paySheet->field("Hoev1").setFloat(99);
        paySheet->post();
    }
    data().paySheet.refresh();
    for (int run = 0; run < 2; ++run) {
        carryQuantities(data(), *entries, QStringLiteral("9"), WorkedWeekdays{});
        // The holiday: at least double his day of 8; 2.3333 hours of overtime
        // paid as 2.34, never rounded below what they earn.
        EXPECT_EQ(line(1, {"Hoev1", "Hoev2", "Hoev3", "Hoev5", "UreGewerk", "Bedr1"}),
                  "22.5|2.34|4.75|1|26.83|450.00");
        EXPECT_EQ(line(2, {"Hoev1", "Hoev2", "Hoev3", "Hoev5", "UreGewerk", "Bedr1"}),
                  "0|0|0|0|0|0.00");
    }
}

// Five 8-hour weekdays (plus a Saturday's 2 hours of overtime) carried onto
// line 1 as the payroll's "TimeWork (Account 1) is paid per" says: 40 hours
// by the hour, 5 days of D by the day, and a month's salary (normal quantity
// 1) left as it stood, never multiplied by 40; overtime is hours whatever
// line 1 is paid in (the salary's own week of 40 the week his rows make).
// A day-paid line without D is refused, and so is one
// whose rows' normal hours make a day shorter than the day of his line 1, his
// own (`Dagure`) or else the payroll's (`DEELTAL`): a full day would count
// 8/9 of a day and his hour be priced at a ninth of the day's wage where
// s 35(1) asks an eighth.  His own day of 8 in a payroll of 9 carries 5 days;
// his own day of 4 holds the rows' 8 to his 4, the rest overtime (s 10).
TEST_F(RegisterStepsTest, TheWageGoesOntoLineOneAsItIsPaid)
{
    const struct {
        const char *paidPer;
        double normalQuantity;
        double hoursPerDay;
        const char *deeltal;
        const char *line;   // Hoev1|Hoev2|UreGewerk, or nothing: refused
        double ownDay = 0;  // `Dagure`
        double ownWeek = 0; // `Weekure`
    } cases[] = {
        {"Hour", 195, 8, "9", "40|2|42"},    {"Day", 22, 8, "8", "5|2|42"},
        {"Day", 1, 8, "9", "1|2|42", 0, 40}, {"Period", 1, 8, "9", "1|2|42", 0, 40},
        {"Day", 22, 0, "8", nullptr},        {"Day", 22, 8, "9", nullptr},
        {"Day", 22, 8, "9", "5|2|42", 8},    {"Day", 22, 8, "8", "5|22|42", 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.paidPer) + " " + std::to_string(c.hoursPerDay) + " " +
                     c.deeltal + " " + std::to_string(c.ownDay));
        inFolder(fixture.payrollFolder, ResetFile)
            .writeString(ResetSection, DeeltalKey, QLatin1String(c.deeltal));
        ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(fixture, 1, QLatin1String(c.paidPer),
                                                   c.normalQuantity, c.ownDay, c.ownWeek));
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {1}));
        paySheet->edit();
        paySheet->field("Hoev1").setFloat(1);
        paySheet->post();
        data().paySheet.refresh();
        entries->emptyTable();
        for (int day = 0; day < 5; ++day)
            addRow(1, QDate(2026, 3, 2).addDays(day), 8, 8);
        addRow(1, QDate(2026, 3, 7), 0, 2);
        if (!c.line) {
            EXPECT_THROW(
                carryQuantities(data(), *entries, QString::number(c.hoursPerDay), WorkedWeekdays{}),
                Error);
            EXPECT_EQ(line(1, {"Hoev1"}), "1");
            continue;
        }
        carryQuantities(data(), *entries, QString::number(c.hoursPerDay), WorkedWeekdays{});
        EXPECT_EQ(line(1, {"Hoev1", "Hoev2", "UreGewerk"}), c.line);
    }
}

// A payroll paid by the day of 9 hours: Adams J works its day, Botha P his
// own of 8, Cloete M his own of 4, and employee 101 earns a month's salary
// over his own week of 40, days of 8.  Whatever D is, one carry counts each
// worker's rows in his own day: his 9 hours a day are one day and the rest
// past his day overtime (s 10), his sick day one day of his, filed and paid
// as that day (s 22).  Rows of 8
// normal hours would count Adams J's full day as 8/9 of one: refused by name.
TEST_F(RegisterStepsTest, TheDayPaidAreCarriedEachInHisOwnDayAtOnce)
{
    addBareEmployees(fixture, 1);
    ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(fixture, 101, QStringLiteral("Day"), 1, 0, 40));
    for (const auto &[number, ownDay] : {std::pair(1, 0.0), std::pair(2, 8.0), std::pair(5, 4.0)})
        ASSERT_NO_FATAL_FAILURE(
            setEmployeeLineOne(fixture, number, QStringLiteral("Day"), 22, ownDay));
    inFolder(fixture.payrollFolder, ResetFile).writeString(ResetSection, DeeltalKey, "9");
    const struct {
        const char *hoursPerDay; // D
        double rowsNormal;
        const char *lines; // Hoev1|Hoev2|SV|Afwesig of 1, 2, 5 and 101; nothing: refused
    } cases[] = {
        {"9", 9, "5|0|1|0 5|4|1|0 5|20|1|0 0|6|0|0"},
        {"8", 9, "5|0|1|0 5|4|1|0 5|20|1|0 0|6|0|0"},
        {"4", 9, "5|0|1|0 5|4|1|0 5|20|1|0 0|6|0|0"},
        {"9", 8, nullptr},
    };
    const QList<int> numbers{1, 2, 5, 101};
    const QStringList fields{"Hoev1", "Hoev2", "SV", "Afwesig"};
    auto settings = inFolder(fixture.payrollFolder, QStringLiteral("VERWERK.INI"));
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.hoursPerDay) + " " + std::to_string(c.rowsNormal));
        entries->emptyTable();
        for (const auto &[number, day] :
             {std::pair(1, 9.0), std::pair(2, 8.0), std::pair(5, 4.0), std::pair(101, 9.0)}) {
            for (int weekday = 0; weekday < 4; ++weekday)
                addRow(number, QDate(2026, 3, 2).addDays(weekday), c.rowsNormal,
                       number == 101 && weekday == 0 ? 10.0 : 9.0);
            addRow(number, QDate(2026, 3, 6), c.rowsNormal, number == 101 ? 9.0 : 0.0,
                   number == 101 ? 0.0 : day);
        }
        const QString typed = QLatin1String(c.hoursPerDay);
        if (!c.lines) {
            try {
                carryQuantities(data(), *entries, typed, WorkedWeekdays{});
                ADD_FAILURE() << "carried";
            } catch (const Error &error) {
                EXPECT_EQ(error.message(),
                          "1 Adams J is paid by the day for an ordinary day of 9 hours (the "
                          "payroll's \"Normal Hours Per Day \" in Setup > Overtime Calculation), "
                          "but his normal hours (\"Normale Ure\") in the attendance register make "
                          "a day of 8 hours: give him the day he works in his \"Own ordinary hours "
                          "a day (a day's wage)\" in the employee file, or set \"Normal Hours Per "
                          "Day \" in Setup > Overtime Calculation to it, or set his normal hours "
                          "(\"Normale Ure\") in the attendance register to his day, and carry the "
                          "quantities again. Nothing was carried.");
            }
            continue;
        }
        carryQuantities(data(), *entries, typed, WorkedWeekdays{});
        EXPECT_EQ(carryLeave(data(), *entries, typed, true, WorkedWeekdays{}, settings), QString());
        QStringList lines;
        for (int number : numbers)
            lines.append(QString::fromStdString(line(number, fields)));
        EXPECT_EQ(lines.join(u' ').toStdString(), c.lines);
    }
}

// Either carry finds a day of another period among the register's rows in
// its own transaction and writes nothing, naming the earliest such day, or
// the employee of a row whose date was cleared.
TEST_F(RegisterStepsTest, BothCarriesRefuseARegisterHoldingADayOutsideTheCurrentPeriod)
{
    setPeriod(3, QDate(2026, 3, 2), QDate(2026, 3, 4));
    const struct {
        QDate date; // of employee 2's third row
        const char *refusal;
    } cases[] = {
        {QDate(2026, 2, 27),
         "Die register hou 2026/02/27, 'n dag buite die huidige periode 3 (2026/03/02 - "
         "2026/03/04): voer die huidige periode in en skep die register weer. Niks is oorgedra "
         "nie."},
        {QDate(),
         "Die register hou 'n ry van werknemer 2 sonder 'n datum, geen dag van die huidige "
         "periode 3 (2026/03/02 - 2026/03/04) nie: voer die huidige periode in en skep die "
         "register weer. Niks is oorgedra nie."},
    };
    auto settings = inFolder(fixture.payrollFolder, QStringLiteral("VERWERK.INI"));
    const std::function<void()> carries[] = {
        [&] { carryQuantities(data(), *entries, QStringLiteral("8"), WorkedWeekdays{}); },
        [&] {
            carryLeave(data(), *entries, QStringLiteral("8"), false, WorkedWeekdays{}, settings);
        },
    };
    for (const auto &c : cases) {
        entries->emptyTable();
        addRow(1, QDate(2026, 3, 2), 8, 10, 0);
        addRow(2, QDate(2026, 3, 5), 8, 0, 8);
        addRow(2, c.date, 8, 9, 0);
        for (const auto &carry : carries) {
            try {
                carry();
                ADD_FAILURE() << "carried";
            } catch (const Error &error) {
                EXPECT_EQ(error.message(), c.refusal);
            }
            for (const int number : {1, 2})
                EXPECT_EQ(line(number, {"Hoev1", "UreGewerk", "SV"}), "0|0|0");
            EXPECT_FALSE(settings.readBool(QStringLiteral("SPOEDINSKRYWINGS"),
                                           QStringLiteral("ASV"), false));
        }
    }
}

TEST_F(RegisterStepsTest, ACarryThatFailsLeavesEveryLineAsItWas)
{
    addRow(1, QDate(2026, 3, 2), 8, 6);
    addRow(2, QDate(2026, 3, 2), 8, 6);
    Query trigger(databases());
    trigger.setDatabaseFolder(data().paySheet.databaseFolder());
    trigger.setSql(QStringLiteral("CREATE TRIGGER {db}.refuse BEFORE UPDATE ON BSTAAT "
                                  "WHEN NEW.Nommer = 2 BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    trigger.execute();
    EXPECT_ANY_THROW(carryQuantities(data(), *entries, QStringLiteral("9"), WorkedWeekdays{}));
    auto settings = inFolder(fixture.payrollFolder, QStringLiteral("VERWERK.INI"));
    EXPECT_ANY_THROW(
        carryLeave(data(), *entries, QStringLiteral("9"), false, WorkedWeekdays{}, settings));
    EXPECT_EQ(line(1, {"Hoev1", "UreGewerk", "SV"}), "0|0|0");
    EXPECT_FALSE(
        settings.readBool(QStringLiteral("SPOEDINSKRYWINGS"), QStringLiteral("ASV"), false));
}

TEST_F(RegisterStepsTest, CarriesLeaveInDaysOrHoursWithTheRemarks)
{
    auto settings = inFolder(fixture.payrollFolder, QStringLiteral("VERWERK.INI"));
    for (const char *typed : {"x", "0"})
        EXPECT_EQ(
            carryLeave(data(), *entries, QLatin1String(typed), true, WorkedWeekdays{}, settings),
            QStringLiteral("\"Week Opstelling > Gemiddelde Normale werksure per dag\" holds "
                           "\"%1\", which is no hours of a day: type a number above 0 and "
                           "at most 24. Nothing was written.")
                .arg(QLatin1String(typed)));
    EXPECT_FALSE(
        settings.readBool(QStringLiteral("SPOEDINSKRYWINGS"), QStringLiteral("ASV"), false));

    const QString longRemark(30, u'r');
    addRow(1, QDate(2026, 3, 2), 8, 0, 8, longRemark);
    addRow(1, QDate(2026, 3, 3), 8, 0, 8, longRemark);
    addRow(1, QDate(2026, 3, 4), 8, 6, 2);
    addRow(1, QDate(2026, 3, 5), 8, 5); // 3 hours absent
    for (int day = 0; day < 7; ++day)
        addRow(2, QDate(2026, 3, 2 + day), 8, 8);
    EXPECT_EQ(carryLeave(data(), *entries, QStringLiteral("9"), true, WorkedWeekdays{}, settings),
              QString());
    EXPECT_EQ(line(1, {"SV", "Afwesig", "Opmerking"}),
              (QStringLiteral("2.25|0.375|/") + longRemark + QLatin1Char('/') + QString(18, u'r'))
                  .toStdString());
    EXPECT_EQ(line(2, {"Opmerking"}), "///////");
    EXPECT_TRUE(
        settings.readBool(QStringLiteral("SPOEDINSKRYWINGS"), QStringLiteral("ASV"), false));
    EXPECT_EQ(carryLeave(data(), *entries, QStringLiteral("9"), false, WorkedWeekdays{}, settings),
              QString());
    EXPECT_EQ(line(1, {"SV", "Afwesig"}), "18|3");
}

TEST_F(RegisterStepsTest, ClearsEveryRowsLeave)
{
    addRow(1, QDate(2026, 3, 2), 8, 0, 8, QStringLiteral("siek"));
    addRow(2, QDate(2026, 3, 2), 8, 0, 4, QStringLiteral("dokter"));
    clearRegisterLeave(databases(), data().paySheet, *entries);
    for (entries->first(); !entries->eof(); entries->next()) {
        EXPECT_TRUE(entries->field("SV").isNull());
        EXPECT_EQ(entries->field("Opmerking").asString(), QString());
        EXPECT_DOUBLE_EQ(entries->field("Normale Ure").asFloat(), 8);
    }
}

TEST_F(RegisterStepsTest, SettingsRoundTripThroughVerwerkIni)
{
    auto settings = inFolder(fixture.payrollFolder, QStringLiteral("VERWERK.INI"));
    const RegisterSettings defaults = readRegisterSettings(settings);
    EXPECT_EQ(defaults.hoursPerDay, "9");
    EXPECT_TRUE(defaults.inDays);
    writeRegisterSettings(settings, {QStringLiteral("8.5"), false});
    const RegisterSettings read = readRegisterSettings(settings);
    EXPECT_EQ(read.hoursPerDay, "8.5");
    EXPECT_FALSE(read.inDays);
}

} // namespace
} // namespace velder
