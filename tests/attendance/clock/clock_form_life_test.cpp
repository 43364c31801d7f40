// Creating, showing and closing the clock form without its screen.
#include "attendance/clock/clock_form_life.h"
#include "attendance/clock_support.h"
#include "attendance/period_days.h"
#include "platform/ini/ini_file.h"
#include "platform/text/cp1252.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

class ClockFormLifeTest : public testing::Test {
protected:
    QDate companyDate(const char *field)
    {
        data.company.first();
        return data.company.field(field).asDate();
    }

    ClockPayroll payroll;
    DataModule &data = payroll.data;
};

TEST_F(ClockFormLifeTest, CreationTakesThePeriodDatesAndABadTimeStopsNothing)
{
    IniFile(payroll.resetIni()).writeString("KLOK", "STARTINGTIME", "abc");
    writeAnsiLines(payroll.attenTxt(), {"2024/03/01,5,Cloete M,Absent,"});
    ClockFormLife life(payroll.session, data, pinnedFormats());
    const QStringList warnings = life.open();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains("STARTINGTIME"));
    EXPECT_EQ(life.settings.time("STARTINGTIME"), QTime(8, 0));
    EXPECT_EQ(life.values.bd, QDate(2024, 3, 1));
    EXPECT_EQ(life.values.ed, QDate(2024, 3, 31));
    EXPECT_EQ(companyDate("BPerDatum"), QDate(2024, 3, 1));
    EXPECT_EQ(companyDate("EPerDatum"), QDate(2024, 3, 31));
    EXPECT_TRUE(life.clockDetailsView.isActive());
    EXPECT_TRUE(data.attendanceRegister.isActive());
    EXPECT_EQ(life.notifications.size(), 1);

    life.notifications.clear();
    life.close();
    EXPECT_EQ(IniFile(payroll.resetIni()).readString("KLOK", "STARTINGTIME"), "abc");
}

TEST_F(ClockFormLifeTest, AnUnreadCounterIsWrittenOnlyWhenItChanged)
{
    const QString klokIni = QDir(payroll.fixture.dataRoot).filePath("klok.ini");
    for (const int counter : {1, 4}) {
        IniFile(klokIni).writeString("COUNTER", "TELLER", "x");
        ClockFormLife life(payroll.session, data, pinnedFormats());
        EXPECT_EQ(life.open().size(), 1);
        EXPECT_EQ(life.values.backupCounter, 1);
        life.values.backupCounter = counter;
        life.close();
        EXPECT_EQ(IniFile(klokIni).readString("COUNTER", "TELLER"), counter == 1 ? "x" : "4");
    }
}

TEST_F(ClockFormLifeTest, ClosingClosesTheTablesAndSavesTheNotifications)
{
    writeAnsiLines(payroll.attenTxt(), {"2024/03/01,5,Cloete M,Absent,"});
    ClockFormLife life(payroll.session, data, pinnedFormats());
    life.open();
    life.notifications.clear();
    life.close();
    EXPECT_FALSE(life.clockDetailsView.isActive());
    EXPECT_FALSE(data.attendanceRegister.isActive());
    EXPECT_TRUE(readAnsiLines(payroll.attenTxt()).isEmpty());
}

TEST_F(ClockFormLifeTest, ACurrentPeriodMissingFromThePeriodsLeavesTheCompanyAlone)
{
    data.company.first();
    data.company.edit();
    data.company.field("Periode").setInteger(9);
    data.company.post();
    ClockFormLife life(payroll.session, data, pinnedFormats());
    life.open();
    EXPECT_EQ(companyDate("BPerDatum"), QDate(2025, 1, 1));
    EXPECT_EQ(companyDate("EPerDatum"), QDate(2025, 1, 31));
    EXPECT_FALSE(life.values.bd.isValid());
    EXPECT_FALSE(life.values.ed.isValid());
}

TEST_F(ClockFormLifeTest, ShowingRedatesTheDaysFromTheMondayAndMakesEverySundayAHoliday)
{
    Table &days = data.paySheetHours;
    const struct {
        QDate begin;
        QDate first;
    } cases[] = {{QDate(2024, 3, 3), QDate(2024, 2, 26)},
                 {QDate(2024, 3, 4), QDate(2024, 3, 4)},
                 {QDate(2024, 3, 6), QDate(2024, 3, 4)}};
    days.open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.begin.toString(Qt::ISODate).toStdString());
        redatePeriodDays(payroll.session.databases, days, c.begin);
        int row = 0;
        for (days.first(); !days.eof(); days.next(), ++row) {
            const QDate date = days.field("Date").asDate();
            EXPECT_EQ(date, c.first.addDays(row));
            if (date.dayOfWeek() == Qt::Sunday) {
                EXPECT_TRUE(days.field("Holiday").asBool()) << row;
            }
        }
        EXPECT_EQ(row, 42);
    }

    // A Sunday cleared by hand, and a weekday marked, before the form shows.
    days.first();
    for (int row = 0; row < 6; ++row)
        days.next();
    days.edit();
    days.field("Holiday").setBool(false);
    days.post();
    days.first();
    days.edit();
    days.field("Holiday").setBool(true);
    days.post();
    ClockFormLife life(payroll.session, data, pinnedFormats());
    life.open();
    life.prepareShowing();
    days.first();
    EXPECT_EQ(days.field("Date").asDate(), QDate(2024, 2, 26));
    EXPECT_TRUE(days.field("Holiday").asBool());
    for (int row = 0; row < 6; ++row)
        days.next();
    EXPECT_EQ(days.field("Date").asDate(), QDate(2024, 3, 3));
    EXPECT_TRUE(days.field("Holiday").asBool());
    days.next();
    EXPECT_FALSE(days.field("Holiday").asBool());
}

// Youth Day 2024 fell on a Sunday, and the Monday after it is a public
// holiday as well; the grid from 27 May holds both and the declared election
// day of 29 May, the one from 1 July holds Women's Day, a Friday.
TEST_F(ClockFormLifeTest, RedatingMarksThePublicHolidaysAndTheirMarksGoWithTheirDates)
{
    Table &days = data.paySheetHours;
    days.open();
    const auto marked = [&days](bool sundays) {
        QList<QDate> dates;
        for (days.first(); !days.eof(); days.next()) {
            const QDate date = days.field("Date").asDate();
            if (days.field("Holiday").asBool() && (date.dayOfWeek() == Qt::Sunday) == sundays)
                dates.append(date);
        }
        return dates;
    };
    redatePeriodDays(payroll.session.databases, days, QDate(2024, 6, 1));
    EXPECT_EQ(marked(false), QList<QDate>({QDate(2024, 5, 29), QDate(2024, 6, 17)}));
    EXPECT_EQ(marked(true).size(), 6);

    // A weekday marked by hand keeps its mark; the Monday's goes with 17 June.
    days.first();
    days.next();
    days.edit();
    days.field("Holiday").setBool(true);
    days.post();
    redatePeriodDays(payroll.session.databases, days, QDate(2024, 7, 1));
    EXPECT_EQ(marked(false), QList<QDate>({QDate(2024, 7, 2), QDate(2024, 8, 9)}));

    // With Fridays as the double-time days only the Sunday that is a public holiday stays marked.
    redatePeriodDays(payroll.session.databases, days, QDate(2024, 6, 1),
                     DoubleTimeDays::FridaysNotSundays);
    EXPECT_EQ(marked(true), QList<QDate>{QDate(2024, 6, 16)});
    EXPECT_TRUE(marked(false).contains(QDate(2024, 6, 17)));
}

TEST_F(ClockFormLifeTest, DatumtydJoinsTheFormsStamp)
{
    ClockFormLife life(payroll.session, data, pinnedFormats());
    life.values.stampDate = QDate(2024, 3, 4);
    life.values.stampTime = QTime(7, 58, 30, 700);
    EXPECT_EQ(life.datumtyd(), QDateTime(QDate(2024, 3, 4), QTime(7, 58, 30)));
}

} // namespace
} // namespace velder
