// The register weeks: the two totallings over the shipped day table, the two
// postings, the reset and the per-day fills, on the five pay sheets of the
// speed entries with and without a filter.
#include "capture/registerweeks/register_cells.h"
#include "capture/registerweeks/register_extra_commands.h"
#include "capture/registerweeks/register_totals.h"
#include "capture/registerweeks/week_registers_support.h"
#include "capture/speedentry/speed_entry_filter.h"
#include "platform/error.h"
#include "support/table_rows.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

TEST_F(WeekRegisters, TotallingSplitsAWeekByTheDayTable)
{
    Table &days = payroll.data.paySheetHours;
    setDay(QStringLiteral("2M"), 9, true);
    ASSERT_TRUE(days.locate({QStringLiteral("Day")}, {QStringLiteral("3W")}));
    days.deleteRecord();
    for (days.first(); !days.eof();)
        if (days.field("Day").asString().startsWith(u'4'))
            days.deleteRecord();
        else
            days.next();
    const DayTableSnapshot table = takeDayTableSnapshot(days);
    const WeekSchedule schedule = takeWeekSchedule(days);
    EXPECT_EQ(schedule.scheduled[2], 45);

    const struct {
        RegisterTotalling way;
        int week;
        WeekHours hours;
        QStringList figures; // total, normal, overtime 1, overtime 2
    } cases[] = {
        {RegisterTotalling::AfterFullHours, 1, {8, 10, 10, 10, 10, 0, 0}, {"48", "45", "3", "0"}},
        {RegisterTotalling::DailyBasis, 1, {8, 10, 10, 10, 10, 0, 0}, {"48", "44", "4", "0"}},
        // a holiday Monday counts its normal hours not worked; hours worked on it
        // are rate 2, with its normal hours at least double its 9 normal hours
        {RegisterTotalling::AfterFullHours, 2, {0, 9, 9, 9, 9, 0, 0}, {"36", "45", "0", "0"}},
        {RegisterTotalling::AfterFullHours, 2, {4, 9, 9, 9, 9, 0, 0}, {"40", "41", "0", "6.5"}},
        {RegisterTotalling::AfterFullHours, 2, {9, 9, 9, 9, 9, 0, 0}, {"45", "36", "0", "9"}},
        // its 9 scheduled hours fill the week all the same: the other days' tenth
        // hours are overtime (s 10(2))
        {RegisterTotalling::AfterFullHours, 2, {9, 10, 10, 10, 10, 0, 0}, {"49", "36", "4", "9"}},
        // no normal hours at the weekend: Saturday is rate 1, Sunday rate 2
        {RegisterTotalling::DailyBasis, 1, {0, 0, 0, 0, 0, 5, 0}, {"5", "0", "5", "0"}},
        {RegisterTotalling::DailyBasis, 1, {0, 0, 0, 0, 0, 0, 6}, {"6", "0", "0", "6"}},
        // a day the table lacks counts in the total only
        {RegisterTotalling::DailyBasis, 3, {0, 0, 8, 0, 0, 0, 0}, {"8", "0", "0", "0"}},
        // a week without day rows has nothing scheduled
        {RegisterTotalling::AfterFullHours, 4, {8, 8, 0, 0, 0, 0, 0}, {"16", "0", "16", "0"}},
    };
    for (const auto &each : cases) {
        const WeekFigures figures =
            each.way == RegisterTotalling::DailyBasis
                ? dailyBasisWeek(table, each.week, each.hours)
                : afterFullHoursWeek(table, schedule, each.week, each.hours);
        EXPECT_EQ(texts(figures), each.figures) << each.week << " " << each.hours[0];
    }
}

TEST_F(WeekRegisters, TotallingWritesWeeksOneToSixOfTheFilteredRows)
{
    setWeek(1, 1, {8, 10, 10, 10, 10, 0, 0});
    setWeek(1, 6, {9, 0, 0, 0, 0, 0, 0});
    setWeek(1, 7, {12, 12, 0, 0, 0, 0, 0});
    set(1, {{"W7tot", 99}, {"W8N", 7}});
    setWeek(2, 1, {10, 0, 0, 0, 0, 0, 0}); // outside the filter
    filterOnWorkGroupA();
    totalRegister(payroll.data, RegisterTotalling::AfterFullHours, nullptr);

    EXPECT_EQ(stored(1, weekFigureFields(1)), (QStringList{"48", "45", "3", "0"}));
    EXPECT_EQ(stored(1, weekFigureFields(6)), (QStringList{"9", "9", "0", "0"}));
    EXPECT_EQ(stored(1, weekFigureFields(7)), (QStringList{"99", "null", "null", "null"}));
    EXPECT_EQ(stored(1, weekFigureFields(8)), (QStringList{"null", "7", "null", "null"}));
    EXPECT_EQ(stored(3, weekFigureFields(2)), (QStringList{"0", "0", "0", "0"}));
    EXPECT_EQ(stored(2, weekFigureFields(1)), (QStringList{"null", "null", "null", "null"}));
    EXPECT_TRUE(payroll.prompt.shown().empty());
}

// A month's salary (normal quantity 1) keeps its line 1 whichever way the
// weeks are posted, each in the payroll it fits: 45 hours never multiply it;
// the overtime and the hours worked are posted as for anyone.
TEST_F(WeekRegisters, PostingLeavesAPeriodsWageOnLineOneAsItStands)
{
    set(2, {{"W3N", 45}, {"W3O1", 2}, {"W3tot", 47}, {"Hoev1", 1}});
    for (const auto &[way, paidPer] : {std::pair{RegisterPosting::ConvertToDays, "Day"},
                                       std::pair{RegisterPosting::Hours, "Hour"}}) {
        ASSERT_NO_FATAL_FAILURE(
            setEmployeeLineOne(payroll.payroll.fixture, 2, QString::fromLatin1(paidPer), 1));
        payroll.prompt.queueAnswer(Answer::Yes);
        postRegister(payroll.data, payroll.prompt, way, nullptr);
        EXPECT_EQ(stored(2, {"Hoev1", "Hoev2", "UreGewerk"}), (QStringList{"1", "2", "47"}));
    }
}

// Days are of the payroll's day of line 1 (`DEELTAL`, 9 where none is kept),
// the shipped day table's 9 hours: 45 normal hours are 5 days.
TEST_F(WeekRegisters, PostingSumsWeeksOneToSixIntoTheQuantities)
{
    const QStringList posted = {"Hoev1", "Hoev2", "Hoev3", "UreGewerk"};
    set(1, {{"W1N", 45},
            {"W1O1", 2},
            {"W6O1", 1.5},
            {"W2O2", 4},
            {"W1tot", 42},
            {"W6tot", 5.5},
            {"W7N", 100},
            {"W7O1", 100},
            {"W8O2", 100},
            {"W8tot", 100},
            {"Tarief1", 300}});
    set(2, {{"W3N", 36}, {"Hoev1", 1}});
    Prompt &prompt = payroll.prompt;
    PayrollFixture &fixture = payroll.payroll.fixture;

    setLineOnePaidPer(fixture, QStringLiteral("Day"));
    payroll.prompt.queueAnswer(Answer::Yes);
    postRegister(payroll.data, prompt, RegisterPosting::ConvertToDays, nullptr);
    EXPECT_EQ(stored(1, posted), (QStringList{"5", "3.5", "4", "47.5"}));
    EXPECT_EQ(stored(2, posted), (QStringList{"4", "0", "0", "0"}));
    // the row shown after the post shows the figures of its posted quantities
    Table &shown = payroll.data.paySheet;
    EXPECT_EQ(shown.field("Nommer").asInteger(), 1);
    EXPECT_EQ(shown.field("Bedr1").asMoney(), Money::fromRands(1500));

    setLineOnePaidPer(fixture, QStringLiteral("Hour"));
    for (int twice = 0; twice < 2; ++twice) {
        payroll.prompt.queueAnswer(Answer::Yes);
        postRegister(payroll.data, prompt, RegisterPosting::Hours, nullptr);
        EXPECT_EQ(stored(1, posted), (QStringList{"45", "3.5", "4", "47.5"}));
    }
    EXPECT_EQ(payroll.prompt.shown().back().text,
              "Post totals to paysheet and do not convert hrs to days?");

    set(1, {{"W1N", 9}});
    setLineOnePaidPer(fixture, QStringLiteral("Day"));
    const size_t asked = payroll.prompt.shown().size();
    for (const char *notANumber : {"abc", "nan", "inf", "0"}) {
        inFolder(fixture.payrollFolder, ResetFile)
            .writeString(ResetSection, DeeltalKey, QLatin1String(notANumber));
        EXPECT_THROW(postRegister(payroll.data, prompt, RegisterPosting::ConvertToDays, nullptr),
                     Error)
            << notANumber;
    }
    EXPECT_EQ(payroll.prompt.shown().size(), asked);
    setLineOnePaidPer(fixture, QStringLiteral("Hour"));
    payroll.prompt.queueAnswer(Answer::No);
    postRegister(payroll.data, prompt, RegisterPosting::Hours, nullptr);
    EXPECT_EQ(stored(1, posted).first(), "45");
}

// Each post writes line 1 only in the unit the payroll pays it per: 40 normal
// hours at R30.00 an hour, or 5 days of the payroll's 8 hours at R240.00 a day, pay
// R1,200.00; a week's wage of R1,200.00 stays on every post.  A post of the
// other unit is refused before its question, naming the post that fits, and
// changes no row.
TEST_F(WeekRegisters, APostWritesLineOneOnlyInTheUnitItIsPaidPer)
{
    enum class Post { ConvertToDays, Hours, Special };
    const struct {
        const char *paidPer;
        Post post;
        const char *rate;     // Tarief1
        const char *quantity; // Hoev1 posted; none: refused
        const char *fitting;  // what the refusal offers: the post that fits, or the setting
    } cases[] = {
        {"Hour", Post::ConvertToDays, "30.00", nullptr, "Post and do not convert hrs"},
        {"Hour", Post::Hours, "30.00", "40", nullptr},
        {"Hour", Post::Special, "30.00", nullptr, "TimeWork (Account 1) is paid per"},
        {"Day", Post::ConvertToDays, "240.00", "5", nullptr},
        {"Day", Post::Hours, "240.00", nullptr, "Post and convert hrs to days"},
        {"Day", Post::Special, "240.00", "5", nullptr},
        {"Period", Post::ConvertToDays, "1200.00", "1", nullptr},
        {"Period", Post::Hours, "1200.00", "1", nullptr},
        {"Period", Post::Special, "1200.00", "1", nullptr},
    };
    const char *const commands[] = {"Post and convert hrs to days", "Post and do not convert hrs",
                                    "Special Post"};
    PayrollFixture &fixture = payroll.payroll.fixture;
    setOrdinaryDay(8, "8");
    setHoursPerPeriod("173.33"); // 40 x 52 / 12, the table's week of a month
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.paidPer << ": " << commands[int(c.post)]);
        setLineOnePaidPer(fixture, QString::fromLatin1(c.paidPer));
        set(1, {{"W1N", 40}, {"W1tot", 40}, {"Hoev1", 1}});
        payroll.store(1, {{"Tarief1", c.rate}});
        const QStringList before = everyRowOf(fixture, DatabaseKind::Payroll);
        const size_t shown = payroll.prompt.shown().size();
        if (c.quantity)
            payroll.prompt.queueAnswer(Answer::Yes);
        QString refusal;
        try {
            if (c.post == Post::Special)
                specialPost(payroll.data, payroll.prompt, nullptr);
            else
                postRegister(payroll.data, payroll.prompt,
                             c.post == Post::Hours ? RegisterPosting::Hours
                                                   : RegisterPosting::ConvertToDays,
                             nullptr);
        } catch (const Error &error) {
            refusal = error.message();
        }
        if (!c.quantity) {
            const QString paidBy = QStringLiteral("Line 1 of this payroll is paid by the %1")
                                       .arg(QString::fromLatin1(c.paidPer).toLower());
            for (const QString &part : {paidBy, QStringLiteral("\"%1\"").arg(c.fitting),
                                        QStringLiteral("Setup > Overtime Calculation"),
                                        QStringLiteral("Nothing was written.")})
                EXPECT_TRUE(refusal.contains(part)) << refusal.toStdString();
            // No ordinary post does the special post's lines.
            EXPECT_EQ(refusal.contains(QStringLiteral("Post with")), c.post != Post::Special);
            EXPECT_EQ(payroll.prompt.shown().size(), shown) << "refused before its question";
            EXPECT_EQ(everyRowOf(fixture, DatabaseKind::Payroll), before);
            continue;
        }
        EXPECT_EQ(refusal, QString());
        EXPECT_EQ(stored(1, {"Hoev1"}), QStringList{c.quantity});
        Table &paySheet = payroll.data.paySheet;
        ASSERT_TRUE(paySheet.locate({QStringLiteral("Nommer")}, {1}));
        EXPECT_EQ(paySheet.field("Bedr1").asMoney(), Money::fromRands(1200));
    }
}

// The rows a post writes are judged, not the whole payroll: salaried
// employees filtered out of an hourly payroll's other workers take the
// special post, which leaves their line 1 as it stands.
TEST_F(WeekRegisters, APostJudgesTheRowsItWritesOnly)
{
    PayrollFixture &fixture = payroll.payroll.fixture;
    for (const int salaried : {1, 3})
        ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(fixture, salaried, QStringLiteral("Hour"), 1));
    set(1, {{"W1N", 40}, {"W1tot", 40}, {"Hoev1", 1}});
    filterOnWorkGroupA();
    payroll.prompt.queueAnswer(Answer::Yes);
    specialPost(payroll.data, payroll.prompt, nullptr);
    EXPECT_EQ(stored(1, {"Hoev1", "UreGewerk"}), (QStringList{"1", "40"}));

    applySpeedEntryFilter(payroll.data, {}, payroll.prompt, nullptr);
    EXPECT_THROW(specialPost(payroll.data, payroll.prompt, nullptr), Error)
        << "employee 2 is paid by the hour";
}

TEST_F(WeekRegisters, ResetEmptiesTheWeeksOfTheFilteredRows)
{
    QStringList weekThree;
    for (int day = 0; day < 7; ++day)
        weekThree.append(registerCell(3, day));
    weekThree += weekFigureFields(3);
    for (const int number : {1, 2}) {
        QList<std::pair<QString, double>> values;
        for (int week = 1; week <= RegisterWeeks; ++week)
            for (const QString &field : weekFigureFields(week))
                values.append({field, 1});
        for (const QString &field : weekThree)
            values.append({field, 2});
        values += {{"Hoev1", 3}, {"Hoev2", 4}, {"UreGewerk", 5}, {"2M", 6}};
        set(number, values);
    }
    filterOnWorkGroupA();
    payroll.prompt.queueAnswer(Answer::Yes);
    resetRegister(payroll.data, payroll.prompt, 3, nullptr);
    EXPECT_EQ(payroll.prompt.shown().back().text, "Reset week 3?");
    EXPECT_EQ(stored(1, weekThree), QStringList(11, "null"));
    EXPECT_EQ(stored(2, weekThree), QStringList(11, "2")) << "outside the filter";
    EXPECT_EQ(stored(1, {"W2tot", "W4O2", "2M"}), (QStringList{"1", "1", "6"}));

    applySpeedEntryFilter(payroll.data, {}, payroll.prompt, nullptr);
    payroll.prompt.queueAnswer(Answer::No);
    resetRegister(payroll.data, payroll.prompt, 0, nullptr);
    EXPECT_EQ(stored(2, {"2M"}), QStringList{"6"});
    payroll.prompt.queueAnswer(Answer::Yes);
    resetRegister(payroll.data, payroll.prompt, 0, nullptr);
    EXPECT_EQ(payroll.prompt.shown().back().text, "Reset all weeks of register?");
    QStringList everyWeek;
    for (int week = 1; week <= RegisterWeeks; ++week) {
        for (int day = 0; day < 7; ++day)
            everyWeek.append(registerCell(week, day));
        everyWeek += weekFigureFields(week);
    }
    ASSERT_EQ(everyWeek.size(), 88);
    EXPECT_EQ(stored(2, everyWeek), QStringList(88, "null"));
    EXPECT_EQ(stored(2, {"Hoev1", "Hoev2", "UreGewerk"}), (QStringList{"3", "4", "5"}));
}

TEST_F(WeekRegisters, AFillPutsTheHoursIntoOneDayOfTheFilteredRows)
{
    const QList<RegisterDayFill> &fills = registerDayFills();
    ASSERT_EQ(fills.size(), 35);
    EXPECT_EQ(fills.last().cell, "5Su");
    const RegisterDayFill &tuesdayTwo = fills[8];
    ASSERT_EQ(tuesdayTwo.cell, "2T");
    for (const int number : {1, 2})
        set(number, {{"2T", 1}, {"W2tot", 1}, {"W2N", 1}, {"W2O1", 1}, {"W2O2", 1}, {"W1tot", 1}});
    filterOnWorkGroupA();
    const QStringList shown = {"2T", "W2tot", "W2N", "W2O1", "W2O2", "W1tot"};

    const std::pair<Answer, std::optional<QString>> unchanged[] = {
        {Answer::No, std::nullopt},
        {Answer::Yes, std::nullopt},
        {Answer::Yes, QStringLiteral("nan")},
        {Answer::Yes, QStringLiteral("-7.5")},
        {Answer::Yes, QStringLiteral("25")}};
    for (const auto &[answer, typed] : unchanged) {
        payroll.prompt.queueAnswer(answer);
        if (answer == Answer::Yes)
            payroll.prompt.queueInput(typed);
        fillRegisterDay(payroll.data, payroll.prompt, tuesdayTwo, nullptr);
        EXPECT_EQ(stored(1, shown), QStringList(6, "1"))
            << typed.value_or("cancelled").toStdString();
    }
    EXPECT_EQ(payroll.prompt.texts().last(), InvalidHours);

    payroll.prompt.queueAnswer(Answer::Yes);
    payroll.prompt.queueInput(QStringLiteral("7,5"));
    fillRegisterDay(payroll.data, payroll.prompt, tuesdayTwo, nullptr);
    EXPECT_EQ(payroll.prompt.shown().front().text, "Fill Tuesday week2?");
    EXPECT_EQ(stored(1, shown), (QStringList{"7.5", "null", "null", "null", "null", "1"}));
    EXPECT_EQ(stored(3, {"2T"}), QStringList{"7.5"});
    EXPECT_EQ(stored(2, shown), QStringList(6, "1"));
}

} // namespace
} // namespace velder
