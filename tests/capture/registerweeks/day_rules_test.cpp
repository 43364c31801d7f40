// The day rules of the speed entries over a day table, and the holiday toggle.
#include "capture/registerweeks/day_rules.h"
#include "capture/speed_entry_support.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

using Rule = double (*)(const DayTableSnapshot &, const QString &, double);

struct DayTableFixture {
    DayTableFixture()
    {
        Table &days = payroll.data.paySheetHours;
        days.open();
        const struct {
            const char *day;
            double normal;
            bool holiday;
        } rows[] = {{"1M", 9, false}, {"1S", 0, false}, {"1Su", 9, false},
                    {"1W", 9, true},  {"1M", 4, false}, {"2T", 9, false}};
        for (const auto &row : rows) {
            days.append();
            days.field("Day").setString(QString::fromLatin1(row.day));
            days.field("Nhrs").setFloat(row.normal);
            days.field("Holiday").setBool(row.holiday);
            days.post();
        }
        days.first();
    }
    SpeedEntryPayroll payroll;
};

TEST(DayRules, SplitTheHoursByTheDaysRow)
{
    DayTableFixture fixture;
    const DayTableSnapshot table = takeDayTableSnapshot(fixture.payroll.data.paySheetHours);
    const Rule rules[] = {norm,  overtimeAtRate1,        overtimeAtRate2,
                          norm1, specialOvertimeAtRate1, specialOvertimeAtRate2};
    const struct {
        const char *day;
        double hours;
        std::array<double, 6> expected; // Norm, overtimeAtRate1, overtimeAtRate2, Norm1,
                                        // specialOvertimeAtRate1, specialOvertimeAtRate2
    } cases[] = {
        // the first "1M" row (N 9) counts, not the second (N 4)
        {"1M", 11, {9, 2, 0, 9, 2, 0}},
        {"1M", 7, {7, 0, 0, 7, 0, 0}},
        {"1M", -2, {-2, 0, 0, -2, 0, 0}},
        {"1S", 6, {0, 6, 0, 0, 0, 0}},
        {"1Su", 5, {0, 0, 5, 0, 0, 5}},
        {"1W", 0, {9, 0, 0, 9, 0, 0}},
        // at least the Sunday's 9 normal hours once, and double the holiday's 9
        {"1Su", 2, {0, 0, 4.5, 0, 0, 4.5}},
        {"1W", 4, {5, 0, 6.5, 0, 0, 9}},
        {"1W", 10, {0, 0, 10, 0, 0, 10}},
        {"1W", -2, {11, 0, -2, 0, 0, -2}},
        {"7M", 8, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << " " << c.hours);
        for (int rule = 0; rule < 6; ++rule)
            EXPECT_DOUBLE_EQ(rules[rule](table, QString::fromLatin1(c.day), c.hours),
                             c.expected[rule])
                << "rule " << rule;
    }
    EXPECT_EQ(fixture.payroll.data.paySheetHours.recNo(), 0);
}

TEST(DayRules, AHolidayChangesOnlyItsRowAndTheNextLookUpSeesIt)
{
    DayTableFixture fixture;
    Table &days = fixture.payroll.data.paySheetHours;
    ASSERT_TRUE(days.locate({"Day"}, {QStringLiteral("2T")}));
    setHoliday(days, true);

    const DayTableSnapshot table = takeDayTableSnapshot(days);
    EXPECT_TRUE(table.days.value("2T").holiday);
    EXPECT_DOUBLE_EQ(table.days.value("2T").normalHours, 9);
    EXPECT_DOUBLE_EQ(norm(table, "2T", 4), 5);
    EXPECT_DOUBLE_EQ(overtimeAtRate2(table, "2T", 4), 6.5); // 5 + 2 x 6.5, double its 9 hours
    QList<bool> holidays;
    for (days.first(); !days.eof(); days.next())
        holidays.append(days.field("Holiday").asBool());
    EXPECT_EQ(holidays, (QList<bool>{false, false, false, true, false, true}));
    EXPECT_TRUE(fixture.payroll.prompt.shown().empty());

    ASSERT_TRUE(days.locate({"Day"}, {QStringLiteral("1W")}));
    setHoliday(days, false);
    EXPECT_DOUBLE_EQ(norm(takeDayTableSnapshot(days), "1W", 4), 4);
}

} // namespace
} // namespace velder
