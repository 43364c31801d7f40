// What "Summarize" pays a worked Sunday or public holiday, on the pay sheet's
// lines at the Act's factors, against the Basic Conditions of Employment Act
// worked out by hand.
#include "attendance/paid_cases_support.h"
#include "attendance/register_days_support.h"
#include "attendance/summaries/hours_summary.h"
#include "payrun/pay_sheet_support.h"

#include "platform/money/money.h"

namespace velder {
namespace {

class ActsMinimumTest : public RegisterDaysTest {
protected:
    // The pay of employee 1's register `days` after "Summarize": lines 1 to 3
    // at the hourly wage, one and a half times it and double it.
    Money paidFor(const QList<DayRowValues> &days, const QStringList &tariffs)
    {
        clock.goTo(1);
        Table &rows = clock.data.attendanceRegister;
        while (!rows.isEmpty()) {
            rows.first();
            rows.deleteRecord();
        }
        Table &paySheet = clock.data.paySheet;
        paySheet.edit();
        for (int line = 1; line <= 3; ++line) {
            paySheet.field(QStringLiteral("Hoev%1").arg(line)).setFloat(0);
            paySheet.field(QStringLiteral("Tarief%1").arg(line))
                .setMoney(*Money::parse(tariffs[line - 1]));
        }
        paySheet.post();
        addDays(1, days);
        prompt.queueAnswer(Answer::Yes);
        summarize(
            run, clock.life.values, [&] { clock.life.values.selectedDate = QDate(2000, 1, 1); },
            [] {});
        clock.goTo(1);
        Money paid;
        for (int line = 1; line <= 3; ++line)
            paid += paySheet.field(QStringLiteral("Bedr%1").arg(line)).asMoney();
        return paid;
    }

    using PaidCase = ActsCase<QList<DayRowValues>>;

    // Each case's pay at R30.00 an hour.
    void expectPaidAtThirty(const QList<PaidCase> &cases)
    {
        expectActsCases<QList<DayRowValues>>(cases, [this](const QList<DayRowValues> &days) {
            return paidFor(days, {"30.00", "45.00", "60.00"});
        });
    }

    SummaryRun run{clock.data, clock.life.settings, clock.life.formats};
};

// A register day of `normal` hours, worked from `fromHour` to `toHour`.
DayRowValues workedDay(const QDate &date, double normal, int fromHour, int toHour)
{
    return {date, "", normal, 0, 0, 0, 0, false, QTime(fromHour, 0), QTime(toHour, 0)};
}

// The ordinary day is 9 hours less the hour's lunch (taken off a day longer
// than 6 hours): 8 hours, R240.00 at R30.00 an hour, R241.84 at R30.23.
TEST_F(ActsMinimumTest, AWorkedSundayOrPublicHolidayIsPaidAtLeastTheActsMinimum)
{
    const QStringList wage30{"30.00", "45.00", "60.00"};
    const QStringList wage3023{"30.23", "45.345", "60.46"};
    const DayRowValues ordinaryMonday{QDate(2024, 4, 22), "", 9};
    const struct {
        const char *words;
        QList<DayRowValues> days;
        QStringList tariffs;
        const char *rands;
    } cases[] = {
        // Freedom Day 2024 on a Saturday, not a day he ordinarily works, worked 08:00-11:00.
        {"s 18(3): the ordinary daily wage plus the amount earned for the work that day, "
         "240.00 + 3 x 30.00",
         {ordinaryMonday, {QDate(2024, 4, 27), "", 0, 0, 0, 0, 0, true, QTime(8, 0), QTime(11, 0)}},
         wage30,
         "330.00"},
        // A Sunday worked 08:00-11:00, the register holding no day with normal
        // hours: the ordinary day is the normal hours setup's (the shift's
        // 08:00-17:00), less lunch.
        {"s 16(1)(a): double the wage for each hour worked, 2 x 3 x 30.00 = 180.00; "
         "s 16(2): not less than the ordinary daily wage, 240.00",
         {{QDate(2024, 4, 28), "", 0, 0, 0, 0, 0, true, QTime(8, 0), QTime(11, 0)}},
         wage30,
         "240.00"},
        // After "Change Fridays to double time": Friday 18 December, a holiday,
        // worked 08:00-17:00 ...
        {"s 18(2): at least double the ordinary daily wage, 2 x 241.84, or, if greater, the "
         "ordinary daily wage plus the wage for each hour worked, 241.84 + 8 x 30.23",
         {{QDate(2026, 12, 18), "", 9, 0, 0, 0, 0, true, QTime(8, 0), QTime(17, 0)}},
         wage3023,
         "483.68"},
        // ... and Sunday 20 December, its holiday mark taken away, worked 08:00-13:00.
        {"s 16(1)(a): double the wage for each hour worked, 2 x 5 x 30.23 = 302.30, "
         "more than the ordinary daily wage (s 16(2))",
         {ordinaryMonday,
          {QDate(2026, 12, 20), "", 0, 0, 0, 0, 0, false, QTime(8, 0), QTime(13, 0)}},
         wage3023,
         "302.30"},
        // A Sunday he ordinarily works (9 normal hours, no holiday mark), worked 08:00-11:00 ...
        {"s 16(1)(b): one and a half times the wage for each hour worked, 1.5 x 3 x 30.00 = "
         "135.00; s 16(2): not less than the ordinary daily wage, 240.00",
         {{QDate(2024, 4, 28), "", 9, 0, 0, 0, 0, false, QTime(8, 0), QTime(11, 0)}},
         wage30,
         "240.00"},
        // ... and 08:00-17:00.
        {"s 16(1)(b): one and a half times the wage for each hour worked, 1.5 x 8 x 30.00",
         {{QDate(2024, 4, 28), "", 9, 0, 0, 0, 0, false, QTime(8, 0), QTime(17, 0)}},
         wage30,
         "360.00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(paidFor(c.days, c.tariffs).toString().toStdString(), c.rands) << c.words;
}

// A month's salary (normal quantity 1) already pays his ordinary days, a
// public holiday he would ordinarily work among them (s 18(2)(a)): Summarize
// adds on lines 2 and 3 only what the Act asks beyond it, never less.  His
// hour is worth R30.00 (lines 2 and 3 at 45.00 and 60.00), his ordinary day
// 9 hours less the hour's lunch: 8 hours, R240.00.
TEST_F(ActsMinimumTest, ASalaryGetsWhatTheActAsksBeyondTheDaysItPays)
{
    ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(clock.payroll.fixture, 1, "Period", 1));
    const QStringList salary{"5200.00", "45.00", "60.00"};
    const auto day = [](const QDate &date, double normal, int fromHour = 0, int toHour = 0) {
        return toHour > 0 ? workedDay(date, normal, fromHour, toHour)
                          : DayRowValues{date, "", normal};
    };
    const QDate freedomDay2026(2026, 4, 27); // a Monday
    const QDate freedomDay2024(2024, 4, 27); // a Saturday
    const QDate sunday(2024, 4, 28), monday(2024, 4, 22);
    const struct {
        const char *words;
        QList<DayRowValues> days;
        const char *rands; // lines 2 and 3
    } cases[] = {
        {"Freedom Day 2026 on a Monday he works, worked 08:00-11:00: s 18(2)(b), at least "
         "double the day's wage, 2 x 240.00, of which the salary pays 240.00",
         {day(freedomDay2026, 9, 8, 11)},
         "240.00"},
        {"the same worked 08:00-17:00: s 18(2)(b), 2 x 240.00 or 240.00 + 8 x 30.00, of which "
         "the salary pays 240.00",
         {day(freedomDay2026, 9, 8, 17)},
         "240.00"},
        {"the same not worked: s 18(2)(a), the day's wage, which the salary pays",
         {day(freedomDay2026, 9)},
         "0.00"},
        {"Freedom Day 2024 on a Saturday he does not work, worked 08:00-11:00: s 18(3), "
         "240.00 + 3 x 30.00, none of it in the salary",
         {day(monday, 9), day(freedomDay2024, 0, 8, 11)},
         "330.00"},
        {"a Sunday he does not work, worked 08:00-11:00: s 16(2), the ordinary daily wage",
         {day(monday, 9), day(sunday, 0, 8, 11)},
         "240.00"},
        {"a Sunday he ordinarily works (9 normal hours), worked 08:00-17:00: s 16(1)(b), "
         "1.5 x 8 x 30.00 = 360.00, of which the salary pays his 8 ordinary hours, 240.00",
         {day(sunday, 9, 8, 17)},
         "120.00"},
        {"a Monday worked 08:00-18:00: s 10(2), 1.5 x 30.00 for the hour past his 8",
         {day(monday, 9, 8, 18)},
         "45.00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(paidFor(c.days, salary).toString().toStdString(), c.rands) << c.words;
}

// s 35(1): a salary's hour is the wage over the ordinary hours it pays for.
// His week on the clock, Monday to Friday 9 hours less the hour's lunch, is
// 40 hours; priced over the monthly payroll's 195 hours (45 a week) his hour
// would be R5,200.00 / 195 = R26.67 where R30.00 is due, so Summarize names
// the field his own week goes into and writes nothing; given his own week of
// 40 it prices the Monday's hour past his 8 at 1.5 x 30.00.  An own week of
// 45, a day of 9, would pay his ninth hours as overtime on top of the salary
// paying them: refused, naming the clock's day.
TEST_F(ActsMinimumTest, ASalarysHoursAreSummarizedOnlyOverHisOwnWeekOrThePayrolls)
{
    const QDate monday(2024, 3, 4);
    QList<DayRowValues> week;
    for (int day = 0; day < 7; ++day)
        week.append(day == 0
                        ? DayRowValues{monday, "", 9, 0, 0, 0, 0, false, QTime(8, 0), QTime(18, 0)}
                        : DayRowValues{monday.addDays(day), "", day < 5 ? 9.0 : 0.0});
    const struct {
        double ownWeek; // `Weekure`
        const char *refusal;
        const char *rands; // lines 2 and 3
    } cases[] = {
        {0,
         "1 Adams J earns a period's wage for 195 hours a period, a week of 45 hours (the "
         "payroll's \"Normal Hours Per Period \" in Setup > Overtime Calculation), but his normal "
         "hours on the clock make a week of 40 hours, 173.33 hours a period: give him the week he "
         "works in his \"Own ordinary hours a week (a period's wage)\" in the employee file, or "
         "set \"Normal Hours Per Period \" in Setup > Overtime Calculation to its hours a period, "
         "or set his normal hours on the clock to his week, and summarize again. Nothing was "
         "summarized.",
         nullptr},
        {40, nullptr, "45.00"},
        {45,
         "1 Adams J earns a period's wage for an ordinary day of 9 hours (45 hours a week over "
         "the days worked, his own \"Own ordinary hours a week (a period's wage)\" in the "
         "employee file), but his normal hours on the clock make a day of 8 hours: set his \"Own "
         "ordinary hours a week (a period's wage)\" in the employee file to the week he works, "
         "or set his normal hours on the clock to his day, and summarize again. Nothing was "
         "summarized.",
         nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ownWeek);
        ASSERT_NO_FATAL_FAILURE(
            setEmployeeLineOne(clock.payroll.fixture, 1, "Period", 1, 0, c.ownWeek));
        QString refusal;
        Money paid;
        try {
            paid = paidFor(week, {"5200.00", "45.00", "60.00"});
        } catch (const Error &error) {
            refusal = error.message();
        }
        EXPECT_EQ(refusal, QString::fromLatin1(c.refusal));
        if (c.rands) {
            EXPECT_EQ(paid.toString().toStdString(), c.rands);
        }
    }
}

// The same week on the clock where the pay week starts on another day than
// Monday: seven days from a Wednesday, or from a Sunday, hold no whole
// Monday-to-Sunday week, yet make his week of 40 hours all the same, which
// priced over the payroll's 45 would make his hour too small.
TEST_F(ActsMinimumTest, ASalarysWeekOnTheClockIsHisWhateverDayThePayWeekStartsOn)
{
    ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(clock.payroll.fixture, 1, "Period", 1));
    for (const QDate &first : {QDate(2024, 3, 6), QDate(2024, 3, 3)}) {
        SCOPED_TRACE(first.toString(Qt::ISODate).toStdString());
        QList<DayRowValues> week;
        for (int day = 0; day < 7; ++day) {
            const QDate date = first.addDays(day);
            const double normal = date.dayOfWeek() <= 5 ? 9.0 : 0.0;
            week.append(date.dayOfWeek() == Qt::Sunday
                            ? workedDay(date, normal, 8, 11)
                            : DayRowValues{date, "", normal, 0, 0, 0, 0, false, QTime(8, 0),
                                           QTime(8 + int(normal), 0)});
        }
        try {
            paidFor(week, {"5200.00", "45.00", "60.00"});
            ADD_FAILURE() << "summarized";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(
                QStringLiteral("but his normal hours on the clock make a week of 40 hours")))
                << error.message().toStdString();
        }
    }
}

// s 35(1): a day's wage over the hours of his ordinary day.  In a payroll
// paid by the day of 8 hours, a half-day worker earns R120.00 for his own
// 4-hour day and a full-day worker R240.00 for the payroll's 8 (9 on the
// clock less the hour's lunch): R30.00 an hour each, lines 2 and 3 at 45.00
// and 60.00.
TEST_F(ActsMinimumTest, ADayWageIsSummarizedOverHisOwnOrdinaryDay)
{
    const QDate monday(2024, 4, 22), sunday(2024, 4, 28);
    const struct {
        double ownDay; // `Dagure`, 0 the payroll's
        const char *dayWage;
        QList<PaidCase> cases; // lines 1 to 3
    } workers[] = {
        {4,
         "120.00",
         {{"the half-day worker's Monday 08:00-13:00: his day, 120.00, and s 10(2), 1.5 x 30.00 "
           "for the hour past his 4, not 1.5 x 15.00 over the payroll's 8",
           {workedDay(monday, 4, 8, 13)},
           "165.00"},
          {"his Monday and a Sunday 08:00-10:00: s 16(1)(a), 2 x 2 x 30.00 = 120.00, and "
           "s 16(2), not less than his ordinary daily wage, 120.00; not the 240.00 of an 8-hour "
           "day",
           {workedDay(monday, 4, 8, 12), workedDay(sunday, 0, 8, 10)},
           "240.00"}}},
        {0,
         "240.00",
         {{"the full-day worker's Monday and the same Sunday: s 16(2), his ordinary daily wage, "
           "240.00",
           {workedDay(monday, 9, 8, 17), workedDay(sunday, 0, 8, 10)},
           "480.00"}}},
    };
    inFolder(clock.payroll.fixture.payrollFolder, ResetFile)
        .writeString(ResetSection, DeeltalKey, QStringLiteral("8"));
    for (const auto &worker : workers) {
        ASSERT_NO_FATAL_FAILURE(
            setEmployeeLineOne(clock.payroll.fixture, 1, QStringLiteral("Day"), 22, worker.ownDay));
        expectActsCases<QList<DayRowValues>>(worker.cases, [&](const QList<DayRowValues> &days) {
            return paidFor(days, {QLatin1String(worker.dayWage), "45.00", "60.00"});
        });
    }
}

// A public holiday on a Sunday stays one (Public Holidays Act s 2(1)): worked
// by an employee who does not ordinarily work Sundays it pays the greater of
// what ss 16 and 18 give.  R30.00 an hour; the ordinary day of 9 hours less
// lunch is 8 hours (R240.00), one of 4 hours keeps its 4 (R120.00).
TEST_F(ActsMinimumTest, ASundayThatIsAPublicHolidayPaysTheGreaterOfSections16And18)
{
    const auto sundayWorked = [](const QDate &date, int hours) {
        return DayRowValues{date, "", 0, 0, 0, 0, 0, true, QTime(8, 0), QTime(8 + hours, 0)};
    };
    expectPaidAtThirty({
        // Youth Day 2024, worked 08:00-11:00.
        {"s 16(1)(a), (2): 2 x 3 x 30.00 = 180.00, at least the ordinary daily wage 240.00; "
         "s 18(3): the ordinary daily wage plus the amount earned, 240.00 + 3 x 30.00 = 330.00",
         {{QDate(2024, 6, 10), "", 9}, sundayWorked(QDate(2024, 6, 16), 3)},
         "330.00"},
        // Freedom Day 2025 by a half-day worker, worked 08:00-10:00.
        {"s 16(1)(a), (2): 2 x 2 x 30.00 = 120.00, the ordinary daily wage 120.00; "
         "s 18(3): 120.00 + 2 x 30.00 = 180.00",
         {{QDate(2025, 4, 22), "", 4}, sundayWorked(QDate(2025, 4, 27), 2)},
         "180.00"},
        // Women's Day 2026, worked 08:00-12:00.
        {"s 16(1)(a): 2 x 4 x 30.00 = 240.00; s 18(3): 240.00 + 4 x 30.00 = 360.00",
         {{QDate(2026, 8, 3), "", 9}, sundayWorked(QDate(2026, 8, 9), 4)},
         "360.00"},
        // An ordinary Sunday stays under s 16 alone.
        {"s 16(1)(a), (2): 2 x 3 x 30.00 = 180.00, at least the ordinary daily wage 240.00",
         {{QDate(2024, 6, 10), "", 9}, sundayWorked(QDate(2024, 6, 23), 3)},
         "240.00"},
    });
}

// The Holiday tick marks every Sunday as a double-time day and lets the clerk
// mark a declared day: it neither makes an ordinary Sunday a public holiday
// nor, taken off, makes a public holiday an ordinary day.  R30.00 an hour; the
// ordinary day of 9 hours less lunch is 8 hours (R240.00).
TEST_F(ActsMinimumTest, TheHolidayTickNeitherMakesNorUnmakesAPublicHoliday)
{
    const auto day = [](const QDate &date, double normal, bool tick, int hours = 0) {
        return hours > 0 ? DayRowValues{date, "", normal, 0,           0,
                                        0,    0,  tick,   QTime(8, 0), QTime(8 + hours, 0)}
                         : DayRowValues{date, "", normal, 0, 0, 0, 0, tick};
    };
    const DayRowValues monday = day(QDate(2024, 6, 10), 9, false);
    const QDate youthDay2024(2024, 6, 16), freedomDay2026(2026, 4, 27);
    const QDate ordinarySunday(2024, 6, 23);
    expectPaidAtThirty({
        {"Youth Day 2024 on a Sunday, tick off, worked 08:00-11:00: s 18(3), the ordinary "
         "daily wage plus the amount earned, 240.00 + 3 x 30.00",
         {monday, day(youthDay2024, 0, false, 3)},
         "330.00"},
        {"Freedom Day 2026 on a Monday he works, tick off, not worked: s 18(2)(a), the wage "
         "for that day",
         {day(freedomDay2026, 9, false)},
         "240.00"},
        {"the same worked 08:00-11:00: s 18(2)(b), at least double the wage for that day, "
         "2 x 240.00, or if greater 240.00 + 3 x 30.00",
         {day(freedomDay2026, 9, false, 3)},
         "480.00"},
        {"a Sunday he ordinarily works (9 normal hours), ticked, worked 08:00-11:00: "
         "s 16(1)(b), 1.5 x 3 x 30.00 = 135.00; s 16(2), the ordinary daily wage",
         {day(ordinarySunday, 9, true, 3)},
         "240.00"},
        {"the same worked 08:00-17:00: the tick's double time, 2 x 8 x 30.00, above s 16(1)(b)'s "
         "1.5 x 8 x 30.00",
         {day(ordinarySunday, 9, true, 9)},
         "480.00"},
        {"the same not worked: s 16 pays only hours worked on a Sunday",
         {day(ordinarySunday, 9, true)},
         "0.00"},
        {"Wednesday 22:00 - Workers' Day 2025 06:00, tick off, a Thursday he ordinarily works: "
         "s 18(5) deems the whole shift worked on the public holiday; s 18(2)(b), at least "
         "double the wage for that day, 2 x 240.00, or if greater 240.00 + 7 x 30.00",
         {{QDate(2025, 4, 30), "", 9, 0, 0, 0, 0, false, QTime(22, 0), QTime(6, 0)},
          day(QDate(2025, 5, 1), 9, false)},
         "480.00"},
    });
}

// A shift across midnight is paid on the day the Act deems it worked.  A
// Monday-to-Friday worker at R30.00 an hour, his ordinary day 9 hours less
// the hour's lunch: 8 hours, R240.00; each night shift is 8 hours, 7 after lunch.
TEST_F(ActsMinimumTest, AShiftAcrossMidnightIsPaidOnTheDayTheActDeemsItWorked)
{
    const auto day = [](const QDate &date, double normal, bool holiday, const QTime &in = {},
                        const QTime &out = {}) {
        return DayRowValues{date, "", normal, 0, 0, 0, 0, holiday, in, out};
    };
    const QDate saturday(2024, 4, 20), sunday(2024, 4, 21), monday(2024, 4, 22);
    const auto saturdayNight = [&](const QTime &in, const QTime &out) {
        return QList<DayRowValues>{day(saturday, 0, false, in, out), day(sunday, 0, true),
                                   day(monday, 9, false)};
    };
    expectPaidAtThirty({
        {"Saturday 22:00 - Sunday 06:00, 6 of 8 hours on the Sunday: s 16(5) deems the whole "
         "shift worked on the Sunday, s 16(1)(a): 2 x 7 x 30.00",
         saturdayNight(QTime(22, 0), QTime(6, 0)), "420.00"},
        {"Saturday 20:00 - Sunday 04:00, half on each: s 16(5) deems it the Sunday's unless the "
         "greater portion was worked on the other day, 2 x 7 x 30.00",
         saturdayNight(QTime(20, 0), QTime(4, 0)), "420.00"},
        {"Saturday 18:00 - Sunday 02:00, the greater portion on the Saturday: s 16(5) deems it "
         "the Saturday's, overtime at 1.5 x 7 x 30.00",
         saturdayNight(QTime(18, 0), QTime(2, 0)), "315.00"},
        {"Sunday 22:00 - Monday 06:00: s 16(5) deems it the Monday's, 7 x 30.00 = 210.00; the "
         "Sunday's rule pays it more, 2 x 7 x 30.00",
         {day(sunday, 0, true, QTime(22, 0), QTime(6, 0)), day(monday, 9, false)},
         "420.00"},
        {"Wednesday 22:00 - Workers' Day 2025 06:00, a Thursday he ordinarily works: s 18(5) "
         "deems the whole shift worked on the public holiday, nothing on the Wednesday; s "
         "18(2)(b): at least double the ordinary daily wage, 2 x 240.00 = 480.00, or if "
         "greater 240.00 + 7 x 30.00 = 450.00",
         {day(QDate(2025, 4, 30), 9, false, QTime(22, 0), QTime(6, 0)),
          day(QDate(2025, 5, 1), 9, true)},
         "480.00"},
    });
}

// A shift into the day after the period's last day, which has no row there,
// is paid in this period by the rule of that day as the calendar has it (the
// same worker and wage).  Its normal hours are those of the same day a week
// before.
TEST_F(ActsMinimumTest, AShiftIntoTheDayAfterThePeriodIsPaidByThatDaysRule)
{
    const auto day = [](const QDate &date, double normal, const QTime &in = {},
                        const QTime &out = {}) {
        return DayRowValues{date, "", normal, 0, 0, 0, 0, false, in, out};
    };
    const DayRowValues monday = day(QDate(2024, 4, 15), 9);
    const QDate saturday(2024, 4, 20);
    expectPaidAtThirty({
        {"Saturday 22:00 - Sunday 06:00, the Sunday the next period's first day: s 16(5) deems "
         "the whole shift worked on the Sunday, s 16(1)(a): 2 x 7 x 30.00",
         {monday, day(saturday, 0, QTime(22, 0), QTime(6, 0))},
         "420.00"},
        {"Saturday 18:00 - Sunday 02:00, the greater portion on the Saturday: s 16(5) deems it "
         "the Saturday's, overtime at 1.5 x 7 x 30.00",
         {monday, day(saturday, 0, QTime(18, 0), QTime(2, 0))},
         "315.00"},
        {"Wednesday 30 April 2025 22:00 - Workers' Day 06:00, the period ending on the Wednesday "
         "and the Thursday before a day of 9 normal hours: s 18(5) deems the whole shift worked "
         "on the public holiday; s 18(2)(b)(i): at least double the wage he would ordinarily have "
         "received, 2 x 240.00 = 480.00, more than (ii) 240.00 + 7 x 30.00 = 450.00; the "
         "holiday's own row pays 240.00 of it unworked in the next period (s 18(2)(a)), so this "
         "period pays the rest",
         {day(QDate(2025, 4, 24), 9), day(QDate(2025, 4, 30), 9, QTime(22, 0), QTime(6, 0))},
         "240.00"},
        {"the same night, the register holding no Thursday before, so not a day he would "
         "ordinarily work: s 18(3): the ordinary daily wage plus the amount earned, 240.00 + 7 x "
         "30.00",
         {day(QDate(2025, 4, 29), 9), day(QDate(2025, 4, 30), 9, QTime(22, 0), QTime(6, 0))},
         "450.00"},
    });
}

// A night shift into a public holiday that is the next period's first day is
// paid no more over the two periods than when both days are in one: the
// holiday's day wage once (s 18(2)(b): 2 x 240.00 = 480.00 at most here).
TEST_F(ActsMinimumTest, AShiftIntoAHolidayInTheNextPeriodPaysTheHolidayOnce)
{
    const DayRowValues thursdayBefore{QDate(2025, 4, 24), "", 9};
    const DayRowValues wednesday{QDate(2025, 4, 30), "",         9, 0, 0, 0, 0, false,
                                 QTime(22, 0),       QTime(6, 0)};
    const DayRowValues workersDay{QDate(2025, 5, 1), "", 9, 0, 0, 0, 0, true};
    const QStringList wage{"30.00", "45.00", "60.00"};
    const Money onePeriod = paidFor({thursdayBefore, wednesday, workersDay}, wage);
    const Money twoPeriods =
        paidFor({thursdayBefore, wednesday}, wage) + paidFor({workersDay}, wage);
    EXPECT_EQ(twoPeriods.toString().toStdString(), onePeriod.toString().toStdString());
}

} // namespace
} // namespace velder
