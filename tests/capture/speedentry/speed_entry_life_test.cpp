// The speed entries' life: the period and the day table, the settings and
// the memo, the number search, the piecework hours and the closing.
#include "capture/registerweeks/day_rules.h"
#include "capture/registerweeks/speed_entry_days.h"
#include "capture/speed_entry_support.h"
#include "capture/speedentry/speed_entry_filter.h"
#include "capture/speedentry/speed_entry_life.h"
#include "capture/speedentry/speed_entry_master.h"
#include "platform/ini/ini_file.h"
#include "support/period_rows.h"

#include <QDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

QList<QDate> dayDates(Table &days)
{
    QList<QDate> dates;
    for (days.first(); !days.eof(); days.next())
        dates.append(days.field("Date").asDate());
    return dates;
}

// Marks by day code: which rows carry the Holiday mark.
QStringList markedDays(Table &days)
{
    QStringList marked;
    for (days.first(); !days.eof(); days.next())
        if (days.field("Holiday").asBool())
            marked.append(days.field("Day").asString());
    return marked;
}

TEST(SpeedEntryDays, DatedFromTheMondayOfThePeriodsFirstWeek)
{
    const struct {
        QDate begin;
        QDate monday;
    } cases[] = {{QDate(2024, 3, 3), QDate(2024, 2, 26)},
                 {QDate(2024, 3, 4), QDate(2024, 3, 4)},
                 {QDate(2024, 3, 6), QDate(2024, 3, 4)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.begin.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(firstRegisterDay(c.begin), c.monday);
    }
    SpeedEntryPayroll payroll;
    Table &days = payroll.data.paySheetHours;
    days.open();
    prepareDayTable(payroll.session.databases, days, QDate(2024, 3, 3));
    const QList<QDate> dates = dayDates(days);
    ASSERT_EQ(dates.size(), 42);
    for (int row = 0; row < dates.size(); ++row)
        EXPECT_EQ(dates[row], QDate(2024, 2, 26).addDays(row)) << row;
}

TEST(SpeedEntryDays, AnEmptyTableGetsTheShippedDaysOneWithRowsKeepsThem)
{
    SpeedEntryPayroll payroll;
    Table &days = payroll.data.paySheetHours;
    days.open();
    prepareDayTable(payroll.session.databases, days, QDate(2024, 3, 4));
    QStringList codes;
    QList<double> hours;
    for (days.first(); !days.eof(); days.next()) {
        codes.append(days.field("Day").asString());
        hours.append(days.field("Nhrs").asFloat());
    }
    // none but Human Rights Day, Good Friday and Family Day 2024
    EXPECT_EQ(markedDays(days), (QStringList{"3Th", "4F", "5M"}));
    ASSERT_EQ(codes.size(), 42);
    EXPECT_EQ(codes.mid(0, 8), (QStringList{"1M", "1T", "1W", "1Th", "1F", "1S", "1Su", "2M"}));
    EXPECT_EQ(codes.last(), "6Su");
    EXPECT_EQ(hours.mid(0, 8), (QList<double>{9, 9, 9, 9, 9, 0, 0, 9}));

    days.first();
    days.deleteRecord();
    days.first();
    days.edit();
    days.field("Nhrs").setFloat(5);
    days.post();
    prepareDayTable(payroll.session.databases, days, QDate(2024, 3, 4));
    EXPECT_EQ(days.recordCount(), 41);
    EXPECT_EQ(days.field("Day").asString(), "1T");
    EXPECT_DOUBLE_EQ(days.field("Nhrs").asFloat(), 5);
    EXPECT_EQ(days.field("Date").asDate(), QDate(2024, 3, 4));
}

TEST(SpeedEntryDays, PublicHolidaysAreMarkedByTheirDatesAndTheMarksGoWithThem)
{
    SpeedEntryPayroll payroll;
    Table &days = payroll.data.paySheetHours;
    days.open();
    // From Monday 28 April 2025: the Monday after Freedom Day on a Sunday
    // (Public Holidays Act s 2(1)) and Workers' Day on Thursday 1 May.
    prepareDayTable(payroll.session.databases, days, QDate(2025, 4, 28));
    EXPECT_EQ(markedDays(days), (QStringList{"1M", "1Th"}));

    // A worked Workers' Day, 8 h of an ordinary 9 h day: s 18(2)(b) asks the
    // greater of double the ordinary day (18 h's wage) and the day plus the
    // hours worked (17 h's); the rules pay 1 h normal and 8.5 h double.
    const DayTableSnapshot dated = takeDayTableSnapshot(days);
    EXPECT_DOUBLE_EQ(norm(dated, "1Th", 8) + 2 * overtimeAtRate2(dated, "1Th", 8), 18);
    // An unworked one pays the day's wage (s 18(2)(a)).
    EXPECT_DOUBLE_EQ(norm(dated, "1Th", 0), 9);

    // The clerk's own mark on a day that is no public holiday stays; the
    // dates' marks go with them: from 2 June 2025, Youth Day is Monday 16 June.
    ASSERT_TRUE(days.locate({QStringLiteral("Day")}, {QStringLiteral("2W")}));
    days.edit();
    days.field("Holiday").setBool(true);
    days.post();
    prepareDayTable(payroll.session.databases, days, QDate(2025, 6, 2));
    EXPECT_EQ(markedDays(days), (QStringList{"2W", "3M"}));
}

class SpeedEntryLifeTest : public testing::Test {
protected:
    IniFile settingsFile(const QString &name)
    {
        return IniFile(QDir(payroll.session.payrollFolder).filePath(name));
    }
    int current() { return int(payroll.data.paySheet.field("Nommer").asInteger()); }

    SpeedEntryPayroll payroll;
};

TEST_F(SpeedEntryLifeTest, CreatingTakesThePeriodsDatesAndTheLists)
{
    appendPeriod(*payroll.payroll.fixture.openTable(QStringLiteral("PERIODES")), 1,
                 QDate(2024, 3, 3), QDate(2024, 3, 30));
    payroll.data.periods.refresh();
    SpeedEntryLife life(payroll.session, payroll.data);
    life.open();
    EXPECT_EQ(life.periodBegin, QDate(2024, 3, 3));
    EXPECT_EQ(life.periodEnd, QDate(2024, 3, 30));
    EXPECT_EQ(payroll.data.company.field("BPerDatum").asDate(), QDate(2024, 3, 3));
    EXPECT_EQ(life.lists.workGroups, (QStringList{"A", "B", "O'Brien"}));
    EXPECT_EQ(life.lists.accounts.size(), payroll.data.accounts.recordCount());
    life.prepareShowing();
    EXPECT_EQ(payroll.data.paySheetHours.field("Date").asDate(), QDate(2024, 2, 26));
}

TEST_F(SpeedEntryLifeTest, SettingsAndMemoAreKeptBetweenOpenings)
{
    {
        SpeedEntryLife life(payroll.session, payroll.data);
        life.open();
        EXPECT_EQ(life.hoursPerDay, "9");
        EXPECT_TRUE(life.memo.isEmpty());
        const SpeedLeaveSettings shown = life.prepareShowing();
        EXPECT_FALSE(shown.autoSickLeave);
        EXPECT_EQ(shown.linkedAccount, -1);
        EXPECT_TRUE(shown.convertHoursLeave);
        life.saveMemo({"Groep 1: Adams", "Groep 2: O'Brien se span"});
        life.close(true, 3, nullptr);
        EXPECT_TRUE(settingsFile("VERWERK.INI").readBool("SPOED", "AUTOSV", false));
        EXPECT_EQ(settingsFile("VERWERK.INI").readInteger("SPOED", "LINKEDACC", -1), 3);
        life.finish(true, 3);
    }
    EXPECT_EQ(settingsFile("RESET.INI").readString("RESET", "DEELTAL", "9"), "9");
    // The hourly payroll's day, "Normal Hours Per Day ", saved meanwhile.
    settingsFile("RESET.INI").writeString("REGISTER", "UREPERDAG", "8");
    SpeedEntryLife life(payroll.session, payroll.data);
    life.open();
    EXPECT_EQ(life.hoursPerDay, "8");
    EXPECT_EQ(life.memo, (QStringList{"Groep 1: Adams", "Groep 2: O'Brien se span"}));
    const SpeedLeaveSettings shown = life.prepareShowing();
    EXPECT_TRUE(shown.autoSickLeave);
    EXPECT_EQ(shown.linkedAccount, 3);
    // Overtime Calculation saved meanwhile, here or on another computer:
    // closing leaves what it saved.
    settingsFile("RESET.INI").writeString("RESET", "DEELTAL", "195");
    life.finish(false, -1);
    EXPECT_EQ(settingsFile("RESET.INI").readString("RESET", "DEELTAL"), "195");
}

TEST_F(SpeedEntryLifeTest, FindingANumberGoesToItsRowOrStays)
{
    SpeedEntryLife life(payroll.session, payroll.data);
    life.open();
    payroll.data.paySheet.findKey({4});
    payroll.prompt.queueInput(QStringLiteral("x"));
    life.findEmployee();
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(payroll.prompt.texts().last(), NotANumber);

    applySpeedEntryFilter(payroll.data, {.workGroup = "O'Brien"}, payroll.prompt, nullptr);
    payroll.data.paySheet.last();
    for (const char *typed : {"99", "1"}) {
        payroll.prompt.queueInput(QString::fromLatin1(typed));
        life.findEmployee();
        EXPECT_EQ(current(), 5) << typed;
    }
    payroll.prompt.queueInput(QStringLiteral("2"));
    life.findEmployee();
    EXPECT_EQ(current(), 2);
}

TEST_F(SpeedEntryLifeTest, PieceWorkHoursFillTheActiveEmployeesAndTheMasterFollowsAgain)
{
    Table &master = payroll.data.employees;
    showActiveEmployees(payroll.data);
    EXPECT_EQ(master.recordCount(), 4); // employee 5 is inactive
    payroll.prompt.queueInput(QStringLiteral("abc"));
    fillPieceWorkHours(payroll.data, payroll.prompt, nullptr);
    EXPECT_EQ(payroll.prompt.texts().last(), "Please fill in a valid number.");
    // hours read as every box reads them: "7,125" is 7.125 hours, not a
    // grouping of thousands
    payroll.prompt.queueInput(QStringLiteral("7,125"));
    payroll.prompt.queueAnswer(Answer::Yes);
    fillPieceWorkHours(payroll.data, payroll.prompt, nullptr);
    EXPECT_EQ(payroll.prompt.texts().last(), "Fill all PieceWHrs Records with 7,125 ?");

    followPaySheetAgain(payroll.data);
    auto employees = payroll.payroll.fixture.openTable(QStringLiteral("AANSTEL"));
    QStringList hours;
    for (employees->first(); !employees->eof(); employees->next())
        hours.append(employees->field("Nommer").asString() + "=" +
                     employees->field("Verlofbegin").asString());
    EXPECT_EQ(hours, (QStringList{"1=7.125", "2=7.125", "3=7.125", "4=7.125", "5="}));
    payroll.data.paySheet.findKey({5});
    EXPECT_EQ(master.recordCount(), 1);
    EXPECT_EQ(master.field("Nommer").asInteger(), 5);
}

TEST_F(SpeedEntryLifeTest, ClosingNumbersEveryRowByNumberUnfiltered)
{
    SpeedEntryLife life(payroll.session, payroll.data);
    life.open();
    life.prepareShowing();
    applySpeedEntryFilter(payroll.data, {.payStatus = "Betaal nie"}, payroll.prompt, nullptr);
    sortSpeedEntries(payroll.data, ByNameOrder, nullptr);
    showActiveEmployees(payroll.data);
    life.close(false, -1, nullptr);
    EXPECT_EQ(payroll.stored("Volgnr"), (QList<QString>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(payroll.shownNumbers(), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(payroll.data.paySheet.filtered());
    EXPECT_FALSE(payroll.data.employees.filtered());
    EXPECT_FALSE(payroll.data.paySheetHours.isActive());
    payroll.data.paySheet.findKey({5});
    EXPECT_EQ(payroll.data.employees.field("Nommer").asInteger(), 5);
}

} // namespace
} // namespace velder
