// Corrections of the raw punches: statuses, early clock-ins, trimming to the
// period and double clockings.
#include "attendance/clock_filters.h"
#include "attendance/open_clock_support.h"
#include "attendance/punches/clock_numbers.h"
#include "attendance/punches/double_clockings.h"
#include "attendance/punches/punch_corrections.h"
#include "attendance/punches/punch_matching.h"
#include "platform/error.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

struct PunchRow {
    QDate date;
    QTime time;
    QString clock;
    QString name;
    QString status;
};

class PunchCorrectionsTest : public testing::Test {
protected:
    void add(const PunchRow &row)
    {
        punches.append();
        punches.field("Datum").setDate(row.date);
        punches.field("Tyd").setTime(row.time);
        punches.field("Magneetnr").setString(row.clock);
        punches.field("Naam").setString(row.name);
        punches.field("Status").setString(row.status);
        punches.post();
    }

    // "name time status" of every punch in the table's order.
    QStringList rows()
    {
        QStringList list;
        for (punches.first(); !punches.eof(); punches.next())
            list.append(QStringLiteral("%1 %2 %3")
                            .arg(punches.field("Naam").asString(),
                                 punches.field("Tyd").asTime().toString("HH:mm"),
                                 punches.field("Status").asString()));
        return list;
    }

    void renameEmployee(int number, const QString &name)
    {
        clock.goTo(number);
        clock.data.paySheet.edit();
        clock.data.paySheet.field("Naam").setString(name);
        clock.data.paySheet.post();
    }

    OpenClock clock;
    Table &punches = clock.life.clockDetailsView;
    Databases &databases = clock.payroll.session.databases;
    const QDate day{2024, 3, 4};
};

TEST_F(PunchCorrectionsTest, StatusesInOrderPickedByBoundName)
{
    renameEmployee(2, "O'Brien P");
    for (int minute : {0, 10, 20})
        add({day, QTime(8, minute), "7", "O'Brien P", "BO2"});
    add({day, QTime(8, 30), "99", "Stranger X", "BO2"});
    enterStatusChronologically(databases, punches, clock.data.paySheet);
    EXPECT_EQ(rows(), QStringList({"O'Brien P 08:00 IN", "O'Brien P 08:10 OUT",
                                   "O'Brien P 08:20 IN", "Stranger X 08:30 BO2"}));
}

TEST_F(PunchCorrectionsTest, FollowingStatusesToggleFromTheCurrentPunch)
{
    add({day, QTime(8, 0), "12", "Adams J", "IN"});
    add({day, QTime(8, 5), "7", "Botha P", "IN"});
    add({day, QTime(9, 0), "12", "Adams J", "OUT"});
    add({day, QTime(10, 0), "12", "Adams J", "IN"});
    punches.first();
    punches.next();
    punches.next();
    changeFollowingStatuses(databases, punches);
    EXPECT_EQ(punches.field("Tyd").asTime(), QTime(9, 0));
    changeCurrentStatus(punches);
    changeCurrentStatus(punches);
    EXPECT_EQ(rows(), QStringList({"Adams J 08:00 IN", "Botha P 08:05 IN", "Adams J 09:00 IN",
                                   "Adams J 10:00 OUT"}));
}

TEST_F(PunchCorrectionsTest, EarlyClockInTakesTheStartingTime)
{
    add({day, QTime(7, 45), "12", "Adams J", "IN"});
    add({day, QTime(7, 45), "7", "Botha P", "OUT"});
    clock.prompt.queueAnswer(Answer::Yes);
    setClockInToStartingTime(clock.prompt, databases, punches, QTime(8, 0));
    EXPECT_EQ(rows(), QStringList({"Botha P 07:45 OUT", "Adams J 08:00 IN"}));
    EXPECT_EQ(clock.prompt.texts().last(), "Done!");
}

// The punch table is shared by the data root's payrolls: a clock number no
// row of this pay sheet has (99, another payroll's) keeps its punches, the
// December ones of a period not yet summarized there too.  Botha's second
// clock number (12) and Adams's (12) both count.
TEST_F(PunchCorrectionsTest, TrimKeepsThePeriodsFirstAndLastDaysAndOtherPayrollsPunches)
{
    for (const QDate &date :
         {QDate(2024, 2, 29), QDate(2024, 3, 1), QDate(2024, 3, 31), QDate(2024, 4, 1)}) {
        add({date, QTime(8, 0), "12", date.toString("MMdd"), "IN"});
        add({date, QTime(9, 0), "7", date.toString("MMdd"), "IN"});
    }
    add({QDate(2023, 12, 29), QTime(7, 0), "99", "1229", "IN"});
    clock.prompt.queueAnswer(Answer::Yes);
    trimToPeriod(clock.prompt, databases, punches,
                 payrollClockNumbers(databases, clock.data.paySheet.databaseFolder()),
                 QDate(2024, 3, 1), QDate(2024, 3, 31), nullptr);
    EXPECT_EQ(rows(), QStringList({"1229 07:00 IN", "0301 08:00 IN", "0301 09:00 IN",
                                   "0331 08:00 IN", "0331 09:00 IN"}));
    EXPECT_EQ(clock.prompt.texts(), QStringList({"Trim Clock Data to Pay Period dates?", "Done"}));
}

struct DoubleCase {
    const char *name;
    QList<std::pair<const char *, int>> punches; // clock number, minutes after 08:00
    QList<int> repeats;
};

class DoubleClockingsTest : public testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleClockingsTest, RepeatsWithinTheWindow)
{
    QList<ClockedPunch> punches;
    for (const auto &[clockNumber, minutes] : GetParam().punches)
        punches.append({QDateTime(QDate(2024, 3, 4), QTime(8, 0).addSecs(60 * minutes)),
                        QString::fromLatin1(clockNumber)});
    EXPECT_EQ(doubleClockings(punches, 6), GetParam().repeats);
}

INSTANTIATE_TEST_SUITE_P(
    Double6, DoubleClockingsTest,
    testing::Values(DoubleCase{"FiveMinutesLater", {{"12", 0}, {"12", 5}}, {1}},
                    DoubleCase{"SevenMinutesLater", {{"12", 0}, {"12", 7}}, {}},
                    DoubleCase{"ComparedWithLastKept", {{"12", 0}, {"12", 4}, {"12", 8}}, {1}},
                    DoubleCase{"OtherClockNumbers", {{"12", 0}, {"13", 1}}, {}},
                    DoubleCase{"ColleagueInBetween", {{"12", 0}, {"13", 1}, {"12", 3}}, {2}}),
    [](const testing::TestParamInfo<DoubleCase> &info) { return std::string(info.param.name); });

// The window runs on over midnight, and a punch without a time is no later
// than the one before it.
TEST(DoubleClockings, CountOverMidnightAndTakeAPunchWithoutTimeAsNoLater)
{
    const QDateTime lateIn(QDate(2024, 3, 4), QTime(23, 58));
    EXPECT_EQ(
        doubleClockings({{lateIn, "12"}, {QDateTime(QDate(2024, 3, 5), QTime(0, 3)), "12"}}, 6),
        QList<int>({1}));
    EXPECT_EQ(
        doubleClockings({{lateIn, "12"}, {QDateTime(QDate(2024, 3, 5), QTime(0, 5)), "12"}}, 6),
        QList<int>());
    EXPECT_EQ(doubleClockings({{lateIn, "12"}, {QDateTime(), "12"}}, 6), QList<int>({1}));
}

TEST_F(PunchCorrectionsTest, DoubleClockingsLeaveTheTable)
{
    add({day, QTime(8, 0), "12", "Adams J", "IN"});
    add({day, QTime(8, 1), "7", "Botha P", "IN"});
    add({day, QTime(8, 3), "12", "Adams J", "IN"});
    add({day, QTime(17, 0), "12", "Adams J", "OUT"});
    removeDoubleClockings(databases, punches, clock.life.settings, clock.life.formats, nullptr);
    EXPECT_EQ(rows(), QStringList({"Adams J 08:00 IN", "Botha P 08:01 IN", "Adams J 17:00 OUT"}));

    clock.life.settings.set("DOUBLE", "six");
    EXPECT_THROW(
        removeDoubleClockings(databases, punches, clock.life.settings, clock.life.formats, nullptr),
        Error);
}

TEST_F(PunchCorrectionsTest, ClockNumbersFromEmployeeNumbersReachFilteredRows)
{
    Table &paySheet = clock.data.paySheet;
    const auto clockNumbers = [&] {
        QStringList list;
        for (const QVariantList &row : paySheet.valuesOfRows({"Magneetnr"}))
            list.append(row[0].toString());
        return list;
    };
    for (const bool allocate : {false, true}) {
        paySheet.setFilter(workGroupFilter("Boord"));
        paySheet.setFiltered(true);
        clock.prompt.queueAnswer(Answer::Yes);
        if (allocate)
            allocateClockNumbers(clock.prompt, databases, paySheet, nullptr);
        else
            autocreateClockNumbers(clock.prompt, databases, paySheet);
        EXPECT_EQ(clockNumbers(), QStringList({"1", "2", "5"}));
    }
    EXPECT_EQ(
        clock.prompt.texts(),
        QStringList(
            {"Autocreate a clocknumber from employeenr. Are you sure - current clocknumbers will "
             "be "
             "replaced?",
             "3 employee(s) already have a clock number, from the employee file or typed here, and "
             "these would be replaced. Make the ClockNo The same as the EmployeNo for all?",
             "Done"}));
}

} // namespace
} // namespace velder
