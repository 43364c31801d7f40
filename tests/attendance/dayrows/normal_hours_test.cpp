// Normal hours of the period's days, full hours, time slots and shifts.
#include "attendance/clock_filters.h"
#include "attendance/dayrows/attendance_resets.h"
#include "attendance/dayrows/normal_hours.h"
#include "attendance/dayrows/shift_operations.h"
#include "attendance/dayrows/time_slots.h"
#include "attendance/open_clock_support.h"
#include "platform/error.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace velder {
namespace {

class NormalHoursTest : public testing::Test {
protected:
    struct DayRow {
        QString day;
        double hours[3];
        bool holiday;
    };
    QList<DayRow> dayRows()
    {
        QList<DayRow> rows;
        Table &days = clock.data.paySheetHours;
        for (days.first(); !days.eof(); days.next())
            rows.append({days.field("Day").asString(),
                         {days.field("Nhrs").asFloat(), days.field("Shift2").asFloat(),
                          days.field("Shift3").asFloat()},
                         days.field("Holiday").asBool()});
        return rows;
    }

    // Marks every weekend day with hours and a holiday flag, to see them kept.
    void markWeekends()
    {
        Table &days = clock.data.paySheetHours;
        for (days.first(); !days.eof(); days.next()) {
            const QString day = days.field("Day").asString();
            days.edit();
            days.field("Holiday").setBool(day.endsWith("S") || day.endsWith("Th"));
            if (day.endsWith("S") || day.endsWith("Su"))
                for (const char *column : {"Nhrs", "Shift2", "Shift3"})
                    days.field(column).setFloat(3);
            days.post();
        }
    }

    OpenClock clock;
    ClockSettings &settings = clock.life.settings;
};

TEST_F(NormalHoursTest, FillNormalHoursWritesTheShiftsWeekdaysOnly)
{
    const struct {
        int shift;
        QTime starting, closing;
        const char *minutes;
        int clockLunch; // 0 "No", 1 "Yes"
        double expected;
    } cases[] = {
        {1, QTime(8, 0), QTime(17, 0), "60", 1, 8},      {1, QTime(8, 0), QTime(17, 0), "60", 0, 9},
        {2, QTime(7, 45), QTime(16, 50), "45", 1, 8.35}, {3, QTime(22, 0), QTime(6, 0), "60", 0, 8},
        {3, QTime(8, 0), QTime(8, 30), "60", 1, 0},
    };
    markWeekends();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shift);
        const QList<DayRow> before = dayRows();
        const QString n = c.shift == 1 ? QString() : QString::number(c.shift);
        settings.set(c.shift == 1 ? "STARTINGTIME" : "STARTING" + n, c.starting);
        settings.set(c.shift == 1 ? "CLOSINGTIME" : "CLOSING" + n, c.closing);
        settings.set("ETETEE" + n, QString::fromLatin1(c.minutes));
        settings.set("CLOCKLUNCH" + n, c.clockLunch);
        clock.prompt.queueAnswer(Answer::Yes);
        fillNormalHours(clock.data, settings, pinnedFormats());
        EXPECT_EQ(clock.prompt.texts().mid(clock.prompt.texts().size() - 2),
                  QStringList({"Fill normal hours?", "Done!"}));
        const QList<DayRow> after = dayRows();
        ASSERT_EQ(after.size(), 42);
        for (int i = 0; i < after.size(); ++i) {
            const bool weekend = after[i].day.endsWith("S") || after[i].day.endsWith("Su");
            EXPECT_EQ(after[i].holiday, before[i].holiday) << after[i].day.toStdString();
            EXPECT_DOUBLE_EQ(after[i].hours[c.shift - 1], weekend ? 3 : c.expected)
                << after[i].day.toStdString();
        }
    }
}

TEST_F(NormalHoursTest, NoToFillNormalHoursChangesNothing)
{
    settings.set("CLOCKLUNCH", 1);
    const QList<DayRow> before = dayRows();
    clock.prompt.queueAnswer(Answer::No);
    fillNormalHours(clock.data, settings, pinnedFormats());
    const QList<DayRow> after = dayRows();
    for (int i = 0; i < after.size(); ++i)
        EXPECT_DOUBLE_EQ(after[i].hours[0], before[i].hours[0]);
    EXPECT_EQ(clock.prompt.texts(), QStringList{"Fill normal hours?"});
}

TEST_F(NormalHoursTest, FullHoursCountTheCompanysPeriodOnly)
{
    // The week of Monday 4 March: five 9-hour weekdays; the rest of the
    // period's day table, also 9 hours a weekday, lies outside it.
    setCompanyPeriodDates(clock.payroll.fixture, QDate(2024, 3, 4), QDate(2024, 3, 10));
    const struct {
        int clockLunch;
        const char *lunchAfter;
        const char *expected;
    } cases[] = {{0, "6", "40"}, {0, "9", "45"}, {1, "6", "45"}};
    for (const auto &c : cases) {
        settings.set("CLOCKLUNCH", c.clockLunch);
        settings.set("MINURE", QString::fromLatin1(c.lunchAfter));
        normalHoursForPeriod(clock.data, settings, pinnedFormats(), nullptr);
        EXPECT_EQ(settings.text("VOLURE"), c.expected) << c.clockLunch << c.lunchAfter;
    }
    settings.set("ETETEE", "sixty");
    EXPECT_THROW(normalHoursForPeriod(clock.data, settings, pinnedFormats(), nullptr), Error);
}

TEST_F(NormalHoursTest, DefaultTimeSlotsAndTheStatusTheyGive)
{
    clock.prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(defaultTimeSlots(clock.prompt, settings));
    EXPECT_EQ(settings.time("V_IN1"), QTime(7, 0));
    clock.prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(defaultTimeSlots(clock.prompt, settings));
    QStringList bounds;
    for (const char *key :
         {"V_IN1", "V_IN2", "V_IN3", "V_IN4", "V_UIT1", "V_UIT2", "V_UIT3", "V_UIT4"})
        bounds.append(settings.time(key).toString("HH:mm:ss"));
    EXPECT_EQ(bounds, QStringList({"03:00:00", "09:00:00", "08:00:00", "08:00:00", "15:00:00",
                                   "23:00:00", "16:00:00", "16:00:00"}));

    Table &punches = clock.life.clockDetailsView;
    const QTime times[] = {QTime(8, 30), QTime(8, 0, 0, 400), QTime(12, 0), QTime(16, 0)};
    for (const QTime &time : times) {
        punches.append();
        punches.field("Datum").setDate(QDate(2024, 3, 4));
        punches.field("Tyd").setTime(time);
        punches.field("Status").setString("BO2");
        punches.post();
    }
    const auto statuses = [&punches] {
        QStringList list;
        for (punches.first(); !punches.eof(); punches.next())
            list.append(punches.field("Status").asString());
        return list;
    };
    clock.prompt.queueAnswer(Answer::Yes);
    statusByTimeSlotsFromGrid(clock.prompt, clock.payroll.session.databases, punches, settings);
    EXPECT_EQ(statuses(), QStringList({"IN", "IN", "BO2", "OUT"}));
    EXPECT_EQ(clock.prompt.texts().last(), "Change STATUS according to TIME SLOTS setup?");

    // An IN slot over the whole day: the OUT slots still win.
    settings.set("V_IN1", QTime(0, 0));
    settings.set("V_IN2", QTime(23, 59, 59));
    clock.prompt.queueAnswer(Answer::Yes);
    statusByTimeSlots(clock.prompt, clock.payroll.session.databases, punches, settings, nullptr);
    EXPECT_EQ(statuses(), QStringList({"IN", "IN", "IN", "OUT"}));
    EXPECT_EQ(clock.prompt.texts().mid(clock.prompt.texts().size() - 2),
              QStringList({"Change STATUS according to WINDOW setup?", "Done"}));
}

class ShiftsTest : public NormalHoursTest {
protected:
    void SetUp() override
    {
        Table &days = clock.data.paySheetHours;
        for (days.first(); !days.eof(); days.next()) {
            days.edit();
            days.field("Nhrs").setFloat(9);
            days.field("Shift2").setFloat(7);
            days.field("Shift3").setFloat(6);
            days.post();
        }
        clock.prompt.queueAnswer(Answer::Yes);
        velder::resetAll(clock.data, clock.life.values.bd, clock.life.values.ed, nullptr);
    }

    // "No:Date:Shift:NHrs" of every register row.
    QStringList registerRows()
    {
        auto table = clock.payroll.fixture.openTable("register");
        Table &rows = *table;
        QStringList list;
        for (rows.first(); !rows.eof(); rows.next())
            list.append(QStringLiteral("%1:%2:%3:%4")
                            .arg(rows.field("No").asInteger())
                            .arg(rows.field("Date").asDate().day())
                            .arg(rows.field("Shift").asInteger())
                            .arg(rows.field("NHrs").asFloat()));
        return list;
    }
};

TEST_F(ShiftsTest, SetShiftForPeriodTouchesTheFilteredGroupOnly)
{
    clock.data.paySheet.setFilter(workGroupFilter("Boord"));
    clock.data.paySheet.setFiltered(true);
    clock.prompt.queueAnswer(Answer::Yes);
    setShiftForPeriod(clock.data, 2);
    EXPECT_EQ(clock.prompt.texts().last(), "Done!");
    const QStringList rows = registerRows();
    ASSERT_EQ(rows.size(), 3 * 31);
    for (const QString &row : rows)
        EXPECT_TRUE(row.startsWith("1:") ? row.endsWith(":2:7") : row.endsWith(":0:9"))
            << row.toStdString();
}

TEST_F(ShiftsTest, OneDateAndManualShifts)
{
    const QStringList before = registerRows();
    clock.prompt.queueAnswer(Answer::Yes);
    setShiftForDate(clock.data, 3, QDate(2024, 4, 1));
    EXPECT_EQ(registerRows(), before);
    EXPECT_EQ(clock.prompt.texts().last(), "Done!");

    clock.prompt.queueAnswer(Answer::Yes);
    setShiftForDate(clock.data, 3, QDate(2024, 3, 5));
    EXPECT_EQ(registerRows().filter(QRegularExpression(":3:6$")),
              QStringList({"1:5:3:6", "2:5:3:6", "5:5:3:6"}));

    // A shift typed into the grid; its hours follow when updated.
    clock.goTo(2);
    Table &rows = clock.data.attendanceRegister;
    rows.locate({"Date"}, {QDate(2024, 3, 6)});
    rows.edit();
    rows.field("Shift").setInteger(2);
    rows.post();
    clock.prompt.queueAnswer(Answer::Yes);
    updateManualShifts(clock.data);
    const QStringList after = registerRows();
    EXPECT_TRUE(after.contains("2:6:2:7"));
    EXPECT_TRUE(after.contains("2:5:3:6"));
    EXPECT_TRUE(after.contains("1:5:3:6"));
    EXPECT_TRUE(after.contains("1:6:0:9"));
}

} // namespace
} // namespace velder
