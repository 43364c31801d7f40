// The attendance register's carry pays every employee at least what the
// Basic Conditions of Employment Act asks, each in his own day and week:
// the day-paid in their own days, a salary of an own week in that week's
// days, an hourly worker in the hours his rows give, whatever D is.
#include "attendance/acts_floor_support.h"
#include "attendance/register/register_steps.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payrun/processing/pay_run_refusals.h"
#include "payrun/processing/process_command.h"
#include "platform/db/table/table.h"
#include "platform/error.h"
#include "platform/ini/ini_file.h"
#include "platform/money/money.h"
#include "setup/payroll_settings_files.h"
#include "setup/payrules/register_week.h"

#include <gtest/gtest.h>
#include <optional>

namespace velder {
namespace {

constexpr WorkedWeekdays MondayToFriday{true, true, true, true, true, false, false};

class RegisterActsFloorTest : public testing::Test {
protected:
    RegisterActsFloorTest()
    {
        entries = fixture.openTable(QStringLiteral("RegInlees"));
        fixture.data->paySheet.open();
    }

    DataModule &data() { return *fixture.data; }

    // His row of `date` as the period setup makes it from a week template of
    // `normal` hours Monday to Friday (none: left empty, a holiday's too),
    // worked `hours` from 08:00; a weekday's public holiday `typedOver` with
    // those hours.
    void addRow(int number, const QDate &date, std::optional<double> normal, double hours,
                bool typedOver = false)
    {
        const bool weekday = date.dayOfWeek() <= Qt::Friday;
        const bool special =
            date.dayOfWeek() == Qt::Sunday || (weekday && isPublicHoliday(date) && !typedOver);
        entries->append();
        entries->field("No").setInteger(number);
        entries->field("Datum").setDate(date);
        if (normal)
            entries->field("Normale Ure").setFloat(special ? SpecialDay : weekday ? *normal : 0);
        if (hours > 0) {
            entries->field("Begin1").setTime(QTime(8, 0));
            entries->field("Eind1").setTime(QTime(8, 0).addSecs(int(hours * 3600)));
        }
        entries->post();
    }

    std::string line(int number, const QStringList &fields)
    {
        return paySheetLine(data().paySheet, number, fields);
    }

    PaySheetPayroll payroll;
    PayrollFixture &fixture = payroll.fixture;
    std::unique_ptr<Table> entries;
};

// Seeded weeks and fortnights, from any day, with ten-hour days, Sundays and
// public holidays worked and not, on the template's 9-hour rows (by the day)
// or each hourly worker's own rows of 9, 8 and 4 hours; D any ordinary day;
// every other period's weekday holidays typed over with the rows' hours.
// Each employee is paid at least the Act's floor, worked out day by day here.
TEST_F(RegisterActsFloorTest, EveryEmployeeIsPaidAtLeastTheActInHisOwnDayAndWeek)
{
    std::mt19937 random(20261217);
    const QStringList typedDays{"0.25", "4", "8", "9"};
    for (const bool byTheDay : {true, false}) {
        ASSERT_NO_FATAL_FAILURE(payFloorWorkers(fixture, byTheDay));
        data().paySheet.refresh();
        int drawn = 0;
        for (const auto &[begin, end] : randomPeriods(random, 12)) {
            const bool holidaysTypedOver = drawn++ % 2 == 1;
            const QString typed = typedDays[std::uniform_int_distribution<qsizetype>(0, 3)(random)];
            entries->emptyTable();
            QHash<int, double> floors;
            for (const FloorWorker &worker : floorWorkers(byTheDay)) {
                // Nothing of his own: D is his day, here only where it is the payroll's.
                if (worker.salaried && worker.ownWeek == 0 && typed != QLatin1String("9"))
                    continue;
                const double rows = byTheDay || worker.salaried ? 9 : worker.day;
                for (QDate date = begin; date <= end; date = date.addDays(1)) {
                    const double hours = randomHours(random, date, worker.day);
                    addRow(worker.number, date, rows, hours, holidaysTypedOver);
                    floors[worker.number] +=
                        actsFloorHours(date, hours, worker.day, worker.salaried);
                }
            }
            carryQuantities(data(), *entries, typed, MondayToFriday);
            expectPaidAtLeastTheAct(data().paySheet, floorWorkers(byTheDay), floors,
                                    (byTheDay ? "by the day, " : "by the hour, ") +
                                        begin.toString(Qt::ISODate).toStdString() + " to " +
                                        end.toString(Qt::ISODate).toStdString() + ", D " +
                                        typed.toStdString() +
                                        (holidaysTypedOver ? ", holidays typed over" : ""));
        }
    }
}

// A month's wage of R5,200.00 over his own week of 40 hours, or R5,850.00
// over 45, is worth R30.00 an hour and pays a day of 8 or 9 hours, whatever
// D: a Sunday worked 3 hours adds s 16(2)'s daily wage, R240.00 or R270.00,
// as double time on line 3; Workers' Day 2025 worked 3 hours adds the day
// s 18(2)(b) asks beyond the one his wage pays; the ninth hour of a Monday
// on the template's 9-hour row is the 40-hour week's overtime (s 10); an
// absent day is a day absent, whatever its hours.
// Lines 2|3 of employees 101 and 102.
TEST_F(RegisterActsFloorTest, ASalaryOfHisOwnWeekIsCarriedInItsOwnDay)
{
    ASSERT_NO_FATAL_FAILURE(payFloorWorkers(fixture, false));
    const struct {
        const char *words;
        QDate date;
        double hours;
        const char *typed; // D
        const char *lines;
    } cases[] = {
        {"a Sunday worked 3 hours", QDate(2026, 3, 8), 3, "4", "0|4 0|4.5"},
        {"Workers' Day worked 3 hours", QDate(2025, 5, 1), 3, "4", "0|4 0|4.5"},
        {"a Monday worked 9 hours", QDate(2026, 3, 2), 9, "9", "1|0 0|0"},
    };
    for (const auto &c : cases) {
        entries->emptyTable();
        for (int number : {101, 102})
            addRow(number, c.date, 9, c.hours);
        carryQuantities(data(), *entries, QLatin1String(c.typed), MondayToFriday);
        EXPECT_EQ(line(101, {"Hoev2", "Hoev3"}) + ' ' + line(102, {"Hoev2", "Hoev3"}), c.lines)
            << c.words;
    }
}

// Salaries worked 9 hours Monday to Friday: 101 of his own week of 40 (a day
// of 8), 102 of 45 (a day of 9), 103 of none (D 9).  Rows of 9 normal hours
// give 101 his ninth hours as overtime.  Rows of 8 would put 102's own ninth
// hours in as overtime on top of the salary that pays them, and make 103's
// week 40 hours where his salary's hour is the payroll's 195 hours a month
// (45 a week): each refused by name, nothing carried.  Lines 2 of 101, 102,
// 103.
TEST_F(RegisterActsFloorTest, ASalarysOwnDayLongerThanHisRowsIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(payFloorWorkers(fixture, false));
    const QDate monday(2026, 3, 2);
    const struct {
        double rows; // their normal hours
        QList<int> salaries;
        const char *overtime; // nullptr: refused, lines 2 as carried before
    } cases[] = {
        {9, {101, 102, 103}, "5|0|0"},
        {8, {101}, "5|0|0"},
        {8, {101, 103}, nullptr},
        {8, {101, 102, 103}, nullptr},
    };
    const QString refusals[] = {
        "103  earns a period's wage for 195 hours a period, a week of 45 hours (the payroll's "
        "\"Normal Hours Per Period \" in Setup > Overtime Calculation), but his normal hours "
        "(\"Normale Ure\") in the attendance register make a week of 40 hours, 173.33 hours a "
        "period: give him the week he works in his \"Own ordinary hours a week (a period's "
        "wage)\" in the employee file, or set \"Normal Hours Per Period \" in Setup > Overtime "
        "Calculation to its hours a period, or set his normal hours (\"Normale Ure\") in the "
        "attendance register to his week, and carry the quantities again. Nothing was carried.",
        "102  earns a period's wage for an ordinary day of 9 hours (45 hours a week over "
        "the days worked, his own \"Own ordinary hours a week (a period's wage)\" in the "
        "employee file), but his normal hours (\"Normale Ure\") in the attendance "
        "register make a day of 8 hours: set his \"Own ordinary hours a week (a period's "
        "wage)\" in the employee file to the week he works, or set his normal hours "
        "(\"Normale Ure\") in the attendance register to his day, and carry the "
        "quantities again. Nothing was carried."};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rows);
        entries->emptyTable();
        for (int number : c.salaries)
            for (int day = 0; day < 5; ++day)
                addRow(number, monday.addDays(day), c.rows, 9);
        const auto overtime = [&] {
            return line(101, {"Hoev2"}) + '|' + line(102, {"Hoev2"}) + '|' + line(103, {"Hoev2"});
        };
        const std::string before = overtime();
        try {
            carryQuantities(data(), *entries, QStringLiteral("9"), MondayToFriday);
            EXPECT_TRUE(c.overtime) << "carried";
        } catch (const Error &error) {
            EXPECT_FALSE(c.overtime) << error.message().toStdString();
            EXPECT_EQ(error.message(), refusals[c.salaries.contains(102) ? 1 : 0]);
        }
        EXPECT_EQ(overtime(), c.overtime ? c.overtime : before);
    }
}

// An hourly worker's public holiday and short Sunday pay the hours his rows
// give, not D: his week of 17 to 23 March 2025 worked 8 hours Monday to
// Thursday and Human Rights Day, the Friday, not worked, is 5 days of his 8
// hours at R30.00, R1,200.00 (s 18(2)(a)); a Sunday worked 3 hours beside
// his rows of 9 is his daily wage, R270.00 (s 16(2)).  D beyond the Act's
// ordinary day serves no one and is refused, nothing carried.
TEST_F(RegisterActsFloorTest, AnHourlyWorkersHolidayIsHisOwnDay)
{
    ASSERT_NO_FATAL_FAILURE(payFloorWorkers(fixture, false));
    const QDate monday(2025, 3, 17);
    for (const char *typed : {"0.25", "4", "9"}) {
        SCOPED_TRACE(typed);
        entries->emptyTable();
        for (int day = 0; day < 5; ++day)
            addRow(2, monday.addDays(day), 8, day < 4 ? 8 : 0);
        addRow(1, monday, 9, 9);
        addRow(1, monday.addDays(6), 9, 3);
        carryQuantities(data(), *entries, QLatin1String(typed), MondayToFriday);
        EXPECT_EQ(line(2, {"Hoev1", "TotVerd"}), "40|1200.00");
        EXPECT_EQ(line(1, {"Hoev1", "TotVerd"}), "18|540.00");
    }
    const std::string before = line(2, {"Hoev1"});
    try {
        carryQuantities(data(), *entries, QStringLiteral("10"), MondayToFriday);
        ADD_FAILURE() << "carried";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(),
                  "\"Week Opstelling > Gemiddelde Normale werksure per dag\" holds \"10\", which "
                  "is no ordinary day: type a number above 0 and at most the 9 ordinary hours of "
                  "a day the Act allows (Basic Conditions of Employment Act s 9). Nothing was "
                  "carried.");
    }
    EXPECT_EQ(line(2, {"Hoev1"}), before);
}

// Each employee carried in the days he ordinarily works, Monday 2 March
// 2026 onwards for a week, a fortnight or a month (the week of Workers' Day
// 2025 for a holiday), whatever D is typed: a salary of his own week of 40 (101) whose rows' normal
// hours make up that week has them as his ordinary days, one whose rows have none (empty or 0) his
// own 8-hour days; an hourly worker's row without normal hours (2) the payroll's 9-hour day, never
// D; the day-paid 9-hour man's (1, R270.00) Sunday of 5 hours the 10 hours' wage s 16(2)
// asks, 1.1111 days carried up to 1.12, not down to 1.11 (R299.70 for R300.00).
TEST_F(RegisterActsFloorTest, EachEmployeeIsCarriedInTheDaysHeOrdinarilyWorks)
{
    constexpr std::optional<double> None;
    IniFile processSettings = inFolder(fixture.payrollFolder, QStringLiteral("VERWERK.INI"));
    const struct {
        const char *words;
        bool byTheDay;
        int number;
        QDate first;
        QList<std::optional<double>> normal; // each day's from `first`
        QList<double> hours;
        const char *typed; // D
        QStringList fields;
        const char *carried;
        int weeks = 1; // of the days from `first`: a fortnight's, a month's
    } cases[] = {
        {"rows of 9, 9, 9, 9 and 4 make up his own week of 40",
         false,
         101,
         QDate(2026, 3, 2),
         {9, 9, 9, 9, 4},
         {9, 9, 9, 9, 4},
         "9",
         {"Hoev2", "Hoev3"},
         "0|0"},
        {"rows of 9, 9, 9, 9 and 8 are more than his 40 hours: 4 past his 8-hour days",
         false,
         101,
         QDate(2026, 3, 2),
         {9, 9, 9, 9, 8},
         {9, 9, 9, 9, 8},
         "9",
         {"Hoev2", "Hoev3"},
         "4|0"},
        {"a fortnight of rows making up his week, D 4",
         false,
         101,
         QDate(2026, 3, 2),
         {9, 9, 9, 9, 4},
         {9, 9, 9, 9, 4},
         "4",
         {"Hoev2", "Hoev3"},
         "0|0",
         2},
        {"a month of rows longer than his week, D 0.25",
         false,
         101,
         QDate(2026, 3, 2),
         {9, 9, 9, 9, 8},
         {9, 9, 9, 9, 8},
         "0.25",
         {"Hoev2", "Hoev3"},
         "16|0",
         4},
        {"rows without normal hours worked 8 hours a day are his own days",
         false,
         101,
         QDate(2026, 3, 2),
         {None, None, None, None, None},
         {8, 8, 8, 8, 8},
         "9",
         {"Hoev2", "Hoev3"},
         "0|0"},
        {"rows without normal hours worked 9 hours a day: each ninth hour overtime",
         false,
         101,
         QDate(2026, 3, 2),
         {None, None, None, None, None},
         {9, 9, 9, 9, 9},
         "9",
         {"Hoev2", "Hoev3"},
         "5|0"},
        {"rows of 0 normal hours, as a week template without times writes them, worked 8 "
         "hours a day are his own days",
         false,
         101,
         QDate(2026, 3, 2),
         {0, 0, 0, 0, 0},
         {8, 8, 8, 8, 8},
         "9",
         {"Hoev2", "Hoev3"},
         "0|0"},
        {"an absent 4-hour Friday of rows making up his own week is a day absent",
         false,
         101,
         QDate(2026, 3, 2),
         {9, 9, 9, 9, 4},
         {9, 9, 9, 9, 0},
         "9",
         {"Afwesig"},
         "1"},
        {"an absent 9-hour Monday of the same rows is a day absent",
         false,
         101,
         QDate(2026, 3, 2),
         {9, 9, 9, 9, 4},
         {0, 9, 9, 9, 4},
         "9",
         {"Afwesig"},
         "1"},
        {"an hourly worker's holiday worked 1.5 hours without normal hours, D 0.25: his day "
         "of 9 hours, 7.5 paid unworked, never below nothing",
         false,
         2,
         QDate(2025, 5, 1),
         {None},
         {1.5},
         "0.25",
         {"Hoev1", "Hoev3"},
         "7.5|5.25"},
        {"an hourly worker's rows without normal hours in the week of Freedom Day's Monday, not "
         "worked, and Workers' Day, worked 3 hours: each his paid holiday of his 9-hour day",
         false,
         1,
         QDate(2025, 4, 28),
         {None, None, None, None, None},
         {0, 8, 8, 3, 8},
         "9",
         {"Hoev1", "Hoev5"},
         "33|1"},
        {"a day-paid man's Sunday of 5 hours",
         true,
         1,
         QDate(2026, 3, 8),
         {0},
         {5},
         "9",
         {"Hoev1", "TotVerd"},
         "1.12|302.40"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.words);
        ASSERT_NO_FATAL_FAILURE(payFloorWorkers(fixture, c.byTheDay));
        entries->emptyTable();
        for (int week = 0; week < c.weeks; ++week)
            for (int day = 0; day < c.hours.size(); ++day)
                addRow(c.number, c.first.addDays(7 * week + day), c.normal[day], c.hours[day]);
        carryQuantities(data(), *entries, QLatin1String(c.typed), MondayToFriday);
        EXPECT_EQ(carryLeave(data(), *entries, QLatin1String(c.typed), true, MondayToFriday,
                             processSettings),
                  QString());
        EXPECT_EQ(line(c.number, c.fields), c.carried);
    }
}

// Worked public holidays' double days are carried in the hourly worker's own
// day, his `Dagure` (5: 4 hours, over rows of 8), else the day his rows give
// (2: 8 hours, 1: 4 hours), and the pay run's check of the priced lines
// judges it in that same day: two days' wages of it, R480.00 or R240.00,
// pass, where the payroll's 9-hour day would ask R540.00.
TEST_F(RegisterActsFloorTest, ThePayRunJudgesAnHourlyWorkersDoubleDayInTheDayTheCarryWroteIt)
{
    const QList<FloorWorker> workers{
        {1, 4, 0, 0, false, "30.00"}, {2, 8, 0, 0, false, "30.00"}, {5, 4, 4, 0, false, "30.00"}};
    ASSERT_NO_FATAL_FAILURE(payFloorWorkers(fixture, false, workers));
    const QDate monday(2025, 4, 28); // Freedom Day's Monday, Workers' Day the Thursday
    for (const FloorWorker &worker : workers) {
        const double rows = worker.number == 5 ? 8 : worker.day;
        for (int day = 0; day < 5; ++day)
            addRow(worker.number, monday.addDays(day), rows, worker.day);
    }
    carryQuantities(data(), *entries, QStringLiteral("9"), MondayToFriday);
    Table &paySheet = data().paySheet;
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        paySheet.edit();
        paySheet.field("Betaal").setString(QStringLiteral("Betaal"));
        paySheet.post();
    }
    for (const FloorWorker &worker : workers)
        EXPECT_EQ(line(worker.number, {"Hoev5", "Beskr5"}), "2|DagX2") << worker.number;
    EXPECT_EQ(hoursBelowTheAct(paySheet, data(), overtimeScale(*fixture.session, data())),
              QStringList());
}

// An hourly worker without a day of his own whose rows give no normal hours
// works the week template's days, 08:00 to 16:00 Monday to Friday, whatever
// the payroll's 9 hours: Freedom Day's Monday and Workers' Day worked are
// carried as double days of 8 hours, two days' wages R480.00 each, and the
// pay run judges them in that day, not the payroll's (R540.00).  His Sunday
// worked 3 hours is a Sunday, as the template makes it: his day's wage, 8
// hours (s 16(2)), not 3 hours of overtime.  Hoev1|Hoev2|Hoev5|Beskr5|Tarief5.
TEST_F(RegisterActsFloorTest, RowsWithoutNormalHoursAreTheTemplatesDaysToTheCarryAndThePayRun)
{
    const FloorWorker worker{2, 8, 0, 0, false, "30.00"};
    ASSERT_NO_FATAL_FAILURE(payFloorWorkers(fixture, false, {worker}));
    auto week = fixture.openTable(QStringLiteral("RegWeek"));
    for (int weekday = Qt::Monday; weekday <= Qt::Sunday; ++weekday) {
        week->append();
        week->field("Dag").setString(registerDayName(weekday));
        if (weekday <= Qt::Friday) {
            week->field("Begin1").setTime(QTime(8, 0));
            week->field("Eind1").setTime(QTime(16, 0));
        }
        week->post();
    }
    const QDate monday(2025, 4, 28);
    for (int day = 0; day < 7; ++day)
        addRow(worker.number, monday.addDays(day), std::nullopt, day < 5 ? 8 : day == 6 ? 3 : 0);
    carryQuantities(data(), *entries, QStringLiteral("9"), MondayToFriday);
    Table &paySheet = data().paySheet;
    ASSERT_TRUE(paySheet.locate({QStringLiteral("Nommer")}, {worker.number}));
    paySheet.edit();
    paySheet.field("Betaal").setString(QStringLiteral("Betaal"));
    paySheet.post();
    EXPECT_EQ(line(worker.number, {"Hoev1", "Hoev2", "Hoev5", "Beskr5", "Tarief5"}),
              "32|0|2|DagX2|480.00");
    EXPECT_EQ(hoursBelowTheAct(paySheet, data(), overtimeScale(*fixture.session, data())),
              QStringList());
}

// A line 5 the pay run knows no kind of, "Leave pay" days another road wrote
// in his day of the payroll's 9 hours, is refused unpriced, but no day is
// asked of it: the refusal names neither his register rows' 8-hour day nor
// his own day to type, which would not price it.
TEST_F(RegisterActsFloorTest, AnUnpricedLineOfNoKindKnownIsRefusedWithoutADay)
{
    const FloorWorker worker{2, 8, 0, 0, false, "30.00"};
    ASSERT_NO_FATAL_FAILURE(payFloorWorkers(fixture, false, {worker}));
    const QDate monday(2026, 3, 2);
    for (int day = 0; day < 5; ++day)
        addRow(worker.number, monday.addDays(day), 8, 8);
    carryQuantities(data(), *entries, QStringLiteral("9"), MondayToFriday);
    Table &paySheet = data().paySheet;
    ASSERT_TRUE(paySheet.locate({QStringLiteral("Nommer")}, {worker.number}));
    paySheet.edit();
    paySheet.field("Betaal").setString(QStringLiteral("Betaal"));
    paySheet.field("Beskr5").setString(QStringLiteral("Leave pay"));
    paySheet.field("Hoev5").setFloat(1);
    paySheet.field("Tarief5").setMoney(Money());
    paySheet.post();
    const QStringList refused =
        hoursBelowTheAct(paySheet, data(), overtimeScale(*fixture.session, data()));
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].endsWith(QLatin1String("line 5 Leave pay, 1 days at 0.00")))
        << refused[0].toStdString();
}

} // namespace
} // namespace velder
