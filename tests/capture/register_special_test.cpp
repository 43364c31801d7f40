// The register's special tools: the lunch deduction, the special
// calculation, the week-1 addition and the special post, over the shipped
// day table.
#include "capture/register_special.h"
#include "capture/week_registers_support.h"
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
        {Answer::No, std::nullopt}, {Answer::Yes, std::nullopt}, {Answer::Yes, QStringLiteral("abc")}};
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
    const DayTableSnapshot table = takeDayTableSnapshot(payroll.data.TableBSUre);
    const struct {
        int week;
        WeekHours hours;
        QStringList figures; // total, normal, overtime 1, overtime 2
    } cases[] = {
        {1, {0, 0, 0, 0, 0, 8, 0}, {"0", "0", "0", "0"}},
        {1, {0, 0, 0, 0, 0, 0, 8}, {"8", "0", "0", "8"}},
        {1, {9, 10, 4, 0, 0, 0, 0}, {"23", "22", "1", "0"}},
        {2, {0, 0, 4, 0, 0, 0, 0}, {"4", "0", "0", "4"}},
        // weeks 6 to 8 take Monday's holiday from "5M"
        {5, {8, 0, 0, 0, 0, 0, 0}, {"8", "0", "0", "8"}},
        {6, {8, 10, 0, 0, 0, 0, 0}, {"18", "9", "1", "8"}},
        {8, {8, 0, 0, 0, 0, 0, 0}, {"8", "0", "0", "8"}},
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
    EXPECT_EQ(stored(1, weekFigureFields(7)), (QStringList{"11", "0", "0", "11"}));
    EXPECT_EQ(stored(2, weekFigureFields(1)), (QStringList{"null", "null", "null", "null"}));
}

TEST_F(WeekRegisters, WeekSixAdditionAddsWeekOneAgainOnEachRun)
{
    setWeek(1, 1, {9, 9, 9, 9, 9, 0, 0});
    setWeek(2, 1, {10, 0, 0, 0, 0, 3, 2});
    for (int twice = 0; twice < 2; ++twice)
        addWeekOneSpecialCalculation(payroll.data, nullptr);
    EXPECT_EQ(stored(1, weekFigureFields(1)), (QStringList{"90", "90", "0", "0"}));
    // the Saturday counts in the total only
    EXPECT_EQ(stored(2, weekFigureFields(1)), (QStringList{"30", "18", "2", "4"}));
}

TEST(SpecialRates, ComeFromTheTotalAndRationRatesRoundedHalfToEven)
{
    const struct {
        const char *total, *ration;
        QStringList rates; // basic, Saturday, normal and special overtime
    } cases[] = {
        {"100.00", "10.00", {"90.0000", "150.0000", "15.0000", "20.0000"}},
        {"0.4375", "0", {"0.4375", "0.6562", "0.0729", "0.0972"}},
    };
    for (const auto &each : cases) {
        const SpecialRates rates = specialRates(*Money::parse(QString::fromLatin1(each.total)),
                                                *Money::parse(QString::fromLatin1(each.ration)));
        QStringList texts;
        for (const Money rate : {rates.basic, rates.saturday, rates.normalOvertime, rates.specialOvertime})
            texts.append(rate.toString(4));
        EXPECT_EQ(texts, each.rates) << each.total;
    }
}

} // namespace
} // namespace velder
