// The older window's hours: the day split, the full-hours pass and the weekly
// print table.
#include "attendance/older/older_clock_support.h"
#include "attendance/older/older_hours.h"
#include "attendance/older/older_resets.h"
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

// What "Determine working and overtime hours" pays a worked Sunday or public
// holiday of Botha, whose register holds no day with normal hours, on the pay
// sheet's lines at R30.00, R45.00 and R60.00 an hour.
class OlderActsMinimum : public testing::Test {
protected:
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
        Table &paySheet = older.clock.data.paySheet;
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

} // namespace
} // namespace velder
