// The register's special tools: the lunch deduction, the special
// calculation, the week-1 addition and the special post, over the shipped
// day table.
#include "capture/registerweeks/register_extra_commands.h"
#include "capture/registerweeks/week_registers_support.h"
#include "payrun/pay_sheet_support.h"
#include "platform/error.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

const QString LunchQuestion = QStringLiteral("Bring into account - unpaid lunch hours ? ");

TEST_F(WeekRegisters, LunchComesOffTheNormalHoursOfWeeksOneToFiveOnEachRun)
{
    setWeek(1, 1, {9, 9, 9, 9, 9, 4, 0});
    setWeek(1, 2, {5, 4.99, 0, 0, 0, 0, 0});
    setWeek(1, 6, {9, 9, 0, 0, 0, 0, 0});
    set(1, {{"W1N", 45}, {"W2N", 10}, {"W6N", 18}, {"W1tot", 49}, {"W1O1", 3}, {"W1O2", 1}});
    const QStringList shown = {"W1N", "W2N", "W6N", "W1tot", "W1O1", "W1O2"};

    const std::pair<Answer, std::optional<QString>> unchanged[] = {
        {Answer::No, std::nullopt},
        {Answer::Yes, std::nullopt},
        {Answer::Yes, QStringLiteral("abc")}};
    for (const auto &[answer, typed] : unchanged) {
        payroll.prompt.queueAnswer(answer);
        if (answer == Answer::Yes)
            payroll.prompt.queueInput(typed);
        deductLunchHours(payroll.data, payroll.prompt, nullptr);
        EXPECT_EQ(stored(1, shown), (QStringList{"45", "10", "18", "49", "3", "1"}))
            << typed.value_or("cancelled").toStdString();
    }
    EXPECT_EQ(payroll.prompt.shown().front().text, LunchQuestion);
    EXPECT_EQ(payroll.prompt.texts().last(), "\"abc\" is not a valid integer value");

    const struct {
        const char *minutes;
        QStringList figures;
    } runs[] = {{"30", {"42.5", "9.5", "18", "49", "3", "1"}},
                {"7.5", {"41.875", "9.375", "18", "49", "3", "1"}}};
    for (const auto &run : runs) {
        payroll.prompt.queueAnswer(Answer::Yes);
        payroll.prompt.queueInput(QString::fromLatin1(run.minutes));
        deductLunchHours(payroll.data, payroll.prompt, nullptr);
        EXPECT_EQ(stored(1, shown), run.figures) << run.minutes;
    }
}

TEST_F(WeekRegisters, SpecialCalculationLeavesSaturdayOutAndBorrowsWeekFivesDays)
{
    setDay(QStringLiteral("2W"), 9, true);
    setDay(QStringLiteral("5M"), 9, true);
    const DayTableSnapshot table = takeDayTableSnapshot(payroll.data.paySheetHours);
    const struct {
        int week;
        WeekHours hours;
        QStringList figures; // total, normal, overtime 1, overtime 2
    } cases[] = {
        {1, {0, 0, 0, 0, 0, 8, 0}, {"0", "0", "0", "0"}},
        {1, {0, 0, 0, 0, 0, 0, 8}, {"8", "0", "0", "8"}},
        {1, {9, 10, 4, 0, 0, 0, 0}, {"23", "22", "1", "0"}},
        // a worked holiday of 9 normal hours pays at least double them
        {2, {0, 0, 4, 0, 0, 0, 0}, {"4", "0", "0", "9"}},
        // weeks 6 to 8 take Monday's holiday from "5M"
        {5, {8, 0, 0, 0, 0, 0, 0}, {"8", "0", "0", "9"}},
        {6, {8, 10, 0, 0, 0, 0, 0}, {"18", "9", "1", "9"}},
        {8, {8, 0, 0, 0, 0, 0, 0}, {"8", "0", "0", "9"}},
    };
    for (const auto &each : cases)
        EXPECT_EQ(texts(specialWeek(table, each.week, each.hours)), each.figures)
            << each.week << " " << each.hours[0];

    setWeek(1, 1, {9, 9, 9, 9, 11, 8, 0});
    setWeek(1, 7, {8, 0, 0, 0, 0, 0, 3});
    set(1, {{"W3N", 7}});
    setWeek(2, 1, {9, 0, 0, 0, 0, 0, 0}); // outside the filter
    filterOnWorkGroupA();
    specialCalculation(payroll.data, nullptr);
    EXPECT_EQ(stored(1, weekFigureFields(1)), (QStringList{"47", "45", "2", "0"}));
    EXPECT_EQ(stored(1, weekFigureFields(3)), (QStringList{"0", "0", "0", "0"}));
    // the holiday of "5M" at least double its 9 hours, Sunday's 3 hours at least the 9-hour day
    EXPECT_EQ(stored(1, weekFigureFields(7)), (QStringList{"11", "0", "0", "13.5"}));
    EXPECT_EQ(stored(2, weekFigureFields(1)), (QStringList{"null", "null", "null", "null"}));
}

TEST_F(WeekRegisters, WeekSixAdditionAddsWeekOneAgainOnEachRun)
{
    setWeek(1, 1, {9, 9, 9, 9, 9, 0, 0});
    setWeek(2, 1, {10, 0, 0, 0, 0, 3, 2});
    for (int twice = 0; twice < 2; ++twice)
        addWeekOneSpecialCalculation(payroll.data, nullptr);
    EXPECT_EQ(stored(1, weekFigureFields(1)), (QStringList{"90", "90", "0", "0"}));
    // the Saturday counts in the total only; Sunday's 2 hours pay at least the 9-hour day
    EXPECT_EQ(stored(2, weekFigureFields(1)), (QStringList{"30", "18", "2", "9"}));
}

// The basic rate is the total less the ration; the overtime rates are never
// below the Act's for the total's hour (the ration is wage too), rounded up
// to the cent: 100.00 / 9 x 1.5 is 16.6667 and x 2 is 22.2222, above the
// basic rate's 15.00 and 20.00; 0.4375 / 9 x 13.5 is 0.65625.  The formula
// is held to four decimals with halves to the even one: 90.10 / 8 x 1.5 is
// 16.89375 exactly, 16.8938 (the double nearest it gave 16.8937).
TEST(SpecialRates, ComeFromTheTotalAndRationRatesNeverBelowTheActsForTheTotal)
{
    const struct {
        const char *total, *ration;
        QStringList rates; // basic, Saturday, normal and special overtime
        double hoursPaid = 9, hoursPerDay = 9;
    } cases[] = {
        {"100.00", "10.00", {"90.0000", "150.0000", "16.6700", "22.2300"}},
        {"0.4375", "0", {"0.4375", "0.6600", "0.0800", "0.1000"}},
        // a ration above the total leaves the basic rate's formula above the Act
        {"90.00", "-10.00", {"100.0000", "135.0000", "16.6667", "22.2222"}},
        {"80.10", "-10.00", {"90.1000", "120.1500", "16.8938", "22.5250"}, 8, 8},
    };
    for (const auto &each : cases) {
        const SpecialRates rates = specialRates(*Money::parse(QString::fromLatin1(each.total)),
                                                *Money::parse(QString::fromLatin1(each.ration)),
                                                each.hoursPaid, each.hoursPerDay);
        QStringList texts;
        for (const Money rate :
             {rates.basic, rates.saturday, rates.normalOvertime, rates.specialOvertime})
            texts.append(rate.toString(4));
        EXPECT_EQ(texts, each.rates) << each.total;
    }
}

TEST_F(WeekRegisters, SpecialPostFillsTheTenLinesOfTheFilteredRows)
{
    const QStringList quantities = {"Hoev1", "Hoev2",     "Hoev5", "Hoev6",
                                    "Hoev7", "UreGewerk", "Hoev3"};
    set(1, {{"W1N", 16},
            {"W8N", 20},
            {"W3O1", 2},
            {"W7O1", 1},
            {"W2O2", 3},
            {"W8O2", 1},
            {"W1tot", 10},
            {"W8tot", 5},
            {"1S", 9},
            {"8S", 9},
            {"Hoev2", 7},
            {"Hoev3", 4}});
    payroll.store(1, {{"Tarief1", "100.00"}, {"Tarief3", "10.00"}, {"Beskr3", "Old"}});
    set(2, {{"W1N", 45}});
    filterOnWorkGroupA();
    setLineOnePaidPer(payroll.payroll.fixture, QStringLiteral("Day"));
    const QStringList before = stored(1, quantities);

    payroll.prompt.queueAnswer(Answer::No);
    specialPost(payroll.data, payroll.prompt, nullptr);
    // A day of line 1 (`DEELTAL`) that is no number above 0 is refused
    // before the question.
    for (const char *hoursPerDay : {"x", "0"}) {
        inFolder(payroll.payroll.fixture.payrollFolder, ResetFile)
            .writeString(ResetSection, DeeltalKey, QLatin1String(hoursPerDay));
        EXPECT_THROW(specialPost(payroll.data, payroll.prompt, nullptr), Error) << hoursPerDay;
    }
    EXPECT_EQ(payroll.prompt.shown().size(), 1);
    EXPECT_EQ(stored(1, quantities), before);

    inFolder(payroll.payroll.fixture.payrollFolder, ResetFile)
        .writeString(ResetSection, DeeltalKey, QStringLiteral("9"));
    payroll.prompt.queueAnswer(Answer::Yes);
    specialPost(payroll.data, payroll.prompt, nullptr);
    EXPECT_EQ(payroll.prompt.shown().back().text,
              "Post totals to paysheet and convert hrs to days?");
    // 36 normal and 18 Saturday hours are days of the payroll's 9 hours, the
    // day table's; the overtime rates 1.5 and 2 times 100.00 / 9, rounded up.
    EXPECT_EQ(stored(1, quantities), (QStringList{"4", "0", "2", "3", "4", "15", "4"}));
    EXPECT_EQ(stored(1, {"Tarief2", "Tarief5", "Tarief6", "Tarief7"}),
              (QStringList{"90.00", "150.00", "16.67", "22.23"}));
    QStringList descriptions;
    for (int line = 1; line <= 10; ++line)
        descriptions.append(QStringLiteral("Beskr%1").arg(line));
    EXPECT_EQ(stored(1, descriptions), SpecialLineDescriptions);
    EXPECT_EQ(SpecialLineDescriptions,
              (QStringList{"TOTAL DAILY RATE", "Basic Daily Rate", "Ration", "Pack Rate",
                           "Saturday", "Normal Overtime", "Special Overtime", "Leave / Sick Leave",
                           "Piece Work", "Attendance Bonus"}));
    EXPECT_EQ(stored(2, {"Hoev1", "Beskr1"}), (QStringList{"null", "null"}))
        << "outside the filter";
}

// A month's salary (normal quantity 1) keeps its line 1 on the special post
// as on the other two posts: 45 normal hours never multiply it.
TEST_F(WeekRegisters, SpecialPostLeavesAPeriodsWageOnLineOneAsItStands)
{
    ASSERT_NO_FATAL_FAILURE(
        setEmployeeLineOne(payroll.payroll.fixture, 2, QStringLiteral("Day"), 1));
    set(2, {{"W3N", 45}, {"W3tot", 45}, {"Hoev1", 1}});
    payroll.prompt.queueAnswer(Answer::Yes);
    specialPost(payroll.data, payroll.prompt, nullptr);
    EXPECT_EQ(stored(2, {"Hoev1"}), (QStringList{"1"}));
}

// Full weeks have each weekday above 6 hours; their Saturdays of 6 hours or
// more add a day.  Deduction 9 repeats the bonus and moves its balance.
TEST_F(WeekRegisters, SpecialPostPaysTheAttendanceBonusOfFullWeeks)
{
    setWeek(1, 8, {7, 7, 7, 7, 7, 6, 0});
    setWeek(2, 1, {7, 7, 6, 7, 7, 9, 0});
    setWeek(3, 2, {7, 7, 7, 7, 7, 5.99, 0});
    setWeek(3, 3, {8, 8, 8, 8, 8, 6, 0});
    setWeek(3, 4, {0, 0, 0, 0, 0, 9, 0});
    for (const int number : {1, 2, 3})
        payroll.store(number, {{"Bal7", "100.00"}, {"Bedrag9", "10.00"}});
    setLineOnePaidPer(payroll.payroll.fixture, QStringLiteral("Day"));

    payroll.prompt.queueAnswer(Answer::Yes);
    specialPost(payroll.data, payroll.prompt, nullptr);
    const QStringList bonus = {"Hoev10", "Tarief10", "Bedrag9", "Bal7"};
    EXPECT_EQ(stored(1, bonus), (QStringList{"6", "5.00", "30.00", "80.00"}));
    EXPECT_EQ(stored(2, bonus), (QStringList{"0", "5.00", "0.00", "110.00"}));
    EXPECT_EQ(stored(3, bonus), (QStringList{"11", "5.00", "55.00", "55.00"}));
}

} // namespace
} // namespace velder
