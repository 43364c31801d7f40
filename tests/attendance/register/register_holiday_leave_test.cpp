// The attendance register's carries pay a public holiday by its date,
// whatever normal hours its row holds, and pay the leave on the rows that
// the leave carry files as taken; a line 5 the clerk typed stays his.
#include "attendance/acts_floor_support.h"
#include "attendance/register/register_steps.h"
#include "data/data_module.h"
#include "platform/db/table/table.h"
#include "platform/ini/ini_file.h"
#include "setup/payroll_settings_files.h"
#include "setup/payrules/register_week.h"

#include <gtest/gtest.h>
#include <optional>

namespace velder {
namespace {

constexpr std::optional<double> Blank;

// One register row: its normal hours (none: left empty), the hours worked
// from 08:00 and the leave typed on it.
struct Day {
    std::optional<double> normal;
    double worked = 0;
    const char *leaveKind = nullptr;
    double leave = 0;
};

class RegisterHolidayLeaveTest : public testing::Test {
protected:
    RegisterHolidayLeaveTest()
    {
        entries = fixture.openTable(QStringLiteral("RegInlees"));
        fixture.data->paySheet.open();
    }

    static constexpr WorkedWeekdays MondayToFriday{true, true, true, true, true, false, false};

    DataModule &data() { return *fixture.data; }

    // `days` as his rows from `first` on, carried as the window carries them
    // with D 9: the quantities, then the leave in days.
    void carry(int number, const QDate &first, const QList<Day> &days)
    {
        entries->emptyTable();
        for (int index = 0; index < days.size(); ++index) {
            const Day &day = days[index];
            entries->append();
            entries->field("No").setInteger(number);
            entries->field("Datum").setDate(first.addDays(index));
            if (day.normal)
                entries->field("Normale Ure").setFloat(*day.normal);
            if (day.worked > 0) {
                entries->field("Begin1").setTime(QTime(8, 0));
                entries->field("Eind1").setTime(QTime(8, 0).addSecs(int(day.worked * 3600)));
            }
            if (day.leaveKind)
                entries->field(QLatin1String(day.leaveKind)).setFloat(day.leave);
            entries->post();
        }
        IniFile settings = inFolder(fixture.payrollFolder, QStringLiteral("VERWERK.INI"));
        carryQuantities(data(), *entries, QStringLiteral("9"), MondayToFriday);
        EXPECT_EQ(carryLeave(data(), *entries, QStringLiteral("9"), true, MondayToFriday, settings),
                  QString());
    }

    std::string line(int number, const QStringList &fields)
    {
        return paySheetLine(data().paySheet, number, fields);
    }

    void setLineFive(int number, double quantity, const char *description, const char *rate)
    {
        Table &paySheet = data().paySheet;
        ASSERT_TRUE(paySheet.locate({QStringLiteral("Nommer")}, {number}));
        paySheet.edit();
        paySheet.field("Hoev5").setFloat(quantity);
        paySheet.field("Beskr5").setString(QLatin1String(description));
        paySheet.field("Tarief5").setMoney(*Money::parse(QString::fromLatin1(rate)));
        paySheet.post();
    }

    PaySheetPayroll payroll;
    PayrollFixture &fixture = payroll.fixture;
    std::unique_ptr<Table> entries;
};

// The week of Human Rights Day 2025, a Friday, Youth Day 2024, a Sunday, and
// Human Rights Day 2026, a Saturday, its row holding normal hours: typed over
// the period setup's -1 or typed by hand.  Every wage is worth R30.00 an hour
// (acts_floor_support.h): employee 2 paid R240.00 a day, his own 8 hours, or R30.00 an hour; 5
// R120.00 for his own 4 hours, or R30.00 an hour in rows of 4; salary 101 of his own week of 40.
TEST_F(RegisterHolidayLeaveTest, APublicHolidayIsPaidByItsDateWhateverItsRowsNormalHours)
{
    const QDate humanRightsWeek2025(2025, 3, 17), humanRightsWeek2026(2026, 3, 16);
    const struct {
        const char *words;
        bool byTheDay;
        int number;
        QDate first;
        QList<Day> days;
        QStringList fields;
        const char *carried;
    } cases[] = {
        {"the R240.00-a-day man not working it: five days' wages (s 18(2)(a)), no day absent",
         true,
         2,
         humanRightsWeek2025,
         {{8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 0}},
         {"Hoev1", "TotVerd", "Afwesig"},
         "5|1200.00|0"},
        {"the R120.00-a-day man of 4 hours working 3 hours of it: R480.00 and double his "
         "day, R240.00 (s 18(2)(b))",
         true,
         5,
         humanRightsWeek2025,
         {{4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 3}},
         {"Hoev1", "Hoev5", "TotVerd", "Afwesig"},
         "4|1|720.00|0"},
        {"the 4-hour worker paid by the hour working 3 hours of it: R480.00 and R240.00",
         false,
         5,
         humanRightsWeek2025,
         {{4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 3}},
         {"Hoev1", "Hoev5", "TotVerd", "Afwesig"},
         "16|1|720.00|0"},
        {"the hourly worker's holiday typed with 10 normal hours, not worked: the Act's "
         "ordinary day of 9 hours his rows are held to",
         false,
         2,
         humanRightsWeek2025,
         {{8, 8}, {8, 8}, {8, 8}, {8, 8}, {10, 0}},
         {"Hoev1", "TotVerd", "Afwesig"},
         "41|1230.00|0"},
        {"the salary working 3 hours of it: double his day beyond the day his wage pays, "
         "4 hours at double time",
         false,
         101,
         humanRightsWeek2025,
         {{8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 3}},
         {"Hoev2", "Hoev3", "Afwesig"},
         "0|4|0"},
        {"Youth Day 2024, a Sunday his row has him work 8 hours, not worked: his day's wage "
         "(s 18(2)(a))",
         false,
         2,
         QDate(2024, 6, 16),
         {{8, 0}},
         {"Hoev1", "TotVerd", "Afwesig"},
         "8|240.00|0"},
        {"a Saturday his rows have him work 5 hours, the template's week Monday to Friday: his "
         "Saturday's wage unworked (s 18(2)(a)), no day absent",
         false,
         2,
         humanRightsWeek2026,
         {{8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {5, 0}},
         {"Hoev1", "TotVerd", "Afwesig"},
         "45|1350.00|0"},
        {"the same Saturday left without normal hours after a Saturday of his 5 hours worked",
         false,
         2,
         humanRightsWeek2026.addDays(-7),
         {{8, 8},
          {8, 8},
          {8, 8},
          {8, 8},
          {8, 8},
          {5, 5},
          {SpecialDay, 0},
          {8, 8},
          {8, 8},
          {8, 8},
          {8, 8},
          {8, 8},
          {Blank, 0}},
         {"Hoev1", "TotVerd", "Afwesig"},
         "90|2700.00|0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.words);
        ASSERT_NO_FATAL_FAILURE(payFloorWorkers(fixture, c.byTheDay));
        carry(c.number, c.first, c.days);
        EXPECT_EQ(line(c.number, c.fields), c.carried);
    }
}

// Four weeks of March 2026, 18 days worked and 2 of leave typed on his rows:
// the leave carry files the 2 days as taken and the carry of the quantities
// pays them, each as the day it stands for (s 21(1)), so that the days pay
// R4,800.00, or R2,400.00 for the half-day worker, whether paid by the day or
// by the hour; sick and family leave likewise, unpaid leave not.  A salary's
// wage pays his leave already: nothing is added to it.
TEST_F(RegisterHolidayLeaveTest, LeaveTypedOnTheRowsIsPaidAsTheDaysItStandsFor)
{
    const struct {
        const char *words;
        bool byTheDay;
        int number;
        const char *kind;
        double day;          // his rows' normal hours, worked or taken as leave
        const char *carried; // Hoev1|TotVerd|<kind>|Afwesig
    } cases[] = {
        {"annual leave, by the day", true, 2, "BV", 8, "20|4800.00|2|0"},
        {"annual leave, by the hour", false, 2, "BV", 8, "160|4800.00|2|0"},
        {"annual leave of the half-day worker, by the day", true, 5, "BV", 4, "20|2400.00|2|0"},
        {"annual leave of the half-day worker, by the hour", false, 5, "BV", 4, "80|2400.00|2|0"},
        {"sick leave, by the day", true, 2, "SV", 8, "20|4800.00|2|0"},
        {"family responsibility leave, by the hour", false, 2, "MV", 8, "160|4800.00|2|0"},
        {"unpaid leave, by the day", true, 2, "OV", 8, "18|4320.00|2|0"},
        {"annual leave of a salary", false, 101, "BV", 8, "1|5200.00|2|0"},
    };
    const QDate monday(2026, 3, 2);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.words);
        ASSERT_NO_FATAL_FAILURE(payFloorWorkers(fixture, c.byTheDay));
        QList<Day> days;
        for (int week = 0; week < 4; ++week) {
            for (int weekday = 0; weekday < 5; ++weekday) {
                const bool onLeave = week == 1 && weekday >= 3;
                days.append(onLeave ? Day{c.day, 0, c.kind, c.day} : Day{c.day, c.day});
            }
            days.append({0, 0});
            days.append({SpecialDay, 0});
        }
        carry(c.number, monday, days);
        EXPECT_EQ(line(c.number, {"Hoev1", "TotVerd", QLatin1String(c.kind), "Afwesig"}),
                  c.carried);
    }
}

// Leave pay the clerk typed on line 5 ("Leave pay", its account's name) stays
// as he typed it: a week without double days leaves it, and Workers' Day 2025
// worked 3 hours puts its double day on line 3 as 8 hours at double time
// (R480.00, two days' wages).  Line 5 the carry wrote "DagX2" before is its own.
// Hoev3|Hoev5|Beskr5|Bedr5.
TEST_F(RegisterHolidayLeaveTest, LineFiveTheClerkTypedIsNeverCleared)
{
    const QDate workersDayWeek(2025, 4, 28); // Freedom Day's Monday, Workers' Day the Thursday
    const QList<Day> plainWeek{{8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}};
    const QList<Day> workersDayWorked{{8, 8}, {8, 8}, {8, 8}, {SpecialDay, 3}, {8, 8}};
    const struct {
        const char *words;
        double quantity;
        const char *description;
        const char *rate;
        QDate first;
        QList<Day> days;
        const char *carried;
    } cases[] = {
        {"leave pay typed, no double days", 2, "Leave pay", "240.00", QDate(2026, 3, 2), plainWeek,
         "0|2|Leave pay|480.00"},
        {"leave pay typed, a double day", 2, "Leave pay", "240.00", workersDayWeek.addDays(3),
         workersDayWorked.mid(3), "8|2|Leave pay|480.00"},
        {"the carry's own double day, none now", 1, "DagX2", "480.00", QDate(2026, 3, 2), plainWeek,
         "0|0|Leave pay|0.00"},
        {"nothing on line 5, a double day", 0, "Leave pay", "480.00", workersDayWeek.addDays(3),
         workersDayWorked.mid(3), "0|1|DagX2|480.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.words);
        ASSERT_NO_FATAL_FAILURE(payFloorWorkers(fixture, true));
        ASSERT_NO_FATAL_FAILURE(setLineFive(2, c.quantity, c.description, c.rate));
        carry(2, c.first, c.days);
        EXPECT_EQ(line(2, {"Hoev3", "Hoev5", "Beskr5", "Bedr5"}), c.carried);
    }
}

} // namespace
} // namespace velder
