// What the register weeks pay a worked Sunday or public holiday, totalled
// either way and posted in hours to the pay sheet's lines at R30.00, R45.00
// and R60.00 an hour, against the Basic Conditions of Employment Act worked
// out by hand.
#include "capture/registerweeks/register_extra_commands.h"
#include "capture/registerweeks/register_totals.h"
#include "capture/registerweeks/week_registers_support.h"
#include "payrun/pay_sheet_support.h"
#include "payrun/paysheettools/pay_sheet_tools.h"
#include "payrun/processing/pay_run_refusals.h"
#include "payrun/processing/process_command.h"
#include "platform/error.h"
#include "platform/money/money.h"
#include "support/table_rows.h"

#include <gtest/gtest.h>

#include <optional>

namespace velder {
namespace {

// An employee paid by the day, without his own day, in a payroll whose day of
// 9 hours is not the day table's 8.
const char *const PayrollsDayRefusal =
    "1 Adams J is paid by the day for an ordinary day of 9 hours (the payroll's \"Normal "
    "Hours Per Day \" in Setup > Overtime Calculation), but the normal hours (Nhrs) of the "
    "days on \"Register week 5 and setup\" make a day of 8 hours: give him the day he works "
    "in his \"Own ordinary hours a day (a day's wage)\" in the employee file, or set "
    "\"Normal Hours Per Day \" in Setup > Overtime Calculation to it, or set the normal "
    "hours (Nhrs) of the days on \"Register week 5 and setup\" to his day, and post again. "
    "Nothing was written.";

class RegisterWeeksActsMinimum : public WeekRegisters {
protected:
    RegisterWeeksActsMinimum()
    {
        // An ordinary day of 8 hours, R240.00, in the day table and as the
        // payroll's day of line 1; a week of 40 hours, 40 x 52 / 12 = 173.33
        // a month.
        setOrdinaryDay(8, "8");
        setHoursPerPeriod("173.33");
        set(1, {{"Tarief1", 30}, {"Tarief2", 45}, {"Tarief3", 60}});
    }

    // The day table's row `day`, dated `date` as the clock's forms date it.
    void setDatedDay(const char *day, const QDate &date, double normal, bool tick)
    {
        ASSERT_NO_FATAL_FAILURE(setDay(QLatin1String(day), normal, tick));
        Table &days = payroll.data.paySheetHours;
        days.edit();
        days.field("Date").setDate(date);
        days.post();
    }

    // Employee 1 paid this period, the others not.
    void payOnlyEmployeeOne()
    {
        Table &paySheet = payroll.data.paySheet;
        for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
            paySheet.edit();
            paySheet.field("Betaal").setString(paySheet.field("Nommer").asInteger() == 1
                                                   ? QStringLiteral("Betaal")
                                                   : QStringLiteral("Betaal nie"));
            paySheet.post();
        }
    }

    Money paidFor(RegisterTotalling way, const WeekHours &hours)
    {
        setWeek(1, 1, hours);
        totalRegister(payroll.data, way, nullptr);
        payroll.prompt.queueAnswer(Answer::Yes);
        postRegister(payroll.data, payroll.prompt, RegisterPosting::Hours, nullptr);
        Table &paySheet = payroll.data.paySheet;
        EXPECT_TRUE(paySheet.locate({QStringLiteral("Nommer")}, {1}));
        Money paid;
        for (const char *line : {"Bedr1", "Bedr2", "Bedr3"})
            paid += paySheet.field(QLatin1String(line)).asMoney();
        return paid;
    }
};

TEST_F(RegisterWeeksActsMinimum, AWorkedSundayOrPublicHolidayIsPaidAtLeastTheActsMinimum)
{
    const struct {
        const char *words;
        const char *holiday; // the day of week 1 marked a public holiday, if any
        WeekHours hours;
        const char *rands;
    } cases[] = {
        {"s 16(1)(a): double the wage for each hour worked, 2 x 3 x 30.00 = 180.00; s 16(2): not "
         "less than the ordinary daily wage, 240.00",
         nullptr,
         {0, 0, 0, 0, 0, 0, 3},
         "240.00"},
        {"s 16(1)(a): double the wage for each hour worked, 2 x 5 x 30.00 = 300.00, more than the "
         "ordinary daily wage (s 16(2))",
         nullptr,
         {0, 0, 0, 0, 0, 0, 5},
         "300.00"},
        {"s 18(3), a Saturday he does not ordinarily work: the ordinary daily wage plus the "
         "amount earned for the work that day, 240.00 + 3 x 30.00",
         "1S",
         {0, 0, 0, 0, 0, 3, 0},
         "330.00"},
        {"s 18(2), a Monday he ordinarily works: at least double the ordinary daily wage, "
         "2 x 240.00, or the ordinary daily wage plus the amount earned for the work that day, "
         "240.00 + 3 x 30.00, whichever is greater",
         "1M",
         {3, 0, 0, 0, 0, 0, 0},
         "480.00"},
        {"s 18(2)(b), the whole 8-hour Monday worked: double the wage for that day, 2 x 240.00, "
         "the same as the ordinary daily wage plus the amount earned, 240.00 + 8 x 30.00; its "
         "hours are not paid a second time as the holiday's normal hours",
         "1M",
         {8, 0, 0, 0, 0, 0, 0},
         "480.00"},
    };
    for (const RegisterTotalling way :
         {RegisterTotalling::DailyBasis, RegisterTotalling::AfterFullHours})
        for (const auto &c : cases) {
            if (c.holiday)
                setDay(QLatin1String(c.holiday), c.holiday[1] == 'S' ? 0 : 8, true);
            EXPECT_EQ(paidFor(way, c.hours).toString().toStdString(), c.rands)
                << c.words << (way == RegisterTotalling::DailyBasis ? " daily" : " full hours");
            if (c.holiday)
                setDay(QLatin1String(c.holiday), c.holiday[1] == 'S' ? 0 : 8, false);
        }
}

// A Sunday with normal hours in the day table is one he ordinarily works: its
// hours are paid once, at the register's double time, never also as normal
// hours (the day table's ordinary day of 8 hours, R240.00).
TEST_F(RegisterWeeksActsMinimum, ASundayHeOrdinarilyWorksIsPaidItsHoursOnce)
{
    setDay(QStringLiteral("1Su"), 8, false);
    const struct {
        const char *words;
        double worked;
        const char *rands;
    } cases[] = {
        {"s 16(1)(b): one and a half times the wage for each hour worked, 1.5 x 3 x 30.00 = "
         "135.00; s 16(2): not less than the ordinary daily wage, 240.00",
         3, "240.00"},
        {"the register's double time, 2 x 8 x 30.00, above s 16(1)(b)'s 1.5 x 8 x 30.00 = 360.00",
         8, "480.00"},
    };
    for (const RegisterTotalling way :
         {RegisterTotalling::DailyBasis, RegisterTotalling::AfterFullHours})
        for (const auto &c : cases)
            EXPECT_EQ(paidFor(way, {0, 0, 0, 0, 0, 0, c.worked}).toString().toStdString(), c.rands)
                << c.words << (way == RegisterTotalling::DailyBasis ? " daily" : " full hours");
}

// Freedom Day 2026, a Monday he ordinarily works, not worked, and the other
// four 8-hour weekdays worked: every posting pays line 1 the four days and the
// holiday's wage, s 18(2)(a): "the wage for that day", 5 x 240.00.
TEST_F(RegisterWeeksActsMinimum, AnUnworkedWeekdayPublicHolidayIsPaidItsDayOnEveryPosting)
{
    setDay(QStringLiteral("1M"), 8, true);
    setWeek(1, 1, {0, 8, 8, 8, 8, 0, 0});
    Table &paySheet = payroll.data.paySheet;
    const auto lineOne = [&](const char *rate) {
        EXPECT_TRUE(paySheet.locate({QStringLiteral("Nommer")}, {1}));
        paySheet.edit();
        paySheet.field("Tarief1").setMoney(*Money::parse(QString::fromLatin1(rate)));
        paySheet.post();
    };
    using Way = RegisterTotalling;
    const struct {
        const char *posting;
        std::optional<Way> way; // none: the special calculation and post
        RegisterPosting convert;
        const char *paidPer;  // line 1, by the payroll
        const char *rate;     // line 1's, an hour's or a day's
        const char *quantity; // Hoev1
    } cases[] = {
        {"daily basis, in hours", Way::DailyBasis, RegisterPosting::Hours, "Hour", "30.00", "40"},
        {"after full hours, in hours", Way::AfterFullHours, RegisterPosting::Hours, "Hour", "30.00",
         "40"},
        {"daily basis, in days", Way::DailyBasis, RegisterPosting::ConvertToDays, "Day", "240.00",
         "5"},
        {"the special calculation and post", std::nullopt, {}, "Day", "240.00", "5"},
    };
    for (const auto &c : cases) {
        setLineOnePaidPer(payroll.payroll.fixture, QString::fromLatin1(c.paidPer));
        lineOne(c.rate);
        if (c.way)
            totalRegister(payroll.data, *c.way, nullptr);
        else
            specialCalculation(payroll.data, nullptr);
        payroll.prompt.queueAnswer(Answer::Yes);
        if (c.way)
            postRegister(payroll.data, payroll.prompt, c.convert, nullptr);
        else
            specialPost(payroll.data, payroll.prompt, nullptr);
        EXPECT_TRUE(paySheet.locate({QStringLiteral("Nommer")}, {1}));
        EXPECT_EQ(paySheet.field("Hoev1").asString().toStdString(), c.quantity) << c.posting;
        EXPECT_EQ(paySheet.field("Bedr1").asMoney().toString().toStdString(), "1200.00")
            << c.posting;
    }
}

// "Post and convert hrs to days" counts each full day worked as one day of
// his line 1, whichever way the week was totalled: five full days at R240.00
// a day pay R1,200.00 (s 35(1): his hour is the day's wage over his ordinary
// day's hours).  Where the day table's day is not his, his own or else the
// payroll's, a full day would be a fraction of his day (8 of 9 hours: 0.889
// day, R213.33), so the post is refused by name and writes nothing; his own
// day of 8 in a payroll's day of 9 posts whole days.  An hour's wage and a month's wage take
// no days; a month's wage pays for its ordinary week, and a table's week
// shorter than his (40 hours against 45, 195 a month) would count his hours
// 41 to 45 neither as normal time nor as overtime (s 10(1)): every post is
// refused by name.  "Convert Hrs->Days" after a post changes no line 1.
TEST_F(RegisterWeeksActsMinimum, APostCountsInHisOwnDayAndWeekOrIsRefused)
{
    const QString dayRefusal = QString::fromLatin1(PayrollsDayRefusal);
    const QString weekRefusal = QStringLiteral(
        "1 Adams J earns a period's wage for 195 hours a period, a week of 45 hours (the "
        "payroll's \"Normal Hours Per Period \" in Setup > Overtime Calculation), but the normal "
        "hours (Nhrs) of the days on \"Register week 5 and setup\" make a week of 40 hours, "
        "173.33 hours a period: give him the week he works in his \"Own ordinary hours a week (a "
        "period's wage)\" in the employee file, or set \"Normal Hours Per Period \" in Setup > "
        "Overtime Calculation to its hours a period, or set the normal hours (Nhrs) of the days "
        "on \"Register week 5 and setup\" to his week, and post again. Nothing was written.");
    const struct {
        const char *words;
        const char *paidPer;   // the payroll's line 1
        double normalQuantity; // Werksure, 1 a month's wage
        double tableDay;       // Nhrs of each weekday
        const char *hoursPerDay;
        const char *hoursPerPeriod;
        const char *rate;
        RegisterPosting post;
        const char *quantity; // Hoev1 and line 1's amount; nothing: refused
        const char *rands;
        const QString *refusal = nullptr;
        double ownDay = 0; // `Dagure`, 0 the payroll's
    } cases[] = {
        {"5 days of 8 hours, 5 x 240.00", "Day", 22, 8, "8", "173.33", "240.00",
         RegisterPosting::ConvertToDays, "5", "1200.00"},
        {"5 days of 8.5 hours, 5 x 255.00", "Day", 22, 8.5, "8,5", "173.33", "255.00",
         RegisterPosting::ConvertToDays, "5", "1275.00"},
        {"a payroll's day of 9 hours against the table's 8", "Day", 22, 8, "9", "173.33", "240.00",
         RegisterPosting::ConvertToDays, nullptr, nullptr, &dayRefusal},
        {"his own day of 8 hours in a payroll's day of 9: 5 x 240.00", "Day", 22, 8, "9", "173.33",
         "240.00", RegisterPosting::ConvertToDays, "5", "1200.00", nullptr, 8},
        {"a month's wage for the table's 40-hour week in a payroll paid by the day, whatever its "
         "day",
         "Day", 1, 8, "9", "173.33", "5200.00", RegisterPosting::ConvertToDays, "1", "5200.00"},
        {"a month's wage for 45 hours a week against the table's 40, converting", "Day", 1, 8, "8",
         "195", "5200.00", RegisterPosting::ConvertToDays, nullptr, nullptr, &weekRefusal},
        {"a month's wage for 45 hours a week against the table's 40, in hours", "Hour", 1, 8, "1",
         "195", "5200.00", RegisterPosting::Hours, nullptr, nullptr, &weekRefusal},
        {"40 hours at 30.00 an hour", "Hour", 195, 8, "1", "195", "30.00", RegisterPosting::Hours,
         "40", "1200.00"},
    };
    PayrollFixture &fixture = payroll.payroll.fixture;
    for (const RegisterTotalling way :
         {RegisterTotalling::DailyBasis, RegisterTotalling::AfterFullHours})
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message()
                         << c.words
                         << (way == RegisterTotalling::DailyBasis ? ", daily" : ", full"));
            setOrdinaryDay(c.tableDay, c.hoursPerDay);
            setHoursPerPeriod(c.hoursPerPeriod);
            ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(fixture, 1, QLatin1String(c.paidPer),
                                                       c.normalQuantity, c.ownDay));
            set(1, {{"Hoev1", 1}});
            payroll.store(1, {{"Tarief1", c.rate}});
            const double day = c.tableDay;
            setWeek(1, 1, {day, day, day, day, day, 0, 0});
            totalRegister(payroll.data, way, nullptr);
            if (c.refusal) {
                const QStringList before = everyRowOf(fixture, DatabaseKind::Payroll);
                try {
                    postRegister(payroll.data, payroll.prompt, c.post, nullptr);
                    ADD_FAILURE() << "not refused";
                } catch (const Error &error) {
                    EXPECT_EQ(error.message(), *c.refusal);
                }
                EXPECT_EQ(everyRowOf(fixture, DatabaseKind::Payroll), before);
                continue;
            }
            payroll.prompt.queueAnswer(Answer::Yes);
            postRegister(payroll.data, payroll.prompt, c.post, nullptr);
            EXPECT_EQ(stored(1, {"Hoev1"}), QStringList{c.quantity});
            Table &paySheet = payroll.data.paySheet;
            ASSERT_TRUE(paySheet.locate({QStringLiteral("Nommer")}, {1}));
            EXPECT_EQ(paySheet.field("Bedr1").asMoney().toString().toStdString(), c.rands);
            payroll.prompt.queueAnswer(Answer::Yes);
            convertHoursToDays(payroll.data.session(), payroll.data);
            EXPECT_EQ(stored(1, {"Hoev1"}), QStringList{c.quantity}) << "converted again";
        }
}

// The special post pays line 1 as days of the payroll's day of line 1 (8,
// the day table's day) at R240.00 a day, so an hour of his ordinary time is worth
// 240.00 / 8 = 30.00 (s 35(1)); its Saturday, overtime and special overtime
// lines (5 to 7) must price his hours from that hour, not from a day of 9
// hours.
TEST_F(RegisterWeeksActsMinimum, TheSpecialPostPricesOvertimeAndSpecialHoursFromHisOwnDay)
{
    setLineOnePaidPer(payroll.payroll.fixture, QStringLiteral("Day"));
    set(1, {{"Tarief1", 240}, {"Tarief3", 0}});
    const struct {
        const char *words;
        const char *holiday; // the weekday of week 1 marked a public holiday, if any
        WeekHours hours;
        const char *rands; // lines 5 to 7 together
    } cases[] = {
        {"s 10(2): one and a half times the wage for an hour over his 8-hour Tuesday, 1.5 x "
         "30.00",
         nullptr,
         {0, 9, 0, 0, 0, 0, 0},
         "45.00"},
        {"s 10(2): 9 hours on a Saturday he does not ordinarily work, each beyond his ordinary "
         "hours, 9 x 1.5 x 30.00",
         nullptr,
         {0, 0, 0, 0, 0, 9, 0},
         "405.00"},
        {"s 16(1)(a): 2 x 3 x 30.00 = 180.00 for 3 hours on a Sunday; s 16(2): not less than "
         "the ordinary daily wage, 240.00",
         nullptr,
         {0, 0, 0, 0, 0, 0, 3},
         "240.00"},
        {"s 18(2)(b), a Monday he ordinarily works, worked 3 hours: at least double the "
         "ordinary daily wage, 2 x 240.00",
         "1M",
         {3, 0, 0, 0, 0, 0, 0},
         "480.00"},
    };
    Table &paySheet = payroll.data.paySheet;
    for (const auto &c : cases) {
        if (c.holiday)
            setDay(QLatin1String(c.holiday), 8, true);
        setWeek(1, 1, c.hours);
        specialCalculation(payroll.data, nullptr);
        payroll.prompt.queueAnswer(Answer::Yes);
        specialPost(payroll.data, payroll.prompt, nullptr);
        EXPECT_TRUE(paySheet.locate({QStringLiteral("Nommer")}, {1}));
        Money paid;
        for (const char *line : {"Bedr5", "Bedr6", "Bedr7"})
            paid += paySheet.field(QLatin1String(line)).asMoney();
        EXPECT_EQ(paid.toString().toStdString(), c.rands) << c.words;
        const QStringList days = stored(1, {"Hoev1"});
        payroll.prompt.queueAnswer(Answer::Yes);
        convertHoursToDays(payroll.data.session(), payroll.data);
        EXPECT_EQ(stored(1, {"Hoev1"}), days) << "converted again: " << c.words;
        if (c.holiday)
            setDay(QLatin1String(c.holiday), 8, false);
    }
}

// The special post over a day's wage of R240.00 for his 8-hour day and over a
// week's R1,200.00 for 40 hours, R30.00 an hour either way, each with a
// ration of R40.00 paid in money for the day: the ration is wage (s 1), so
// the overtime and special overtime lines are priced from R30.00, never from
// the basic rate's R25.00; and a worked Saturday public holiday he does not
// ordinarily work is paid as the other posts pay it.
TEST_F(RegisterWeeksActsMinimum, TheSpecialPostPaysTheActsLeastOverTheRationAndOnSaturdayHolidays)
{
    // A weekly payroll whose week is the day table's, 5 days of 8 hours.
    auto company = payroll.payroll.fixture.openTable(QStringLiteral("FIRMA"));
    company->first();
    company->edit();
    company->field("BetaalPeriode").setString(QStringLiteral("Weekliks"));
    company->post();
    setHoursPerPeriod("40");
    const struct {
        const char *words;
        bool saturdayHoliday;
        WeekHours hours;
        const char *line;
        const char *rands;
    } cases[] = {
        {"s 10(2): 10 hours of overtime at one and a half times the wage, 10 x 1.5 x 30.00, not "
         "375.00 at 37.50",
         false,
         {18, 0, 0, 0, 0, 0, 0},
         "Bedr6",
         "450.00"},
        {"s 16(1)(a): 2 x 3 x 30.00 for 3 hours on a Sunday; s 16(2): not less than the ordinary "
         "daily wage, 240.00, not 200.00 at 50.00",
         false,
         {0, 0, 0, 0, 0, 0, 3},
         "Bedr7",
         "240.00"},
        {"s 18(3), a Saturday public holiday he does not ordinarily work, worked 3 hours: the "
         "ordinary daily wage plus the amount earned for the work that day, 240.00 + 3 x 30.00, "
         "not 135.00 of Saturday overtime",
         true,
         {0, 0, 0, 0, 0, 3, 0},
         "Bedr7",
         "330.00"},
        {"no Saturday overtime besides the holiday's pay",
         true,
         {0, 0, 0, 0, 0, 3, 0},
         "Bedr5",
         "0.00"},
        {"s 10(2): an ordinary Saturday's 3 hours of overtime, 3 x 1.5 x 30.00",
         false,
         {0, 0, 0, 0, 0, 3, 0},
         "Bedr5",
         "135.00"},
    };
    Table &paySheet = payroll.data.paySheet;
    for (const bool salaried : {false, true}) {
        ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(payroll.payroll.fixture, 1,
                                                   QStringLiteral("Day"), salaried ? 1 : 20));
        set(1, {{"Tarief1", salaried ? 1200 : 240}, {"Tarief3", 40}, {"Hoev3", 0}});
        for (const auto &c : cases) {
            setDay(QStringLiteral("1S"), 0, c.saturdayHoliday);
            setWeek(1, 1, c.hours);
            specialCalculation(payroll.data, nullptr);
            payroll.prompt.queueAnswer(Answer::Yes);
            specialPost(payroll.data, payroll.prompt, nullptr);
            EXPECT_TRUE(paySheet.locate({QStringLiteral("Nommer")}, {1}));
            EXPECT_EQ(paySheet.field(QLatin1String(c.line)).asMoney().toString().toStdString(),
                      c.rands)
                << c.words << (salaried ? ", a salary" : ", a day's wage");
        }
    }
}

// The special post counts each employee's normal hours in days of his
// ordinary day, his own "Own ordinary hours a day (a day's wage)" or else the
// payroll's, and prices his overtime and Saturdays from it (s 35(1): a day's
// wage over the hours of the employee's ordinary day).  Where the day table's
// 8-hour day is not his, a full day would count another share of his day, so
// the post is refused before its question, naming him and the setting, and
// writes nothing; so is a period's wage whose week is not the table's.
TEST_F(RegisterWeeksActsMinimum, TheSpecialPostCountsDaysOfHisOwnDayOrIsRefused)
{
    const struct {
        const char *words;
        const char *hoursPerDay; // the payroll's day of line 1, `DEELTAL`
        double ownDay;           // Adams's, R240.00 a day, 8-hour days worked
        double ownWeek;          // Adams's; above 0: he earns a month's wage (`Werksure` 1)
        double halfDay;          // Botha's, R120.00 a day, 4-hour days worked; 0: none worked
        const char *refusal;     // nullptr: posted
        const char *lineOne;     // Adams's Hoev1 and Bedr1
        const char *rates;       // Adams's Tarief6 and Tarief7
    } cases[] = {
        {"the payroll's 9-hour day against the table's 8: a full day would be 8 / 9 = 0.889 "
         "day, 213.33 for the 240.00 of s 35(1)",
         "9", 0, 0, 0, PayrollsDayRefusal, nullptr, nullptr},
        {"his own 8-hour day, the table's, in the same payroll: 40 hours are 40 / 8 = 5 days, "
         "5 x 240.00; his overtime 1.5 x 240.00 / 8 = 45.00 (s 10(2)) and special overtime "
         "2 x 30.00 = 60.00 (s 16(1)(a)), not 40.00 and 53.33 from the payroll's 9 hours",
         "9", 8, 0, 0, nullptr, "5|1200.00", "45.00|60.00"},
        {"a half-day worker beside an 8-hour one: his 4-hour day counted over the table's 8 "
         "would be half a day, 60.00 for the 120.00 of s 35(1)",
         "8", 0, 0, 4,
         "2 Botha P is paid by the day for an ordinary day of 4 hours (his own \"Own ordinary "
         "hours a day (a day's wage)\" in the employee file), but the normal hours (Nhrs) of the "
         "days on \"Register week 5 and setup\" make a day of 8 hours: set his \"Own ordinary "
         "hours a day (a day's wage)\" in the employee file to the day he works, or set the "
         "normal hours (Nhrs) of the days on \"Register week 5 and setup\" to his day, and post "
         "again. Nothing was written.",
         nullptr, nullptr},
        {"a month's wage for his own week of 45 hours, 45 x 52 / 12 = 195 hours a period, "
         "against the table's week of 40: the table's overtime would start before his week ends",
         "8", 0, 45, 0,
         "1 Adams J earns a period's wage for 195 hours a period, a week of 45 hours (his own "
         "\"Own ordinary hours a week (a period's wage)\" in the employee file), but the normal "
         "hours (Nhrs) of the days on \"Register week 5 and setup\" make a week of 40 hours, "
         "173.33 hours a period: set his \"Own ordinary hours a week (a period's wage)\" in the "
         "employee file to the week he works, or set the normal hours (Nhrs) of the days on "
         "\"Register week 5 and setup\" to his week, and post again. Nothing was written.",
         nullptr, nullptr},
    };
    PayrollFixture &fixture = payroll.payroll.fixture;
    payroll.store(1, {{"Tarief1", "240.00"}, {"Tarief3", "0.00"}});
    payroll.store(2, {{"Tarief1", "120.00"}, {"Tarief3", "0.00"}});
    setWeek(1, 1, {8, 8, 8, 8, 8, 0, 0});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.words);
        setOrdinaryDay(8, c.hoursPerDay);
        ASSERT_NO_FATAL_FAILURE(
            setEmployeeLineOne(fixture, 1, "Day", c.ownWeek > 0 ? 1 : 20, c.ownDay, c.ownWeek));
        ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(fixture, 2, "Day", 20, c.halfDay));
        const double half = c.halfDay;
        setWeek(2, 1, {half, half, half, half, half, 0, 0});
        specialCalculation(payroll.data, nullptr);
        const QStringList before = everyRowOf(fixture, DatabaseKind::Payroll);
        const size_t asked = payroll.prompt.shown().size();
        if (!c.refusal)
            payroll.prompt.queueAnswer(Answer::Yes);
        QString refusal;
        try {
            specialPost(payroll.data, payroll.prompt, nullptr);
        } catch (const Error &error) {
            refusal = error.message();
        }
        EXPECT_EQ(refusal.toStdString(), c.refusal ? c.refusal : "");
        if (c.refusal) {
            EXPECT_EQ(payroll.prompt.shown().size(), asked) << "refused before its question";
            EXPECT_EQ(everyRowOf(fixture, DatabaseKind::Payroll), before);
            continue;
        }
        Table &paySheet = payroll.data.paySheet;
        ASSERT_TRUE(paySheet.locate({QStringLiteral("Nommer")}, {1}));
        EXPECT_EQ((paySheet.field("Hoev1").asString() + u'|' +
                   paySheet.field("Bedr1").asMoney().toString())
                      .toStdString(),
                  c.lineOne);
        EXPECT_EQ((paySheet.field("Tarief6").asMoney().toString() + u'|' +
                   paySheet.field("Tarief7").asMoney().toString())
                      .toStdString(),
                  c.rates);
    }
}

// A weekly payroll's salaried worker earns R2,300.00 a week for at most 45
// ordinary hours (s 9(1)): 51.1111 an hour (s 35(1)), so the special post
// prices his overtime at least 1.5 x 51.1111 = 76.6667 (s 10(2)) and his
// special overtime at least 2 x 51.1111 = 102.2222 (s 16(1)(a)), each up to
// the cent.  195 hours saved for the week (after "Save them all the same?")
// would price them at 17.70 and 23.59: refused naming "Normal Hours Per
// Period " and the Act's week, as the processing and piecework refuse them,
// and nothing written.
TEST_F(RegisterWeeksActsMinimum, TheSpecialPostRefusesAPeriodsHoursBeyondTheActsWeek)
{
    const struct {
        const char *saved;    // "Normal Hours Per Period "
        const char *rates[2]; // lines 6 and 7; nothing: refused
    } cases[] = {{"45", {"76.67", "102.23"}}, {"195", {nullptr, nullptr}}};
    PayrollFixture &fixture = payroll.payroll.fixture;
    {
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->edit();
        company->field("BetaalPeriode").setString(QStringLiteral("Weekliks"));
        company->post();
    }
    setOrdinaryDay(9, "9");
    ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(fixture, 1, QStringLiteral("Day"), 1));
    set(1, {{"Hoev1", 1}, {"Tarief1", 2300}, {"Tarief3", 0}, {"Hoev3", 0}});
    setWeek(1, 1, {11, 9, 9, 9, 9, 0, 3});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.saved);
        setHoursPerPeriod(c.saved);
        specialCalculation(payroll.data, nullptr);
        if (c.rates[0]) {
            payroll.prompt.queueAnswer(Answer::Yes);
            specialPost(payroll.data, payroll.prompt, nullptr);
            Table &paySheet = payroll.data.paySheet;
            ASSERT_TRUE(paySheet.locate({QStringLiteral("Nommer")}, {1}));
            EXPECT_EQ(paySheet.field("Tarief6").asMoney().toString().toStdString(), c.rates[0]);
            EXPECT_EQ(paySheet.field("Tarief7").asMoney().toString().toStdString(), c.rates[1]);
            continue;
        }
        const QStringList before = everyRowOf(fixture, DatabaseKind::Payroll);
        try {
            specialPost(payroll.data, payroll.prompt, nullptr);
            ADD_FAILURE() << "posted";
        } catch (const Error &error) {
            EXPECT_EQ(error.message().toStdString(),
                      "The normal hours per period, 195, are more than the 45 a \"Weekliks\" "
                      "period holds at 45 ordinary hours a week (Basic Conditions of Employment "
                      "Act s 9). Correct \"Normal Hours Per Period \" in Setup > Overtime "
                      "Calculation. Nothing was written.");
        }
        EXPECT_EQ(everyRowOf(fixture, DatabaseKind::Payroll), before);
    }
}

// In a payroll paid per period `DEELTAL` holds the period's hours, so a
// salary's Saturday goes onto line 5 in days of the payroll's "Normal Hours
// Per Day ", 9, the day the pay run judges line 5 by: R6,045.00 for 195 hours
// a month is R31.00 an hour (s 35(1)), 3 hours of Saturday overtime
// 3 x 1.5 x 31.00 = 139.50 (s 10(2)), 3 / 9 day at 9 x 1.5 x 31.00 = 418.50,
// not 3 / 195 day at 9,067.50.
TEST_F(RegisterWeeksActsMinimum, ASalarysSaturdayIsPostedInDaysOfThePayrollsOrdinaryDay)
{
    setHoursPerPeriod("195");
    setOrdinaryDay(9, "195");
    inFolder(payroll.payroll.fixture.payrollFolder, ResetFile)
        .writeString(QStringLiteral("REGISTER"), QStringLiteral("UREPERDAG"), QStringLiteral("9"));
    for (const int number : {1, 2, 3})
        ASSERT_NO_FATAL_FAILURE(
            setEmployeeLineOne(payroll.payroll.fixture, number, QStringLiteral("Period"), 1));
    set(1, {{"Tarief1", 6045}, {"Tarief3", 0}, {"Hoev3", 0}});
    setWeek(1, 1, {0, 0, 0, 0, 0, 3, 0});
    specialCalculation(payroll.data, nullptr);
    payroll.prompt.queueAnswer(Answer::Yes);
    specialPost(payroll.data, payroll.prompt, nullptr);
    Table &paySheet = payroll.data.paySheet;
    ASSERT_TRUE(paySheet.locate({QStringLiteral("Nommer")}, {1}));
    EXPECT_NEAR(paySheet.field("Hoev5").asFloat(), 3.0 / 9, 1e-9);
    EXPECT_EQ((paySheet.field("Tarief5").asMoney().toString() + u'|' +
               paySheet.field("Bedr5").asMoney().toString())
                  .toStdString(),
              "418.50|139.50");
}

// The Saturday goes onto line 5 in days of the payroll's "Normal Hours Per
// Day ", 8, also where his attendance register rows give days of 9 hours,
// and the pay run's check judges it in that day: 3 / 8 day at 8 x 1.5 x
// 31.00 = 372.00 pays the Act's 139.50, not refused asking 418.50 of a
// 9-hour day.
TEST_F(RegisterWeeksActsMinimum, ThePayRunJudgesTheSpecialPostsSaturdayInTheDayItWasPostedIn)
{
    PayrollFixture &fixture = payroll.payroll.fixture;
    setHoursPerPeriod("195");
    setOrdinaryDay(8, "195");
    inFolder(fixture.payrollFolder, ResetFile)
        .writeString(QStringLiteral("REGISTER"), QStringLiteral("UREPERDAG"), QStringLiteral("8"));
    for (const int number : {1, 2, 3})
        ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(fixture, number, QStringLiteral("Period"), 1));
    set(1, {{"Tarief1", 6045}, {"Tarief3", 0}, {"Hoev3", 0}});
    setWeek(1, 1, {0, 0, 0, 0, 0, 3, 0});
    auto entries = fixture.openTable(QStringLiteral("RegInlees"));
    for (int day = 0; day < 5; ++day) {
        entries->append();
        entries->field("No").setInteger(1);
        entries->field("Datum").setDate(QDate(2025, 3, 3).addDays(day));
        entries->field("Normale Ure").setFloat(9);
        entries->post();
    }
    specialCalculation(payroll.data, nullptr);
    payroll.prompt.queueAnswer(Answer::Yes);
    specialPost(payroll.data, payroll.prompt, nullptr);
    Table &paySheet = payroll.data.paySheet;
    payOnlyEmployeeOne();
    ASSERT_TRUE(paySheet.locate({QStringLiteral("Nommer")}, {1}));
    EXPECT_EQ((paySheet.field("Tarief5").asMoney().toString() + u'|' +
               paySheet.field("Bedr5").asMoney().toString())
                  .toStdString(),
              "372.00|139.50");
    EXPECT_EQ(
        hoursBelowTheAct(paySheet, payroll.data, overtimeScale(*fixture.session, payroll.data))
            .join(u'/')
            .toStdString(),
        "");
}

// The special post names lines 2 and 3 "Basic Daily Rate" and "Ration";
// "Post and convert hrs to days" after it in the same period writes its
// overtime and double time there, so those lines take their accounts' names
// back and the pay run judges them so: 2 hours of overtime at R30.00, where
// the Act asks 1.5 x R30.00 (s 10(2)), is refused by its line.
TEST_F(RegisterWeeksActsMinimum, AnOrdinaryPostAfterTheSpecialPostIsJudgedByWhatItWrote)
{
    PayrollFixture &fixture = payroll.payroll.fixture;
    setLineOnePaidPer(fixture, QStringLiteral("Day"));
    set(1, {{"Tarief1", 240}, {"Tarief2", 30}});
    setWeek(1, 1, {10, 8, 8, 8, 8, 0, 0});
    specialCalculation(payroll.data, nullptr);
    payroll.prompt.queueAnswer(Answer::Yes);
    specialPost(payroll.data, payroll.prompt, nullptr);
    totalRegister(payroll.data, RegisterTotalling::DailyBasis, nullptr);
    payroll.prompt.queueAnswer(Answer::Yes);
    postRegister(payroll.data, payroll.prompt, RegisterPosting::ConvertToDays, nullptr);
    set(1, {{"Tarief2", 30}});
    EXPECT_EQ(stored(1, {"Beskr1", "Beskr2", "Beskr3", "Hoev2"}),
              QStringList({"Normal time", "Overtime", "Sunday time", "2"}));
    Table &paySheet = payroll.data.paySheet;
    payOnlyEmployeeOne();
    const QStringList refused =
        hoursBelowTheAct(paySheet, payroll.data, overtimeScale(*fixture.session, payroll.data));
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].startsWith(QStringLiteral("1 Adams J: line 2 Overtime")))
        << refused[0].toStdString();
}

// A month's wage of R5,200.00 (173.33 hours, 40 x 52 / 12: R30.00 an hour,
// s 35(1)) pays
// the wage for a public holiday he would ordinarily work (s 18(2)(a)); worked
// 3 hours, s 18(2)(b) asks at least double that wage, 2 x 240.00, so the
// posting adds 240.00 to the month's wage on every way of totalling.
TEST_F(RegisterWeeksActsMinimum, AMonthsWageGetsOnlyWhatAWorkedHolidayAddsToIt)
{
    setDay(QStringLiteral("1M"), 8, true);
    setWeek(1, 1, {3, 0, 0, 0, 0, 0, 0});
    using Way = RegisterTotalling;
    const struct {
        const char *posting;
        std::optional<Way> way; // none: the special calculation and post
        const char *paidPer;    // the payroll's line 1, his a month's wage all the same
        const char *added;      // lines 2 to 7
    } cases[] = {
        {"daily basis", Way::DailyBasis, "Hour", "240.00"},
        {"after full hours", Way::AfterFullHours, "Hour", "240.00"},
        // 173.33 hours make an hour of 30.0006, so double time from the Act's
        // factor is 60.0012, rounded up to 60.01: 4 x 60.01.
        {"the special calculation and post", std::nullopt, "Day", "240.04"},
    };
    Table &paySheet = payroll.data.paySheet;
    for (const auto &c : cases) {
        ASSERT_NO_FATAL_FAILURE(
            setEmployeeLineOne(payroll.payroll.fixture, 1, QString::fromLatin1(c.paidPer), 1));
        // The special post's line 3 is a ration, none here.
        set(1, {{"Hoev1", 1},
                {"Tarief1", 5200},
                {"Tarief2", 45},
                {"Tarief3", c.way ? 60 : 0},
                {"Hoev3", 0}});
        if (c.way)
            totalRegister(payroll.data, *c.way, nullptr);
        else
            specialCalculation(payroll.data, nullptr);
        payroll.prompt.queueAnswer(Answer::Yes);
        if (c.way)
            postRegister(payroll.data, payroll.prompt, RegisterPosting::Hours, nullptr);
        else
            specialPost(payroll.data, payroll.prompt, nullptr);
        EXPECT_TRUE(paySheet.locate({QStringLiteral("Nommer")}, {1}));
        Money added;
        for (int line = 2; line <= 7; ++line)
            added += paySheet.field(QStringLiteral("Bedr%1").arg(line)).asMoney();
        EXPECT_EQ(paySheet.field("Bedr1").asMoney().toString().toStdString(), "5200.00")
            << c.posting;
        EXPECT_EQ(added.toString().toStdString(), c.added) << c.posting;
    }
}

// The day table's Holiday tick marks every Sunday as the clock's forms date
// it and lets the clerk mark a declared day: it neither makes a Sunday a
// public holiday nor, taken off, makes a public holiday an ordinary day.
TEST_F(RegisterWeeksActsMinimum, TheHolidayTickNeitherMakesNorUnmakesAPublicHoliday)
{
    const QDate youthDay2024(2024, 6, 16), freedomDay2026(2026, 4, 27); // a Sunday, a Monday
    const struct {
        const char *words;
        const char *day;
        QDate date;
        double normal;
        bool tick;
        WeekHours hours;
        const char *rands;
    } cases[] = {
        {"a Sunday he ordinarily works (8 normal hours), ticked, worked 3 hours: s 16(1)(b), "
         "1.5 x 3 x 30.00 = 135.00; s 16(2), the ordinary daily wage",
         "1Su",
         {},
         8,
         true,
         {0, 0, 0, 0, 0, 0, 3},
         "240.00"},
        {"Youth Day 2024, tick off, worked 3 hours: s 18(3), the ordinary daily wage plus the "
         "amount earned, 240.00 + 3 x 30.00",
         "1Su",
         youthDay2024,
         0,
         false,
         {0, 0, 0, 0, 0, 0, 3},
         "330.00"},
        {"Freedom Day 2026, a Monday he works, tick off, not worked, the other four days "
         "worked: s 18(2)(a), the wage for that day, 5 x 240.00",
         "1M",
         freedomDay2026,
         8,
         false,
         {0, 8, 8, 8, 8, 0, 0},
         "1200.00"},
        {"the same, 3 hours worked on it: s 18(2)(b), at least double the wage for that day, "
         "2 x 240.00, with 4 x 240.00",
         "1M",
         freedomDay2026,
         8,
         false,
         {3, 8, 8, 8, 8, 0, 0},
         "1440.00"},
    };
    for (const RegisterTotalling way :
         {RegisterTotalling::DailyBasis, RegisterTotalling::AfterFullHours})
        for (const auto &c : cases) {
            ASSERT_NO_FATAL_FAILURE(setDatedDay(c.day, c.date, c.normal, c.tick));
            EXPECT_EQ(paidFor(way, c.hours).toString().toStdString(), c.rands)
                << c.words << (way == RegisterTotalling::DailyBasis ? " daily" : " full hours");
            ASSERT_NO_FATAL_FAILURE(
                setDatedDay(c.day, {}, QLatin1String(c.day) == "1M" ? 8 : 0, false));
        }
}

} // namespace
} // namespace velder
