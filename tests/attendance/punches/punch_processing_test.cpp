// Processing the punches into the attendance register: the four commands
// over the clock payroll, period 1 March to 3 April 2024 (3 April is "6W").
#include "attendance/clock_filters.h"
#include "attendance/day_times_text.h"
#include "attendance/dayrows/attendance_resets.h"
#include "attendance/dayrows/time_slots.h"
#include "attendance/open_clock_support.h"
#include "attendance/punches/punch_processing.h"
#include "platform/error.h"
#include "support/refused_inserts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velder {
namespace {

const PunchProcessing &command(ClockCommand command)
{
    for (const PunchProcessing &row : punchProcessings())
        if (row.command == command)
            return row;
    throw Error(QStringLiteral("no command %1").arg(clockCommandName(command)));
}

constexpr ClockCommand ResetShift0 = ClockCommand::ResetAndProcessShift0;
constexpr ClockCommand ResetShifts123 = ClockCommand::ResetAndProcessShifts123;
constexpr ClockCommand SelectedShift0 = ClockCommand::ProcessFromDateShift0;
constexpr ClockCommand SelectedShifts123 = ClockCommand::ProcessFromDateShifts123;
constexpr ClockCommand AllCommands[] = {ResetShift0, ResetShifts123, SelectedShift0,
                                        SelectedShifts123};

QDate march(int day)
{
    return QDate(2024, 3, day);
}

class PunchProcessingTest : public testing::Test {
protected:
    PunchProcessingTest() : clock(march(1), QDate(2024, 4, 3))
    {
        // Botha's second clock number is his own here.
        clock.goTo(2);
        clock.data.paySheet.edit();
        clock.data.paySheet.field("Alfanommer").setString("A7");
        clock.data.paySheet.post();
    }

    void punch(const QDate &date, const QTime &time, const QString &clockNumber,
               const QString &status = {})
    {
        Table &punches = clock.life.clockDetailsView;
        punches.append();
        punches.field("Datum").setDate(date);
        punches.field("Tyd").setTime(time);
        punches.field("Magneetnr").setString(clockNumber);
        punches.field("Status").setString(status);
        punches.post();
    }

    void punchDay(const QString &clockNumber, const QDate &date = march(4))
    {
        punch(date, QTime(7, 58), clockNumber, "IN");
        punch(date, QTime(12, 0), clockNumber, "OUT");
        punch(date, QTime(12, 30), clockNumber, "IN");
        punch(date, QTime(17, 2), clockNumber, "OUT");
    }

    void resetRegister()
    {
        clock.prompt.queueAnswer(Answer::Yes);
        velder::resetAll(clock.data, clock.life.values.bd, clock.life.values.ed, nullptr);
    }

    // Runs the command with Yes to its questions.  "Process sel. Data" finds
    // the register rebuilt, as "Clear attendance from date" would leave it.
    void process(ClockCommand handler, const QDate &from = march(1))
    {
        const PunchProcessing &row = command(handler);
        if (!row.resetFirst)
            resetRegister();
        for (int question = 0; question < (row.resetFirst ? 2 : 1); ++question)
            clock.prompt.queueAnswer(Answer::Yes);
        run(row, from);
    }

    void run(const PunchProcessing &row, const QDate &from = march(1))
    {
        processPunches(row, clock.data, clock.life, from, nullptr,
                       [this](const QString &suffix) { pdfs.append(suffix); });
    }

    QString day(int number, const QDate &date)
    {
        clock.goTo(number);
        Table &rows = clock.data.attendanceRegister;
        if (!rows.locate({QStringLiteral("Date")}, {date}))
            return QStringLiteral("no row");
        return dayTimesText(DayTimes::read(rows));
    }

    double dayHours(int number, const QDate &date)
    {
        clock.goTo(number);
        clock.data.attendanceRegister.locate({QStringLiteral("Date")}, {date});
        return clock.data.attendanceRegister.field("Ure").asFloat();
    }

    Field paySheet(int number, const char *field)
    {
        clock.goTo(number);
        return clock.data.paySheet.field(QString::fromLatin1(field));
    }

    void setPaySheet(int number, const char *field, double value)
    {
        clock.goTo(number);
        clock.data.paySheet.edit();
        clock.data.paySheet.field(QString::fromLatin1(field)).setFloat(value);
        clock.data.paySheet.post();
    }

    // "No|date|time|clock number|status" of every clock-detail row.
    QStringList detail()
    {
        QStringList rows;
        auto table = clock.payroll.fixture.openTable(QStringLiteral("Klokdetail"));
        for (table->first(); !table->eof(); table->next())
            rows.append(QStringList{
                table->field("No").asString(), table->field("Datum").asDate().toString("MM-dd"),
                table->field("Tyd").asTime().toString("HH:mm"), table->field("Clockno").asString(),
                table->field("Status").asString()}
                            .join('|'));
        return rows;
    }

    // Every day row's times, and every employee's cells and quantities.
    QStringList state()
    {
        QStringList all = detail();
        for (int number : {1, 2, 5}) {
            clock.goTo(number);
            Table &rows = clock.data.attendanceRegister;
            for (rows.first(); !rows.eof(); rows.next())
                all.append(rows.field("Date").asString() + ' ' +
                           dayTimesText(DayTimes::read(rows)));
            for (const QString &field : registerResetFields() + QStringList{"Hoev5"})
                all.append(field + '=' + clock.data.paySheet.field(field).asString());
        }
        return all;
    }

    OpenClock clock;
    QStringList pdfs;
};

TEST_F(PunchProcessingTest, EveryCommandPlacesADayOfFourPunches)
{
    punchDay("12");
    for (ClockCommand handler : AllCommands) {
        pdfs.clear();
        process(handler);
        EXPECT_EQ(day(1, march(4)), "In0=07:58 Out0=12:00 In1=12:30 Out1=17:02") << handler;
        EXPECT_NEAR(paySheet(1, "2M").asFloat(), 8 + 34.0 / 60, 1e-9) << handler;
        EXPECT_EQ(detail().size(), 4) << handler;
        const bool reset = command(handler).resetFirst;
        EXPECT_EQ(pdfs, QStringList{reset ? "_RAW.pdf" : "_RAW2.pdf"}) << handler;
        EXPECT_EQ(clock.prompt.texts().last(), reset ? "Done" : "Done!") << handler;
    }
    EXPECT_EQ(detail().first(), "1|03-04|07:58|12|IN");
    EXPECT_EQ(day(2, march(4)), "");
}

TEST_F(PunchProcessingTest, TheClockDetailStoresEveryPunchTimeInOneForm)
{
    const struct {
        const char *punched;
        const char *stored;
    } times[] = {{"07:58", "07:58:00.000"},
                 {"12:00:00", "12:00:00.000"},
                 {"12:30:00.250", "12:30:00.250"},
                 {"17:02:00.5", "17:02:00.500"}};
    Table &punches = clock.life.clockDetailsView;
    for (const auto &time : times) {
        punches.append();
        punches.field("Datum").setDate(march(4));
        punches.field("Tyd").setStoredValue(QString::fromLatin1(time.punched));
        punches.field("Magneetnr").setString("12");
        punches.post();
    }
    process(ResetShift0);
    QStringList stored;
    auto detail = clock.payroll.fixture.openTable(QStringLiteral("Klokdetail"));
    for (detail->first(); !detail->eof(); detail->next())
        stored.append(detail->field("Tyd").storedValue().toString());
    QStringList expected;
    for (const auto &time : times)
        expected.append(QString::fromLatin1(time.stored));
    std::sort(stored.begin(), stored.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(stored, expected);
}

TEST_F(PunchProcessingTest, AnOutBeforeAnyInOpensThePairByCommand)
{
    punch(march(4), QTime(7, 0), "12", "OUT");
    punch(march(4), QTime(8, 0), "12", "IN");
    process(ResetShift0);
    EXPECT_EQ(day(1, march(4)), "Out0=07:00 In1=08:00");
    process(SelectedShift0);
    EXPECT_EQ(day(1, march(4)), "In0=08:00 Out0=07:00");
}

TEST_F(PunchProcessingTest, BreakPunchesAreCountedByShift0AndPlacedByShifts123)
{
    for (int minute : {0, 10, 20})
        punch(march(4), QTime(10, minute), "12", "BO5");
    setPaySheet(1, "Hoev5", 7);
    process(ResetShift0);
    EXPECT_EQ(detail().size(), 3);
    EXPECT_EQ(day(1, march(4)), "");
    EXPECT_EQ(paySheet(1, "Hoev5").asFloat(), 7);
    EXPECT_EQ(clock.prompt.count(ShownKind::Warn), 0); // break punches are no left-out punches

    clock.life.settings.set("STUKW1", true);
    process(ResetShift0);
    EXPECT_EQ(paySheet(1, "Hoev5").asFloat(), 3);
    EXPECT_EQ(paySheet(2, "Hoev5").asFloat(), 0);

    setPaySheet(1, "Hoev5", 7);
    process(ResetShifts123);
    EXPECT_EQ(paySheet(1, "Hoev5").asFloat(), 7);
    EXPECT_EQ(day(1, march(4)), "In0=10:00 Out0=10:10 In1=10:20");
}

TEST_F(PunchProcessingTest, ANightShiftEndsOnTheNextDaysRow)
{
    punch(march(4), QTime(22, 0), "12", "IN");
    punch(march(5), QTime(6, 0), "12", "OUT");
    punch(march(5), QTime(22, 5), "12", "IN");
    process(ResetShifts123);
    EXPECT_EQ(day(1, march(4)), "In0=22:00");
    EXPECT_EQ(day(1, march(5)), "In0=06:00 Out0=22:05");
}

TEST_F(PunchProcessingTest, RepeatedTimesGoBeforeTheCellsAndMidnightIsKept)
{
    clock.life.settings.set("DOUBLE", "0");
    for (const auto &[time, status] : {std::pair{QTime(8, 0), "IN"},
                                       {QTime(8, 0), "IN"},
                                       {QTime(12, 0), "OUT"},
                                       {QTime(17, 0), "OUT"}})
        punch(march(4), time, "12", status);
    punch(march(5), QTime(0, 0), "12", "IN");
    punch(march(5), QTime(6, 0), "12", "OUT");
    process(ResetShift0);
    EXPECT_EQ(day(1, march(4)), "In0=08:00 Out0=12:00 Out1=17:00");
    EXPECT_EQ(paySheet(1, "2M").asFloat(), 4);
    EXPECT_EQ(paySheet(1, "2M").asFloat(), dayHours(1, march(4)));
    EXPECT_EQ(day(1, march(5)), "In0=00:00 Out0=06:00");
    EXPECT_EQ(paySheet(1, "2T").asFloat(), 6);
}

TEST_F(PunchProcessingTest, SixthWeekSecondClockNumberAndLeftOutPunches)
{
    punch(QDate(2024, 4, 3), QTime(8, 0), "12", "IN");
    punch(QDate(2024, 4, 3), QTime(10, 0), "12", "OUT");
    punch(march(4), QTime(8, 0), "A7", "IN");
    punch(march(4), QTime(17, 0), "7", "OUT");
    punch(march(6), QTime(8, 0), "12", "IN");
    punch(march(4), QTime(9, 0), "", "IN");
    punch(QDate(2024, 4, 4), QTime(8, 0), "12",
          "IN"); // after the period: not processed, not counted
    resetRegister();
    clock.goTo(1);
    clock.data.attendanceRegister.locate({QStringLiteral("Date")}, {march(6)});
    clock.data.attendanceRegister.deleteRecord();
    clock.goTo(2);
    clock.data.attendanceRegister.append();
    clock.data.attendanceRegister.field("Date").setDate(march(4));
    clock.data.attendanceRegister.post();
    clock.prompt.queueAnswer(Answer::Yes);
    run(command(SelectedShift0));

    EXPECT_EQ(paySheet(1, "1W").asFloat(), 2);
    // The first day row of the date takes the punches.
    QStringList march4;
    Table &rows = clock.data.attendanceRegister;
    clock.goTo(2);
    for (rows.first(); !rows.eof(); rows.next())
        if (rows.field("Date").asDate() == march(4))
            march4.append(dayTimesText(DayTimes::read(rows)));
    EXPECT_EQ(march4, QStringList({"In0=08:00 Out0=17:00", ""}));
    EXPECT_EQ(day(5, march(4)), "");
    EXPECT_EQ(detail().size(), 4);
    const QStringList texts = clock.prompt.texts();
    ASSERT_GE(texts.size(), 2);
    EXPECT_EQ(texts[texts.size() - 2],
              "Punches not placed:\n"
              "1 dated on a day without a day row in the attendance register\n"
              "0 with no free IN or OUT time left on their day\n"
              "1 whose clock number belongs to no employee on the pay sheet\n"
              "0 marked neither IN nor OUT: run \"Set IN / OUT status according to the Time Slots "
              "Setup\" "
              "first; a punch outside every time slot stays unmarked");
    EXPECT_EQ(texts.last(), "Done!");
}

// A clock file that marks no punch (the CSV format) gives no hours until the
// time slots mark the punches, and every run says how many it left out.
TEST_F(PunchProcessingTest, UnmarkedPunchesAreCountedUntilTheTimeSlotsMarkThem)
{
    punch(march(4), QTime(7, 58), "12");
    punch(march(4), QTime(16, 0), "12");
    const auto leftOutText = [](int unmarked) {
        return QStringLiteral(
                   "Punches not placed:\n"
                   "0 dated on a day without a day row in the attendance register\n"
                   "0 with no free IN or OUT time left on their day\n"
                   "0 whose clock number belongs to no employee on the pay sheet\n"
                   "%1 marked neither IN nor OUT: run \"Set IN / OUT status according to the Time "
                   "Slots Setup\" first; a punch outside every time slot stays unmarked")
            .arg(unmarked);
    };
    const auto warning = [this] {
        const QStringList texts = clock.prompt.texts();
        return texts.size() >= 2 ? texts[texts.size() - 2] : QString();
    };
    process(ResetShift0);
    EXPECT_EQ(warning(), leftOutText(2));
    EXPECT_EQ(day(1, march(4)), "");

    // The OUT slots (17:00 to 18:00) miss a knock-off at 16:00.
    clock.prompt.queueAnswer(Answer::Yes);
    statusByTimeSlots(clock.prompt, clock.payroll.session.databases, clock.life.clockDetailsView,
                      clock.life.settings, nullptr);
    EXPECT_EQ(warning(),
              "1 punch(es) lie outside every time slot and stay marked neither IN nor OUT: the "
              "processing by status leaves them out. Widen the TIME SLOTS (Clock Data tab) to hold "
              "them and set the status again.");
    EXPECT_EQ(clock.prompt.texts().last(), "Done");
    process(ResetShift0);
    EXPECT_EQ(warning(), leftOutText(1));
    EXPECT_EQ(day(1, march(4)), "In0=07:58");

    clock.life.settings.set("V_UIT1", QTime(15, 30));
    clock.prompt.queueAnswer(Answer::Yes);
    statusByTimeSlots(clock.prompt, clock.payroll.session.databases, clock.life.clockDetailsView,
                      clock.life.settings, nullptr);
    EXPECT_EQ(clock.prompt.count(ShownKind::Warn), 3);
    process(ResetShift0);
    EXPECT_EQ(clock.prompt.count(ShownKind::Warn), 3);
    EXPECT_EQ(day(1, march(4)), "In0=07:58 Out0=16:00");
}

TEST_F(PunchProcessingTest, SelectedDataKeepsToTheFilteredGroupAndTheFromDate)
{
    punchDay("12");
    punchDay("7");
    resetRegister();
    clock.data.paySheet.setFilter(workGroupFilter("Boord"));
    clock.data.paySheet.setFiltered(true);
    clock.prompt.queueAnswer(Answer::Yes);
    run(command(SelectedShift0));
    clock.data.paySheet.setFiltered(false);
    EXPECT_EQ(day(1, march(4)), "In0=07:58 Out0=12:00 In1=12:30 Out1=17:02");
    EXPECT_EQ(day(2, march(4)), "");

    resetRegister();
    setPaySheet(1, "2M", 99);
    clock.prompt.queueAnswer(Answer::Yes);
    pdfs.clear();
    run(command(SelectedShift0), march(5));
    EXPECT_EQ(day(1, march(4)), "");
    EXPECT_EQ(paySheet(1, "2M").asFloat(), 0);
    EXPECT_TRUE(detail().isEmpty());
    EXPECT_EQ(pdfs, QStringList{"_RAW2.pdf"});
    EXPECT_EQ(clock.prompt.texts().last(), "Done!");
}

TEST_F(PunchProcessingTest, NoToTheResetEndsTheCommandWithTheDoubleClockingsGone)
{
    punchDay("12");
    process(ResetShift0);
    punch(march(7), QTime(8, 0), "12", "IN");
    punch(march(7), QTime(8, 1), "12", "IN");
    const QStringList before = state();
    const int shown = int(clock.prompt.texts().size());
    clock.prompt.queueAnswer(Answer::Yes);
    clock.prompt.queueAnswer(Answer::No);
    run(command(ResetShift0));
    EXPECT_EQ(clock.prompt.texts().mid(shown),
              QStringList({ProcessClockDataQuestion, ResetRegisterQuestion}));
    EXPECT_EQ(state(), before);
    EXPECT_EQ(clock.life.clockDetailsView.recordCount(), 5);
    EXPECT_EQ(pdfs.size(), 1);
}

TEST_F(PunchProcessingTest, AFailureHalfwayLeavesEverythingAsBefore)
{
    punchDay("12");
    punchDay("7");
    process(ResetShift0);
    setPaySheet(1, "2M", 99);
    punch(march(5), QTime(8, 0), "12", "IN");
    const QStringList before = state();
    refuseInserts(clock.payroll.session.databases, clock.payroll.fixture.payrollFolder,
                  "Klokdetail", "WHEN NEW.\"No\" = 2");
    clock.prompt.queueAnswer(Answer::Yes);
    clock.prompt.queueAnswer(Answer::Yes);
    EXPECT_THROW(run(command(ResetShift0)), std::exception);
    EXPECT_EQ(state(), before);
}

TEST_F(PunchProcessingTest, APeriodWithoutItsLastDayIsRefusedBeforeAnyQuestion)
{
    punchDay("12");
    clock.life.values.ed = QDate();
    run(command(ResetShift0));
    ASSERT_EQ(clock.prompt.count(ShownKind::Warn), 1);
    EXPECT_EQ(clock.prompt.texts().size(), 1);
    EXPECT_TRUE(clock.prompt.texts().first().contains("Pay Periods Setup"));
    EXPECT_TRUE(detail().isEmpty());
    EXPECT_TRUE(pdfs.isEmpty());
}

} // namespace
} // namespace velder
