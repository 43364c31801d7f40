// The older window's hours: the day split, the full-hours pass and the weekly
// print table.
#include "attendance/older/older_clock_support.h"
#include "attendance/older/older_hours.h"
#include "attendance/older/older_resets.h"
#include "attendance/paid_cases_support.h"
#include "payrun/pay_sheet_support.h"
#include "platform/error.h"
#include "platform/money/money.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

class OlderHours : public testing::Test {
protected:
    OlderHours()
    {
        older.clock.goTo(2);
        resetOlderWorker(older.older);
        // Monday the 4th clocked 9.5 hours, Tuesday 4.5; Wednesday a holiday
        // without punches.  Normal hours 9 on weekdays.
        clocked(4, QTime(7, 0), QTime(16, 30));
        clocked(5, QTime(7, 0), QTime(11, 30));
        Table &rows = older.olderRegister;
        rows.locate({QStringLiteral("Date")}, {March(6)});
        rows.edit();
        rows.field("Holiday").setBool(true);
        rows.post();
    }

    void clocked(int day, const QTime &in, const QTime &out)
    {
        Table &rows = older.olderRegister;
        rows.locate({QStringLiteral("Date")}, {March(day)});
        rows.edit();
        rows.field("In0").setDateTime(QDateTime(March(day), in));
        rows.field("Out0").setDateTime(QDateTime(March(day), out));
        rows.post();
    }

    // "WHrs|OT1|OT2|HHrs" of Botha's row of the day.
    QString split(int day)
    {
        older.clock.goTo(2);
        Table &rows = older.olderRegister;
        rows.locate({QStringLiteral("Date")}, {March(day)});
        QStringList values;
        for (const char *field : {"WHrs", "OT1", "OT2", "HHrs"})
            values.append(rows.field(QString::fromLatin1(field)).asString());
        return values.join('|');
    }

    void setTotals(int number, double normal, double overtime)
    {
        older.clock.goTo(number);
        Table &paySheet = older.clock.data.paySheet;
        paySheet.edit();
        paySheet.field("Hoev1").setFloat(normal);
        paySheet.field("Hoev2").setFloat(overtime);
        paySheet.post();
    }

    OlderClockFixture older;
};

TEST_F(OlderHours, TheDaysSplitWithLunchThresholdAndAllowanceIntoThePaySheet)
{
    const struct {
        const char *allowance;
        const char *monday;
        double overtime;
    } cases[] = {{"30", "8|0|0|0", 0}, {"20", "8|0.5|0|0", 0.5}};
    for (const auto &c : cases) {
        older.prompt.queueAnswer(Answer::Yes);
        older.prompt.queueInput(QString::fromLatin1(c.allowance));
        calculateOlderWorkingHours(older.older, nullptr);

        EXPECT_EQ(split(4), c.monday) << c.allowance;
        EXPECT_EQ(split(5), "4.5|0|0|0");
        EXPECT_EQ(split(6), "0|0|0|8");
        EXPECT_EQ(split(7), "0|0|0|0");
        EXPECT_EQ(older.cell(2, "2M"), 8 + c.overtime);
        EXPECT_EQ(older.cell(2, "2T"), 4.5);
        EXPECT_EQ(older.cell(2, "2W"), 8);
        // and 8 holiday hours each for Human Rights Day and Good Friday
        EXPECT_EQ(older.cell(2, "Hoev1"), 20.5 + 16);
        EXPECT_EQ(older.cell(2, "Hoev2"), c.overtime);
        EXPECT_EQ(older.cell(2, "Hoev3"), 0);
        EXPECT_EQ(older.cell(2, "UreGewerk"), 20.5 + 16 + c.overtime);
    }
}

// A month's wage over his own week of 35 hours, five days of 7, on rows of 9
// hours less lunch: Monday's 8.5 hours worked are 7 ordinary and 1.5 of
// overtime (s 10), as Summarize counts them.
TEST_F(OlderHours, ASalaryOfHisOwnWeekIsHeldToItsDay)
{
    ASSERT_NO_FATAL_FAILURE(
        setEmployeeLineOne(older.clock.payroll.fixture, 2, QStringLiteral("Hour"), 1, 0, 35));
    older.prompt.queueAnswer(Answer::Yes);
    older.prompt.queueInput(QStringLiteral("20"));
    calculateOlderWorkingHours(older.older, nullptr);
    EXPECT_EQ(split(4), "7|1.5|0|0");
    EXPECT_EQ(older.cell(2, "Hoev2"), 1.5);
}

TEST_F(OlderHours, AnAllowanceThatIsNoWholeNumberIsAskedAgainAndCancelChangesNothing)
{
    const QVector<QVariantList> days = older.allRows("register2");
    const QVector<QVariantList> paySheet = older.allRows("BSTAAT");

    older.prompt.queueAnswer(Answer::Yes);
    older.prompt.queueInput(QStringLiteral("x"));
    older.prompt.queueAnswer(Answer::Yes);
    older.prompt.queueInput(std::nullopt);
    calculateOlderWorkingHours(older.older, nullptr);

    EXPECT_EQ(older.prompt.texts(),
              (QStringList{"Bring into account - unpaid lunch hours + holidays + allowance? ",
                           "Clock allowance time in minutes", "\"x\" is not a valid integer value",
                           "Bring into account - unpaid lunch hours + holidays + allowance? ",
                           "Clock allowance time in minutes"}));
    EXPECT_EQ(older.prompt.shown()[1].caption, "Specify clock time allowance in minutes per day");
    EXPECT_EQ(older.allRows("register2"), days);
    EXPECT_EQ(older.allRows("BSTAAT"), paySheet);

    // A lunch setting that is no number is named and nothing is written.
    older.settings.set(QStringLiteral("ETETEE"), QStringLiteral("sixty"));
    older.prompt.queueAnswer(Answer::Yes);
    older.prompt.queueInput(QStringLiteral("30"));
    EXPECT_THROW(calculateOlderWorkingHours(older.older, nullptr), Error);
    EXPECT_EQ(older.allRows("register2"), days);
}

// A pair with one time, or with its OUT before its IN, would count as no hours
// worked, and one with its OUT days after its IN as days of work: it is named
// before anything is asked or written.
TEST_F(OlderHours, ATimeWithoutItsPairIsNamedAndNothingIsWritten)
{
    const struct {
        QDateTime in;
        QDateTime out;
        const char *named;
    } cases[] = {
        {QDateTime(March(7), QTime(22, 0)), {}, ": IN 2024/03/07 22:00:00 without its OUT"},
        {{}, QDateTime(March(7), QTime(6, 0)), ": OUT 2024/03/07 06:00:00 without its IN"},
        {QDateTime(March(7), QTime(22, 0)), QDateTime(March(7), QTime(6, 0)),
         ": OUT 2024/03/07 06:00:00 before its IN 2024/03/07 22:00:00"},
        {QDateTime(March(7), QTime(22, 0)), QDateTime(March(9), QTime(6, 0)),
         ": OUT 2024/03/09 06:00:00 more than a day after its IN 2024/03/07 22:00:00"},
    };
    for (const auto &c : cases) {
        Table &rows = older.olderRegister;
        older.clock.goTo(2);
        rows.locate({QStringLiteral("Date")}, {March(7)});
        rows.edit();
        rows.field("In1").setDateTime(c.in);
        rows.field("Out1").setDateTime(c.out);
        rows.post();
        const QVector<QVariantList> days = older.allRows("register2");
        const QVector<QVariantList> paySheet = older.allRows("BSTAAT");
        const qsizetype shown = older.prompt.texts().size();

        calculateOlderWorkingHours(older.older, nullptr);

        ASSERT_EQ(older.prompt.texts().size(), shown + 1) << c.named;
        EXPECT_TRUE(older.prompt.texts().last().contains(QString::fromLatin1(c.named)))
            << older.prompt.texts().last().toStdString();
        EXPECT_EQ(older.allRows("register2"), days) << c.named;
        EXPECT_EQ(older.allRows("BSTAAT"), paySheet) << c.named;
    }
}

TEST_F(OlderHours, FullHoursTopNormalHoursUpFromOvertimeOnly)
{
    setTotals(1, 40, 10);
    setTotals(2, 50, 0);
    setTotals(5, 30, 5);

    older.prompt.queueAnswer(Answer::No);
    calculateOlderFullHours(older.older);
    EXPECT_EQ(older.cell(1, "Hoev1"), 40);

    older.prompt.queueAnswer(Answer::Yes);
    calculateOlderFullHours(older.older);
    EXPECT_EQ(older.prompt.texts().last(),
              "Recalc overtime - overtime only after full normal hours? ");
    const std::pair<double, double> expected[] = {{45, 5}, {50, 0}, {35, 0}};
    const int numbers[] = {1, 2, 5};
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(std::pair(older.cell(numbers[row], "Hoev1"), older.cell(numbers[row], "Hoev2")),
                  expected[row])
            << numbers[row];
    EXPECT_EQ(older.prompt.questionsNotDefaultingToNo(), QStringList());

    // Paid a month's wage (`Werksure` 1), line 1 holds no hours to top up.
    {
        auto master = older.clock.payroll.fixture.openTable(QStringLiteral("AANSTEL"));
        ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {1}));
        master->edit();
        master->field("Werksure").setFloat(1);
        master->post();
    }
    setTotals(1, 1, 10);
    older.prompt.queueAnswer(Answer::Yes);
    calculateOlderFullHours(older.older);
    EXPECT_EQ(std::pair(older.cell(1, "Hoev1"), older.cell(1, "Hoev2")), std::pair(1.0, 10.0));
}

TEST_F(OlderHours, WeeklyPrintFillsTheWeekFromThePeriodsFirstDayAfterThePrinterDialog)
{
    older.clock.goTo(1);
    Table &paySheet = older.clock.data.paySheet;
    paySheet.edit();
    const char *cells[] = {"1M", "1T", "1W", "1Th", "1F", "1S", "1Su",
                           "5M", "5T", "5W", "5Th", "5F", "5S", "5Su"};
    for (int cell = 0; cell < 14; ++cell)
        paySheet.field(QString::fromLatin1(cells[cell])).setFloat(cell + 1);
    paySheet.post();
    Table &sheet = older.clock.data.weekOneHours;
    const auto adamsWeek = [&sheet] {
        sheet.open();
        sheet.refresh();
        QVariantList days;
        if (sheet.locate({QStringLiteral("No")}, {1}))
            for (const char *day : {"Ma", "Di", "Wo", "Do", "Vr", "Sa", "So"})
                days.append(sheet.field(QString::fromLatin1(day)).asFloat());
        return days;
    };

    fillOlderWeeklyPrint(older.older, 1, [] { return false; });
    EXPECT_TRUE(adamsWeek().isEmpty());

    older.older.periodBegin = QDate(2024, 2, 26); // a Monday
    fillOlderWeeklyPrint(older.older, 1, [] { return true; });
    EXPECT_EQ(adamsWeek(), (QVariantList{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0}));

    older.older.periodBegin = QDate(2024, 2, 29); // a Thursday
    fillOlderWeeklyPrint(older.older, 5, [] { return true; });
    EXPECT_EQ(adamsWeek(), (QVariantList{11.0, 12.0, 13.0, 14.0, 8.0, 9.0, 10.0}));

    fillOlderWeeklyPrint(older.older, 1, [] { return false; });
    EXPECT_EQ(adamsWeek(), (QVariantList{11.0, 12.0, 13.0, 14.0, 8.0, 9.0, 10.0}));
}

// What "Determine working and overtime hours" pays Botha for a worked Sunday
// or public holiday on the pay sheet's lines at R30.00, R45.00 and R60.00 an
// hour.
class OlderActsMinimum : public testing::Test {
protected:
    // One day worked in his March register, which then holds no day with
    // normal hours.
    struct WorkedDay {
        int day; // of March 2024
        bool holiday;
        QTime in, out;
    };

    Money paidFor(const WorkedDay &worked)
    {
        older.clock.goTo(2);
        resetOlderWorker(older.older);
        Table &rows = older.olderRegister;
        for (rows.first(); !rows.eof(); rows.next()) {
            const bool day = rows.field("Date").asDate() == March(worked.day);
            rows.edit();
            rows.field("NHrs").setFloat(0);
            rows.field("Holiday").setBool(day && worked.holiday);
            if (day) {
                rows.field("In0").setDateTime(QDateTime(March(worked.day), worked.in));
                rows.field("Out0").setDateTime(QDateTime(March(worked.day), worked.out));
            }
            rows.post();
        }
        return paidAfterDetermining();
    }

    // One of Botha's day rows, with one pair of full dates and times.
    struct DayRow {
        QDate date;
        double normal;
        bool holiday;
        QDateTime in = {}, out = {};
    };

    // Botha's day rows replaced by `days`, then paid.
    Money paidFor(const QList<DayRow> &days)
    {
        older.clock.goTo(2);
        Table &rows = older.olderRegister;
        while (!rows.isEmpty()) {
            rows.first();
            rows.deleteRecord();
        }
        for (const DayRow &day : days) {
            rows.append();
            rows.field("No").setInteger(2);
            rows.field("Date").setDate(day.date);
            rows.field("NHrs").setFloat(day.normal);
            rows.field("Holiday").setBool(day.holiday);
            rows.field("In0").setDateTime(day.in);
            rows.field("Out0").setDateTime(day.out);
            rows.post();
        }
        return paidAfterDetermining();
    }

    void expectPaid(const QList<ActsCase<QList<DayRow>>> &cases)
    {
        expectActsCases<QList<DayRow>>(cases,
                                       [this](const QList<DayRow> &days) { return paidFor(days); });
    }

    // Lines 1 to 3 at R30.00, R45.00 and R60.00 an hour after "Determine
    // working and overtime hours" with no allowance.
    Money paidAfterDetermining()
    {
        Table &paySheet = older.clock.data.paySheet;
        older.clock.goTo(2);
        paySheet.edit();
        const char *tariffs[] = {"30.00", "45.00", "60.00"};
        for (int line = 1; line <= 3; ++line)
            paySheet.field(QStringLiteral("Tarief%1").arg(line))
                .setMoney(*Money::parse(QString::fromLatin1(tariffs[line - 1])));
        paySheet.post();
        older.prompt.queueAnswer(Answer::Yes);
        older.prompt.queueInput(QStringLiteral("0"));
        calculateOlderWorkingHours(older.older, nullptr);
        older.clock.goTo(2);
        Money paid;
        for (int line = 1; line <= 3; ++line)
            paid += paySheet.field(QStringLiteral("Bedr%1").arg(line)).asMoney();
        return paid;
    }

    // The normal hours setup without a day's hours, as before "Fill Normal Hours".
    void emptyNormalHoursSetup()
    {
        Table &days = older.clock.data.paySheetHours;
        for (days.first(); !days.eof(); days.next()) {
            days.edit();
            days.field("Nhrs").setFloat(0);
            days.post();
        }
    }

    OlderClockFixture older;
};

// The ordinary day: the normal hours setup's weekday of 9 hours (or, where it
// holds none, the shift's 08:00 to 17:00) less the hour's lunch taken off a
// day longer than 5 hours, 8 hours: R240.00 at R30.00 an hour.
TEST_F(OlderActsMinimum, AWorkedSundayOrPublicHolidayIsPaidAtLeastTheActsMinimum)
{
    const struct {
        const char *words;
        WorkedDay worked;
        bool setupEmpty;
        const char *rands;
    } cases[] = {
        {"s 16(1)(a): double the wage for each hour worked, 2 x 3 x 30.00 = 180.00; s 16(2): not "
         "less than the ordinary daily wage, 240.00",
         {10, false, QTime(8, 0), QTime(11, 0)},
         false,
         "240.00"},
        // Saturday the 9th a public holiday he does not ordinarily work.
        {"s 18(3): the ordinary daily wage plus the amount earned for the work that day: 240.00 "
         "+ 3 x 30.00",
         {9, true, QTime(8, 0), QTime(11, 0)},
         false,
         "330.00"},
        {"s 16(1)(a): double the wage for each hour worked, 5 hours after lunch, 2 x 5 x 30.00, "
         "more than the ordinary daily wage (s 16(2))",
         {10, false, QTime(8, 0), QTime(14, 0)},
         false,
         "300.00"},
        {"s 16(2) over the shift's day: not less than the ordinary daily wage, 240.00",
         {10, false, QTime(8, 0), QTime(11, 0)},
         true,
         "240.00"},
    };
    for (const auto &c : cases) {
        if (c.setupEmpty)
            emptyNormalHoursSetup();
        EXPECT_EQ(paidFor(c.worked).toString().toStdString(), c.rands) << c.words;
    }
}

// A shift across midnight is paid on the day the Act deems it worked, the
// next day judged by the calendar where the period holds no row for it (the
// period's end): the hours are paid in the period they were clocked in.
// Botha works Monday to Friday, 9 normal hours less the hour's lunch: his
// ordinary day is 8 hours, R240.00; each night shift is 8 hours, 7 after lunch.
TEST_F(OlderActsMinimum, AShiftAcrossMidnightIsPaidOnTheDayTheActDeemsItWorked)
{
    const auto night = [](const QDate &date, int fromHour, double normal = 0) {
        return DayRow{date, normal, false, QDateTime(date, QTime(fromHour, 0)),
                      QDateTime(date.addDays(1), QTime((fromHour + 8) % 24, 0))};
    };
    const DayRow monday{March(11), 9, false};
    const DayRow sunday{March(17), 0, false}, nextMonday{March(18), 9, false};
    const QDate workersDayEve(2025, 4, 30);
    expectPaid({
        {"Saturday 22:00 - Sunday 06:00, 6 of 8 hours on the Sunday: s 16(5) deems the whole "
         "shift worked on the Sunday, s 16(1)(a): 2 x 7 x 30.00",
         {monday, night(March(16), 22), sunday, nextMonday},
         "420.00"},
        {"Saturday 18:00 - Sunday 02:00, the greater portion on the Saturday: s 16(5) deems it "
         "the Saturday's, overtime at 1.5 x 7 x 30.00",
         {monday, night(March(16), 18), sunday, nextMonday},
         "315.00"},
        {"Wednesday 22:00 - Workers' Day 2025 06:00, a Thursday he ordinarily works: s 18(5) "
         "deems the whole shift worked on the public holiday, nothing on the Wednesday; s "
         "18(2)(b)(i): at least double the wage he would ordinarily have received, 2 x 240.00 = "
         "480.00, more than (ii) 240.00 + 7 x 30.00 = 450.00",
         {night(workersDayEve, 22, 9), {workersDayEve.addDays(1), 9, true}},
         "480.00"},
        {"the same Saturday night in a period ending on the Saturday: s 16(5) deems it the "
         "next period's Sunday's, paid in this period, 2 x 7 x 30.00",
         {monday, night(March(16), 22)},
         "420.00"},
        {"the same Workers' Day night in a period ending on the Wednesday, the Thursday before "
         "a day of 9 normal hours: s 18(5) and s 18(2)(b)(i), 2 x 240.00, of which the "
         "holiday's own row pays 240.00 unworked in the next period (s 18(2)(a))",
         {{workersDayEve.addDays(-6), 9, false}, night(workersDayEve, 22, 9)},
         "240.00"},
    });
}

} // namespace
} // namespace velder
