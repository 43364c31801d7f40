// A week of punches processed into the register and then summarized into
// the pay sheet, against hours worked out by hand.
#include "attendance/open_clock_support.h"
#include "attendance/punches/punch_processing.h"
#include "attendance/summaries/hours_summary.h"
#include "employees/pay_file.h"
#include "platform/error.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

const PunchProcessing &resetAndProcessShift0()
{
    for (const PunchProcessing &row : punchProcessings())
        if (row.command == ClockCommand::ResetAndProcessShift0)
            return row;
    throw Error(QStringLiteral("no Reset and Process - Shift 0"));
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

} // namespace
} // namespace velder
