// A week of punches processed into the register and then summarized into
// the pay sheet, against hours worked out by hand.
#include "attendance/dayrows/register_corrections.h"
#include "attendance/imports/clock_files_script.h"
#include "attendance/imports/clock_imports.h"
#include "attendance/open_clock_support.h"
#include "attendance/punches/punch_processing.h"
#include "attendance/shift_patterns.h"
#include "attendance/summaries/hours_summary.h"
#include "employees/pay_file.h"
#include "platform/error.h"
#include "platform/text/cp1252.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

const PunchProcessing &processing(ClockCommand command)
{
    for (const PunchProcessing &row : punchProcessings())
        if (row.command == command)
            return row;
    throw Error(QStringLiteral("no such processing"));
}

const PunchProcessing &resetAndProcessShift0()
{
    return processing(ClockCommand::ResetAndProcessShift0);
}

// An IN and an OUT punch of one clock number on one day.
void addDay(Table &punches, const QString &clockNumber, const QDate &date, const QTime &in,
            const QTime &out)
{
    for (const auto &[time, status] : {std::pair{in, "IN"}, std::pair{out, "OUT"}}) {
        punches.append();
        punches.field("Datum").setDate(date);
        punches.field("Tyd").setTime(time);
        punches.field("Magneetnr").setString(clockNumber);
        punches.field("Status").setString(QString::fromLatin1(status));
        punches.post();
    }
}

TEST(PunchesToPaySheet, ProcessedPunchesAreSummarizedAsWorkedOutByHand)
{
    OpenClock clock;
    clock.goTo(2); // Botha's second clock number is his own here
    clock.data.paySheet.edit();
    clock.data.paySheet.field("Alfanommer").setString("A7");
    clock.data.paySheet.post();
    Table &punches = clock.life.clockDetailsView;
    // Adams (clock 12): Monday 9.5 hours, Tuesday 11, Sunday 4.
    const struct {
        int day;
        QTime in, out;
    } days[] = {{4, {7, 0}, {16, 30}}, {5, {7, 0}, {18, 0}}, {10, {8, 0}, {12, 0}}};
    for (const auto &day : days)
        addDay(punches, QStringLiteral("12"), QDate(2024, 3, day.day), day.in, day.out);
    for (int question = 0; question < 2; ++question)
        clock.prompt.queueAnswer(Answer::Yes);
    processPunches(resetAndProcessShift0(), clock.data, clock.life, clock.life.values.bd, nullptr,
                   [](const QString &) {});

    clock.prompt.queueAnswer(Answer::Yes);
    SummaryRun run{clock.data, clock.life.settings, clock.life.formats};
    int pdfs = 0;
    summarize(
        run, clock.life.values, [] {}, [&pdfs] { ++pdfs; });
    EXPECT_EQ(pdfs, 1);
    EXPECT_EQ(clock.prompt.texts().last(), "Done!");

    // Lunch 60 minutes off days over 6 hours, overtime past the 30 minutes'
    // allowance: Monday 8 normal, Tuesday 8 normal and 2 overtime, the
    // Sunday's 4 hours double time; Human Rights Day and Good Friday, public
    // holidays on days he ordinarily works, 8 holiday hours each.
    clock.goTo(1);
    QStringList figures;
    for (const char *field : {"Hoev1", "Hoev2", "Hoev3", "UreGewerk", "2M", "2T", "2W", "2Su"})
        figures.append(QString::number(clock.data.paySheet.field(QLatin1String(field)).asFloat()));
    EXPECT_EQ(figures.join(u'|'), "32|2|4|38|8|10|0|4");
}

// Cloete has no clock number on his pay sheet until one is typed in the
// employee file, as the employee form saves it; his punches then count.
TEST(PunchesToPaySheet, AClockNumberTypedInTheEmployeeFileMatchesThePunches)
{
    OpenClock clock;
    DataModule &data = clock.data;
    data.setEmployeeFormCopy([&data] { copyNamesToPaySheet(data); });
    Table &employees = data.employees;
    if (!employees.isActive())
        employees.open();
    ASSERT_TRUE(employees.locate({QStringLiteral("Nommer")}, {5}));
    employees.edit();
    employees.field("Magneetnr").setString(QStringLiteral("55"));
    employees.post();

    addDay(clock.life.clockDetailsView, QStringLiteral("55"), QDate(2024, 3, 4), QTime(7, 0),
           QTime(16, 0));
    for (int question = 0; question < 2; ++question)
        clock.prompt.queueAnswer(Answer::Yes);
    processPunches(resetAndProcessShift0(), data, clock.life, clock.life.values.bd, nullptr,
                   [](const QString &) {});

    clock.goTo(5);
    EXPECT_EQ(data.paySheet.field("Magneetnr").asString(), "55");
    EXPECT_EQ(data.paySheet.field("2M").asFloat(), 9);
}

// A night shift read from the clock file: the fingerprint log holds Adams's
// (clock 12) Saturday 9 March 22:00 IN and Sunday 10 March 06:00 OUT.
class NightShiftFromTheClockFile : public testing::Test {
protected:
    NightShiftFromTheClockFile()
    {
        clock.goTo(2); // Botha's second clock number is his own here
        clock.data.paySheet.edit();
        clock.data.paySheet.field("Alfanommer").setString("A7");
        clock.data.paySheet.post();
        clock.goTo(1); // R30.00 an hour: double time R60.00
        clock.data.paySheet.edit();
        clock.data.paySheet.field("Tarief3").setMoney(*Money::parse(u"60.00"));
        clock.data.paySheet.post();
        const QString log = QDir(clock.payroll.fixture.payrollFolder).filePath("1_attlog.dat");
        writeAnsiLines(log, {logLine(5, 3, "12", QDateTime(Saturday, QTime(22, 0)), "0"),
                             logLine(5, 3, "12", QDateTime(Sunday, QTime(6, 0)), "1")});
        clock.prompt.queueFile(log);
        ClockImports imports({clock.payroll.session, clock.life.clockDetailsView,
                              clock.data.paySheet, clock.life.values.backupCounter,
                              clock.life.formats, [] {}});
        EXPECT_TRUE(imports.downloadLog(1, false));
    }

    void process(ClockCommand command)
    {
        for (int question = 0; question < 2; ++question)
            clock.prompt.queueAnswer(Answer::Yes);
        processPunches(processing(command), clock.data, clock.life, clock.life.values.bd, nullptr,
                       [](const QString &) {});
    }

    void summarizeAll()
    {
        clock.prompt.queueAnswer(Answer::Yes);
        SummaryRun run{clock.data, clock.life.settings, clock.life.formats};
        summarize(
            run, clock.life.values, [] {}, [] {});
    }

    // Adams's day row of `date`, in edit: its times set as given.
    void setAdamsTimes(const QDate &date, const QTime &in0, const QTime &out0)
    {
        clock.goTo(1);
        Table &days = clock.data.attendanceRegister;
        ASSERT_TRUE(days.locate({QStringLiteral("Date")}, {date}));
        days.edit();
        days.field("In0").setTime(in0);
        days.field("Out0").setTime(out0);
        days.post();
    }

    // Adams's lines 1 to 3, hours worked and the double time's amount.
    QString adamsFigures()
    {
        clock.goTo(1);
        QStringList figures;
        for (const char *field : {"Hoev1", "Hoev2", "Hoev3", "UreGewerk"})
            figures.append(
                QString::number(clock.data.paySheet.field(QLatin1String(field)).asFloat()));
        figures.append(clock.data.paySheet.field("Bedr3").asMoney().toString());
        return figures.join(u'|');
    }

    const QDate Saturday{2024, 3, 9};
    const QDate Sunday{2024, 3, 10};
    OpenClock clock;
};

// Each time lands on its own day's row without its pair; Summarize and Day
// Totals name both and write nothing, so the shift never reaches the pay
// sheet as 0.
TEST_F(NightShiftFromTheClockFile, OpenPairsAreNamedAndNothingIsSummarized)
{
    process(ClockCommand::ResetAndProcessShift0);
    const QString before = adamsFigures();
    SummaryRun run{clock.data, clock.life.settings, clock.life.formats};
    int pdfs = 0;
    for (const auto &[name, command] :
         {std::pair<const char *, std::function<void()>>{"Summarize", [&] { summarizeAll(); }},
          {"Day Totals", [&] {
               clock.prompt.queueAnswer(Answer::Yes);
               dayTotals(run, [&pdfs] { ++pdfs; });
           }}}) {
        command();
        EXPECT_EQ(adamsFigures(), before) << name;
        const QString said = clock.prompt.texts().last();
        EXPECT_TRUE(said.startsWith("Nothing was summarized: these punches have no pair"))
            << said.toStdString();
        EXPECT_TRUE(said.contains("\n1 Adams J 2024/03/09: IN 22:00:00 without its OUT\n"
                                  "1 Adams J 2024/03/10: OUT 06:00:00 without its IN\n"))
            << said.toStdString();
        EXPECT_TRUE(said.contains("Apply Shift3 Next Day Clock Out")) << said.toStdString();
    }
    EXPECT_FALSE(clock.prompt.texts().contains("Done!"));
    EXPECT_EQ(pdfs, 0);
}

// Closed either way, the shift is the Sunday's: 6 of its 8 hours fall on
// the Sunday (s 16(5)), and its 7 hours after the 60-minute lunch are paid
// double (s 16(1)(a)): 7 x 2 x R30.00 = R420.00 for an hourly R30.00, the
// whole shift once.  The two public holidays of March, on days he
// ordinarily works, keep their 8 hours each on line 1 (s 18(2)(a)).
constexpr const char *SundaysNight = "16|0|7|23|420.00";

TEST_F(NightShiftFromTheClockFile, ANightPairedByHandIsTheSundays)
{
    process(ClockCommand::ResetAndProcessShift0);
    setAdamsTimes(Saturday, QTime(22, 0), QTime(6, 0));
    setAdamsTimes(Sunday, QTime(), QTime());
    summarizeAll();
    EXPECT_EQ(clock.prompt.texts().last(), "Done!");
    EXPECT_EQ(adamsFigures().toStdString(), SundaysNight);
}

// Processed in time order on shift 3's rows, its evening IN and morning OUT
// each the only time of its row; the next-day clock-out closes both at
// midnight, and the summary counts the two halves as the one night.
TEST_F(NightShiftFromTheClockFile, ANightClosedAtMidnightByShiftThreeIsTheSundays)
{
    ClockSettings &settings = clock.life.settings;
    settings.set(QStringLiteral("NEXTDAY"), 1);
    settings.set(shiftPattern(3).startingTime, QTime(22, 0));
    settings.set(shiftPattern(3).closingTime, QTime(6, 0));
    settings.set(shiftPattern(3).lunchMinutes, QStringLiteral("60"));
    settings.set(shiftPattern(3).lunchAfter, QStringLiteral("6"));
    process(ClockCommand::ResetAndProcessShifts123);
    for (const QDate &date : {Saturday, Sunday}) {
        clock.goTo(1);
        Table &days = clock.data.attendanceRegister;
        ASSERT_TRUE(days.locate({QStringLiteral("Date")}, {date}));
        days.edit();
        days.field("Shift").setInteger(3);
        days.post();
    }
    clock.prompt.queueAnswer(Answer::Yes);
    applyNextDayClockOut(clock.data, settings, CorrectionScope::AllWorkers);
    summarizeAll();
    EXPECT_EQ(
        clock.prompt.texts().mid(clock.prompt.texts().size() - 2),
        QStringList({"Bring into account - unpaid lunch hours + holidays + allowance? ", "Done!"}));
    EXPECT_EQ(adamsFigures().toStdString(), SundaysNight);
}

} // namespace
} // namespace velder
