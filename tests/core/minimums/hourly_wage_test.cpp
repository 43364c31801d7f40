// The hour of an employee's line 1 as his own wage pays for it: a period's
// wage over his own ordinary week where he has one, in every pay frequency.
#include "core/minimums/hourly_wage.h"
#include "core/pay_frequencies.h"
#include "support/money_text.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(HourlyWage, APeriodsWageIsPricedOverHisOwnWeekWhereHeHasOne)
{
    const struct {
        const char *why;
        LineOnePay payroll;
        const char *frequency;
        double payrollHours; // "Normal Hours Per Period ", or `DEELTAL` where the payroll pays so
        EmployeeLineOne employee;
        const char *wage;
        const char *overtime; // s 10(2)
        const char *sunday;   // s 16(1)(a)
    } cases[] = {
        {"s 35(1): R5,200.00 a month over his 40-hour week's 173.33 hours, 30.00 an hour",
         LineOnePay::Hour,
         "Maandeliks",
         195,
         {1, 40},
         "5200.00",
         "45.00",
         "60.00"},
        {"the same month at the payroll's 45-hour week (195 hours): 26.67 an hour; its "
         "Sunday hour is 53.3333, so the least tariff is 53.34, not 53.33 below it",
         LineOnePay::Hour,
         "Maandeliks",
         195,
         {1, 0},
         "5200.00",
         "40.00",
         "53.34"},
        {"a week's R1,200.00 over his own 40 hours",
         LineOnePay::Day,
         "Weekliks",
         9,
         {1, 40},
         "1200.00",
         "45.00",
         "60.00"},
        {"a fortnight's R2,400.00 over two of his 40-hour weeks",
         LineOnePay::Hour,
         "Twee Weekliks",
         90,
         {1, 40},
         "2400.00",
         "45.00",
         "60.00"},
        {"a payroll paid per period: his own 40 hours before its 195",
         LineOnePay::Period,
         "Maandeliks",
         195,
         {0, 40},
         "5200.00",
         "45.00",
         "60.00"},
        {"a 30-hour week of R3,900.00 a month (130 hours)",
         LineOnePay::Hour,
         "Maandeliks",
         195,
         {1, 30},
         "3900.00",
         "45.00",
         "60.00"},
        {"an hourly wage is its own hour whatever week he works",
         LineOnePay::Hour,
         "Maandeliks",
         195,
         {40, 40},
         "30.00",
         "45.00",
         "60.00"},
        {"a day's wage is over the payroll's day whatever week he works",
         LineOnePay::Day,
         "Maandeliks",
         8,
         {20, 40},
         "240.00",
         "45.00",
         "60.00"},
        {"s 35(1): a half-day worker's R120.00 is over his own 4-hour day, not the payroll's 8",
         LineOnePay::Day,
         "Maandeliks",
         8,
         {20, 0, 4},
         "120.00",
         "45.00",
         "60.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        const LineOneHours rule{c.payroll, c.payroll == LineOnePay::Day ? c.payrollHours : 8,
                                c.payroll == LineOnePay::Day ? 0 : c.payrollHours,
                                weeksPerPeriod(QLatin1String(c.frequency))};
        const auto hours = hoursPaidPerUnit(rule, c.employee);
        ASSERT_TRUE(hours);
        EXPECT_EQ(leastTariff(ActLineKind::Overtime, rands(c.wage), *hours), rands(c.overtime));
        EXPECT_EQ(leastTariff(ActLineKind::SundayOrHoliday, rands(c.wage), *hours),
                  rands(c.sunday));
    }
}

// A wage over the hours it pays for (s 35(1)), times a factor, worked out
// once and rounded as the road that asks rounds it.
TEST(HourlyWage, AWageIsDividedByItsHoursOnceAndRoundedAsTheRoadRounds)
{
    const struct {
        const char *why;
        const char *wage;
        double factor;
        double hours;
        const char *upToCent, *toCent, *toCurrency;
    } cases[] = {
        {"s 10(2): R240.00 a day of 9 hours at 1.5", "240.00", 1.5, 9, "40.00", "40.00", "40.00"},
        {"s 16(1)(a): the same at 2 is 53.3333...", "240.00", 2, 9, "53.34", "53.33", "53.3333"},
        {"R6,045.00 a month of 195 hours", "6045.00", 1, 195, "31.00", "31.00", "31.00"},
        {"R2,300.00 a week of 45 hours", "2300.00", 1, 45, "51.12", "51.11", "51.1111"},
        {"R5,200.00 a month of his 40-hour weeks, 40 x 52 / 12 hours held a little below "
         "520 / 3, at 1.5: 45.00",
         "5200.00", 1.5, 40.0 * 52 / 12, "45.00", "45.00", "45.00"},
        {"R160.39 a day of 8 hours is 20.04875: four decimals keep the even half", "160.39", 1, 8,
         "20.05", "20.05", "20.0488"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        const Money wage = rands(c.wage);
        EXPECT_EQ(rateOfHours(wage, c.factor, c.hours), rands(c.upToCent));
        EXPECT_EQ(rateOfHours(wage, c.factor, c.hours, RateRounding::ToCent), rands(c.toCent));
        EXPECT_EQ(rateOfHours(wage, c.factor, c.hours, RateRounding::ToCurrency),
                  rands(c.toCurrency));
    }
}

TEST(HourlyWage, HoursWorkedCountAsDaysOfHisOwnOrdinaryDay)
{
    const LineOneHours rule{LineOnePay::Day, 8, 195, weeksPerPeriod(QStringLiteral("Maandeliks"))};
    EXPECT_EQ(rule.quantityOf({20, 0, 4}, 12), 3.0);
    EXPECT_EQ(rule.quantityOf({20, 0, 0}, 12), 1.5);
    EXPECT_EQ(rule.quantityOf({1, 0, 4}, 12), std::nullopt);
}

} // namespace
} // namespace velder
