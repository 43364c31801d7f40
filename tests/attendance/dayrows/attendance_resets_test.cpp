// Rebuilding the attendance register, emptying the clock tables, clearing the
// pay sheet's register cells and the time pairs between two dates.
#include "attendance/clock_filters.h"
#include "attendance/dayrows/attendance_resets.h"
#include "attendance/dayrows/clear_attendance_dialog.h"
#include "attendance/open_clock_support.h"
#include "support/refused_inserts.h"

#include <QDateTimeEdit>
#include <gtest/gtest.h>

namespace velder {
namespace {

class AttendanceResetsTest : public testing::Test {
protected:
    AttendanceResetsTest() : clock(QDate(2024, 5, 1), QDate(2024, 5, 31)) {}

    void fillCells(int number, double hours)
    {
        clock.goTo(number);
        Table &paySheet = clock.data.paySheet;
        paySheet.edit();
        for (const QString &field : registerResetFields())
            paySheet.field(field).setFloat(hours);
        paySheet.post();
    }

    // The employee's cells as "null" or their value.
    QStringList cells(int number)
    {
        clock.goTo(number);
        QStringList values;
        for (const QString &field : registerResetFields()) {
            const Field cell = clock.data.paySheet.field(field);
            values.append(cell.isNull() ? QStringLiteral("null") : cell.asString());
        }
        return values;
    }

    void addDetail(int number, const QDate &date)
    {
        clock.goTo(number);
        Table &detail = clock.data.clockDetails;
        detail.append();
        detail.field("Datum").setDate(date);
        detail.field("Tyd").setTime(QTime(7, 0));
        detail.post();
    }

    // "Date|DOW|Dagno|NHrs|Holiday|Shift|In0|Out0" of the employee's day rows.
    QStringList dayRows(int number)
    {
        clock.goTo(number);
        Table &rows = clock.data.attendanceRegister;
        QStringList list;
        for (rows.first(); !rows.eof(); rows.next())
            list.append(QStringList{rows.field("Date").asDate().toString("MM-dd"),
                                    rows.field("DOW").asString(), rows.field("Dagno").asString(),
                                    rows.field("NHrs").asString(), rows.field("Holiday").asString(),
                                    rows.field("Shift").asString(),
                                    rows.field("In0").asTime().toString("HH:mm"),
                                    rows.field("Out0").asTime().toString("HH:mm")}
                            .join('|'));
        return list;
    }

    int rowsIn(const QString &table)
    {
        return clock.payroll.fixture.openTable(table)->recordCount();
    }

    void resetAll()
    {
        clock.prompt.queueAnswer(Answer::Yes);
        velder::resetAll(clock.data, clock.life.values.bd, clock.life.values.ed, nullptr);
    }

    OpenClock clock;
};

TEST_F(AttendanceResetsTest, ResetCurrentWorkerRebuildsHisPeriod)
{
    EXPECT_EQ(registerResetFields().size(), 55);
    fillCells(1, 4);
    fillCells(2, 4);
    addDetail(1, QDate(2024, 5, 2));
    addDetail(2, QDate(2024, 5, 2));
    clock.goTo(1);
    Table &rows = clock.data.attendanceRegister;
    rows.append();
    rows.field("Date").setDate(QDate(2024, 4, 10));
    rows.post();

    clock.goTo(1);
    resetCurrentWorker(clock.data, clock.life.values.bd, clock.life.values.ed);
    EXPECT_EQ(cells(1), QStringList(55, "null"));
    EXPECT_EQ(cells(2), QStringList(55, "4"));
    const QStringList days = dayRows(1);
    ASSERT_EQ(days.size(), 31);
    EXPECT_EQ(days.first(), "05-01|Wednesday|1W|9|True|0||"); // Workers' Day
    EXPECT_EQ(days[1], "05-02|Thursday|1Th|9|False|0||");
    EXPECT_EQ(days[4], "05-05|Sunday|1Su|0|True|0||");
    EXPECT_EQ(days.last(), "05-31|Friday|5F|9|False|0||");
    EXPECT_EQ(rowsIn("Klokdetail"), 1);
    EXPECT_TRUE(clock.prompt.texts().isEmpty());
}

TEST_F(AttendanceResetsTest, AResetKeepsTheClockDetailRowsItsStatusFilterHides)
{
    clock.goTo(1);
    Table &detail = clock.data.clockDetails;
    for (const char *status : {"IN", "OUT", "IN"}) {
        detail.append();
        detail.field("Datum").setDate(QDate(2024, 5, 2));
        detail.field("Status").setString(QString::fromLatin1(status));
        detail.post();
    }
    filterByStatus(detail, "IN", true);
    resetCurrentWorker(clock.data, clock.life.values.bd, clock.life.values.ed);
    filterByStatus(detail, "IN", false);
    EXPECT_EQ(rowsIn("Klokdetail"), 1);
    EXPECT_EQ(dayRows(1).size(), 31);
}

TEST_F(AttendanceResetsTest, DatesTheDayTableLacksTakeThePreviousDayAndAreNamed)
{
    Table &days = clock.data.paySheetHours;
    days.locate({"Day"}, {"1F"});
    days.edit();
    days.field("Nhrs").setFloat(5);
    days.post();
    days.locate({"Day"}, {"1S"});
    days.edit();
    days.field("Date").setDate(QDate(2024, 7, 1));
    days.post();
    clock.goTo(5);
    resetCurrentWorker(clock.data, clock.life.values.bd, clock.life.values.ed);
    EXPECT_EQ(dayRows(5)[3], "05-04|Saturday|1F|5|False|0||");
    ASSERT_EQ(clock.prompt.count(ShownKind::Warn), 1);
    EXPECT_TRUE(clock.prompt.texts().last().contains("2024/05/04"));
}

TEST_F(AttendanceResetsTest, ResetAllDataEmptiesTheClockTablesOnly)
{
    fillCells(1, 4);
    resetAll();
    addDetail(1, QDate(2024, 5, 2));
    Table &punches = clock.life.clockDetailsView;
    for (int i = 0; i < 2; ++i) {
        punches.append();
        punches.field("Datum").setDate(QDate(2024, 5, 2));
        punches.post();
    }
    fillCells(1, 4);

    clock.prompt.queueAnswer(Answer::No);
    resetAllData(clock.data, punches, nullptr);
    EXPECT_EQ(rowsIn("register"), 3 * 31);

    clock.prompt.queueAnswer(Answer::Yes);
    resetAllData(clock.data, punches, nullptr);
    EXPECT_EQ(clock.prompt.texts().last(), "Done");
    EXPECT_EQ(punches.recordCount(), 0);
    for (const char *table : {"register", "Klokdetail"})
        EXPECT_EQ(rowsIn(table), 0) << table;
    EXPECT_EQ(cells(1), QStringList(55, "4"));
    punches.append();
    punches.field("Datum").setDate(QDate(2024, 5, 3));
    punches.post();
    EXPECT_EQ(punches.field("Nr").asInteger(), 1);
}

TEST_F(AttendanceResetsTest, ResetSpoedUreEmptiesTheCellsAndKeepsTheRegister)
{
    resetAll();
    fillCells(1, 4);
    fillCells(5, 2);
    const QStringList register1 = dayRows(1);
    clock.prompt.queueAnswer(Answer::Yes);
    resetRegisterCells(clock.data, nullptr);
    EXPECT_EQ(clock.prompt.texts().last(), "Reset all weeks of register?");
    for (int number : {1, 2, 5})
        EXPECT_EQ(cells(number), QStringList(55, "null"));
    EXPECT_EQ(dayRows(1), register1);
}

TEST_F(AttendanceResetsTest, ClearAttendanceTakesWholeDaysOfTheFilteredGroup)
{
    resetAll();
    for (int number : {1, 2}) {
        clock.goTo(number);
        Table &rows = clock.data.attendanceRegister;
        for (rows.first(); !rows.eof(); rows.next()) {
            rows.edit();
            rows.field("In0").setTime(QTime(7, 0));
            rows.field("Out0").setTime(QTime(16, 0));
            rows.field("NHrs").setFloat(8);
            rows.post();
        }
    }
    clock.data.paySheet.setFilter(workGroupFilter("Boord"));
    clock.data.paySheet.setFiltered(true);
    // The dialog's pickers carry the time of day they were made at.
    ClearAttendanceDialog dialog(clock.data, QDateTime(QDate(2024, 5, 3), QTime(14, 37)));
    dialog.toDatePicker->setDateTime(QDateTime(QDate(2024, 5, 5), QTime(14, 37)));
    ASSERT_EQ(dialog.fromDatePicker->time(), QTime(14, 37));
    dialog.clearFromDate();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(clock.prompt.texts().last(), "Done");
    const QStringList days = dayRows(1);
    EXPECT_EQ(
        days.mid(1, 5),
        QStringList({"05-02|Thursday|1Th|8|False|0|07:00|16:00", "05-03|Friday|1F|8|False|0||",
                     "05-04|Saturday|1S|8|False|0||", "05-05|Sunday|1Su|8|True|0||",
                     "05-06|Monday|2M|8|False|0|07:00|16:00"}));
    clock.data.paySheet.setFiltered(false);
    EXPECT_EQ(dayRows(2).filter("|07:00|16:00").size(), 31);
}

TEST_F(AttendanceResetsTest, AFailedResetAllLeavesEveryoneAsBefore)
{
    resetAll();
    for (int number : {1, 2, 5})
        fillCells(number, 3);
    clock.goTo(1);
    Table &rows = clock.data.attendanceRegister;
    rows.first();
    rows.edit();
    rows.field("In0").setTime(QTime(7, 0));
    rows.post();
    const QStringList register1 = dayRows(1);
    refuseInserts(clock.payroll.session.databases, clock.payroll.fixture.payrollFolder, "register",
                  "WHEN NEW.No = 2");
    clock.prompt.queueAnswer(Answer::Yes);
    EXPECT_ANY_THROW(
        velder::resetAll(clock.data, clock.life.values.bd, clock.life.values.ed, nullptr));
    EXPECT_EQ(dayRows(1), register1);
    for (int number : {1, 2, 5})
        EXPECT_EQ(cells(number), QStringList(55, "3"));
}

} // namespace
} // namespace velder
