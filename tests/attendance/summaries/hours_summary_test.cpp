// "Summarize", its current-worker and older forms, "Day Totals" and the full
// hours before overtime, over the register days of the open clock.
#include "attendance/register_days_support.h"
#include "attendance/summaries/full_hours_rule.h"
#include "attendance/summaries/hours_summary.h"

#include "platform/error.h"
#include "platform/money/typed_amount.h"
#include "setup/payroll_settings_files.h"

namespace velder {
namespace {

const QStringList SummaryFields = {"Hoev1",     "Hoev2", "Hoev3", "Hoev5",
                                   "UreGewerk", "2M",    "2Su",   "3M"};

class HoursSummaryTest : public RegisterDaysTest {
protected:
    // Employee 1: a Monday already split by hand (99 normal hours), a
    // Sunday worked and a night shift from 22:00 to 06:00; employee 2 a
    // Monday of shift 2.
    HoursSummaryTest()
    {
        addDays(1, {{QDate(2024, 3, 4), "2M", 9, 99, 0, 0, 0, false, QTime(7, 0), QTime(16, 30)},
                    {QDate(2024, 3, 10), "2Su", 0, 0, 0, 0, 0, true, QTime(8, 0), QTime(13, 0)},
                    {QDate(2024, 3, 11), "3M", 9, 0, 0, 0, 0, false, QTime(22, 0), QTime(6, 0)}});
        addDays(2,
                {{QDate(2024, 3, 4), "2M", 9, 0, 0, 0, 0, false, QTime(7, 0), QTime(16, 30), 2}});
    }

    void summarize(const QDate &chosen = QDate(2024, 3, 10), bool cancel = false)
    {
        velder::summarize(
            run, clock.life.values,
            [&] {
                EXPECT_EQ(clock.life.values.selectedDate, clock.life.values.bd);
                clock.life.values.selectedDate = chosen;
                clock.life.values.dateCancelled = cancel;
            },
            [&] { ++pdfs; });
    }

    // What the commands may change.
    QStringList state()
    {
        return splits(1) + splits(2) +
               QStringList{QString::fromStdString(line(1, SummaryFields)),
                           QString::fromStdString(line(2, SummaryFields))};
    }

    void set(const char *key, const QVariant &value)
    {
        clock.life.settings.set(QLatin1String(key), value);
    }

    // How the payroll pays line 1 ("TimeWork (Account 1) is paid per ") and
    // the employee's normal quantity, 1 for a period's wage.
    void payLineOne(const char *paidPer, int number, double normalQuantity)
    {
        inFolder(clock.payroll.fixture.payrollFolder, ResetFile)
            .writeString(QStringLiteral("OverTimeCalc"), QStringLiteral("TimeWorkPaidPer"),
                         QString::fromLatin1(paidPer));
        auto master = clock.payroll.fixture.openTable(QStringLiteral("AANSTEL"));
        master->locate({QStringLiteral("Nommer")}, {number});
        master->edit();
        master->field("Werksure").setFloat(normalQuantity);
        master->post();
    }

    // `DEELTAL`, the payroll's hours per day.
    void writeHoursPerDay(const char *hours)
    {
        inFolder(clock.payroll.fixture.payrollFolder, ResetFile)
            .writeString(ResetSection, DeeltalKey, QString::fromLatin1(hours));
    }

    void setRate(int number, const char *rate)
    {
        clock.goTo(number);
        clock.data.paySheet.edit();
        clock.data.paySheet.field("Tarief1").setMoney(*readTypedAmount(QString::fromLatin1(rate)));
        clock.data.paySheet.post();
    }

    SummaryRun run{clock.data, clock.life.settings, clock.life.formats};
    int pdfs = 0;
};

TEST_F(HoursSummaryTest, SummarizeSplitsFromTheChosenDateAndCarriesEveryEmployee)
{
    prompt.queueAnswer(Answer::Yes);
    summarize();
    EXPECT_EQ(
        prompt.texts(),
        QStringList({"Bring into account - unpaid lunch hours + holidays + allowance? ", "Done!"}));
    EXPECT_EQ(prompt.shown().front().question, QuestionKind::Warning);
    EXPECT_EQ(pdfs, 1);
    EXPECT_EQ(clock.data.paySheet.field("Nommer").asInteger(), 1);
    // The night shift counts 8 hours, less the lunch.
    EXPECT_EQ(splits(1), QStringList({"99/0/0/0", "0/0/5/0", "7/0/0/0"}));
    EXPECT_EQ(line(1, SummaryFields), "106|0|5|0|111|99|5|7");
    EXPECT_EQ(splits(2), QStringList({"0/0/0/0"}));
    EXPECT_EQ(line(2, SummaryFields), "0|0|0|0|0|0|0|0");

    // From the period start, with shift 2 clocking out for lunch: employee
    // 1's hours change, which is asked first.
    set("CLOCKLUNCH2", 1);
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::Yes);
    summarize(clock.life.values.bd);
    EXPECT_EQ(prompt.texts().mid(prompt.texts().size() - 2, 1),
              QStringList{"The summary replaces the hours already on the pay sheet of 1 "
                          "employee(s): 1 Adams J (lines 1 to 3). Replace them?"});
    EXPECT_EQ(splits(1).first(), "8/0/0/0");
    EXPECT_EQ(splits(2), QStringList({"9/0/0/0"}));
}

// Employee 1's clocked 106 normal hours on 2 days (and 5 Sunday hours) go
// onto line 1 only as it is paid: hours by the hour, days of the payroll's 8
// hours by the day (as the pay run turns them back into 106 hours), and a
// week's or month's wage keeps its quantity of 1, never multiplied by hours.
TEST_F(HoursSummaryTest, ClockedHoursGoOntoLineOneAsItIsPaid)
{
    const struct {
        const char *name;
        const char *paidPer;
        double normalQuantity;
        double quantity; // Hoev1 before
        const char *rate;
        const char *expected; // Hoev1|Hoev3|UreGewerk|Bedr1
    } cases[] = {
        {"R5,850 a month", "Hour", 1, 1, "5850", "1|5|111|5850.00"},
        {"R1,350 a week", "Period", 45, 1, "1350", "1|5|111|1350.00"},
        {"R30 an hour", "Hour", 195, 0, "30", "106|5|111|3180.00"},
        {"R250 a day", "Day", 22, 0, "250", "13.25|5|111|3312.50"},
    };
    writeHoursPerDay("8");
    for (const auto &c : cases) {
        payLineOne(c.paidPer, 1, c.normalQuantity);
        setPaySheet(1, {"Hoev2", "Hoev3"}, 0);
        setPaySheet(1, {"Hoev1"}, c.quantity);
        setRate(1, c.rate);
        prompt.queueAnswer(Answer::Yes);
        summarize();
        EXPECT_EQ(prompt.texts().last(), "Done!") << c.name;
        EXPECT_EQ(line(1, {"Hoev1", "Hoev3", "UreGewerk", "Bedr1"}), c.expected) << c.name;
    }
}

// A day's wage takes no clocked hours without hours per day to count them
// in: the summary stops, naming him and his own day to type, and its split
// and every pay sheet stay as they were.
TEST_F(HoursSummaryTest, ADayWageWithoutHoursPerDayStopsTheSummary)
{
    payLineOne("Day", 1, 22);
    const QStringList before = state();
    for (const char *hours : {"0", "x"}) {
        writeHoursPerDay(hours);
        prompt.queueAnswer(Answer::Yes);
        try {
            summarize();
            ADD_FAILURE() << hours << " summarized";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("Employee 1 has no ordinary day of his own and the "
                                     "payroll's cannot serve him: type the hours of the day he "
                                     "works as his \"Own ordinary hours a day (a day's wage)\" "
                                     "in the employee file, or mend the payroll's day. The hours "
                                     "per day (DEELTAL in RESET.INI) must be a number above 0, "
                                     "not \"%1\": set them in Setup > Overtime Calculation. "
                                     "Nothing was written.")
                          .arg(QLatin1String(hours)));
        }
        EXPECT_EQ(state(), before) << hours;
    }
}

// s 35(1): a day's wage over the hours of his ordinary day.  Employee 1's
// Monday is 9 hours on the clock less its 60-minute lunch, an ordinary day of
// 8 paid hours.  Where the day of his line 1, his own or else the payroll's,
// is another (9 hours: every full day would count 8/9 of a day, R250 x 8/9 =
// R222.22, and his hour be priced at R250 / 9) the summary stops before it
// writes, naming the setting; his own day of 8 in a payroll of 9 goes
// through, his 106 hours 13.25 days of 8 (R3,312.50).
TEST_F(HoursSummaryTest, ADayWageSummarizesOnlyWhereHisOrdinaryDayIsTheDayOfHisLineOne)
{
    const struct {
        const char *hoursPerDay; // `DEELTAL`
        double ownDay;           // `Dagure`
        const char *refusal;     // nullptr: summarized
    } cases[] = {
        {"9", 0,
         "1 Adams J is paid by the day for an ordinary day of 9 hours (the payroll's \"Normal "
         "Hours Per Day \" in Setup > Overtime Calculation), but his normal hours on the clock "
         "make a day of 8 hours: give him the day he works in his \"Own ordinary hours a day (a "
         "day's wage)\" in the employee file, or set \"Normal Hours Per Day \" in Setup > Overtime "
         "Calculation to it, or set his normal hours on the clock to his day, and summarize again. "
         "Nothing was summarized."},
        {"9", 8, nullptr},
        {"8", 4,
         "1 Adams J is paid by the day for an ordinary day of 4 hours (his own \"Own ordinary "
         "hours a day (a day's wage)\" in the employee file), but his normal hours on the clock "
         "make a day of 8 hours: set his \"Own ordinary hours a day (a day's wage)\" in the "
         "employee file to the day he works, or set his normal hours on the clock to his day, and "
         "summarize again. Nothing was summarized."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ownDay);
        payLineOne("Day", 2, 1); // a month's wage: his day counts no share of a day
        payLineOne("Day", 1, 22);
        auto master = clock.payroll.fixture.openTable(QStringLiteral("AANSTEL"));
        master->locate({QStringLiteral("Nommer")}, {1});
        master->edit();
        master->field("Dagure").setFloat(c.ownDay);
        master->post();
        writeHoursPerDay(c.hoursPerDay);
        setPaySheet(1, {"Hoev1", "Hoev2", "Hoev3"}, 0);
        setRate(1, "250");
        const QStringList before = state();
        prompt.queueAnswer(Answer::Yes);
        QString refusal;
        try {
            summarize();
        } catch (const Error &error) {
            refusal = error.message();
        }
        EXPECT_EQ(refusal, QString::fromLatin1(c.refusal));
        if (c.refusal)
            EXPECT_EQ(state(), before);
        else
            EXPECT_EQ(line(1, {"Hoev1", "Bedr1"}), "13.25|3312.50");
    }
}

// The question names whose hours it replaces and the lines it writes: the
// hourly employee 1 all three, employee 2's month's wage lines 2 and 3; 5's
// month's wage with nothing but its quantity of 1 is not asked about.
TEST_F(HoursSummaryTest, TheQuestionBeforeReplacingNamesTheEmployeesAndTheirLines)
{
    payLineOne("Hour", 1, 195);
    payLineOne("Hour", 2, 1);
    payLineOne("Hour", 5, 1);
    setPaySheet(1, {"Hoev1"}, 40);
    setPaySheet(2, {"Hoev1"}, 1);
    setPaySheet(2, {"Hoev2"}, 3);
    setPaySheet(5, {"Hoev1"}, 1);
    const QStringList before = state();
    const QString question =
        "The summary replaces the hours already on the pay sheet of 2 employee(s): 1 Adams J "
        "(lines 1 to 3), 2 Botha P (lines 2 and 3). Replace them?";
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::No);
    summarize();
    EXPECT_EQ(prompt.texts().last(), question);
    EXPECT_EQ(state(), before);

    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::Yes);
    summarize();
    EXPECT_EQ(prompt.texts().mid(prompt.texts().size() - 2), QStringList({question, "Done!"}));
    EXPECT_EQ(line(1, {"Hoev1", "Hoev2", "Hoev3"}), "106|0|5");
    EXPECT_EQ(line(2, {"Hoev1", "Hoev2", "Hoev3"}), "1|0|0");
    EXPECT_EQ(line(5, {"Hoev1", "Hoev2", "Hoev3"}), "1|0|0");
}

// Employee 5 has no clock number and his days hold no time: the clock is
// not his, so his 180 typed hours stay and the question does not name him.
TEST_F(HoursSummaryTest, HoursTypedForAnEmployeeOffTheClockStay)
{
    payLineOne("Hour", 5, 195);
    setPaySheet(5, {"Hoev1"}, 180);
    for (const auto &[name, command] :
         {std::pair<const char *, std::function<void()>>{"Summarize", [&] { summarize(); }},
          {"Day Totals", [&] { dayTotals(run, [] {}); }}}) {
        prompt.queueAnswer(Answer::Yes);
        command();
        EXPECT_FALSE(prompt.texts().join(u' ').contains("Cloete")) << name;
        EXPECT_EQ(line(5, {"Hoev1", "Hoev2", "Hoev3", "UreGewerk"}), "180|0|0|0") << name;
    }
}

TEST_F(HoursSummaryTest, NothingChangesWhenACheckStopsTheCommand)
{
    const QStringList before = state();
    const struct {
        const char *name;
        std::optional<Answer> answer;
        bool cancel;
        const char *key;
        QVariant value;
        const char *message;
    } cases[] = {
        {"No to the question", Answer::No, false, "ALLOWINCE", "30", nullptr},
        {"date cancelled", Answer::Yes, true, "ALLOWINCE", "30", nullptr},
        {"allowance no number", Answer::Yes, false, "ALLOWINCE", "x",
         "\"x\" is not a valid integer value"},
        {"no holiday account", Answer::Yes, false, "HOLIDAY", true,
         "Please choose a holiday account and try again."},
    };
    for (const auto &c : cases) {
        set("ALLOWINCE", "30");
        set("HOLIDAY", false);
        set(c.key, c.value);
        prompt.queueAnswer(*c.answer);
        summarize(clock.life.values.bd, c.cancel);
        EXPECT_EQ(state(), before) << c.name;
        EXPECT_EQ(prompt.texts().last(), c.message ? c.message : prompt.texts().first()) << c.name;
        EXPECT_EQ(pdfs, 0) << c.name;
    }
    EXPECT_EQ(prompt.count(ShownKind::Error), 1);
}

TEST_F(HoursSummaryTest, ASettingThatIsNoNumberIsNamedAndLeavesEverythingAsItWas)
{
    const auto refusedNaming = [](const char *key, const std::function<void()> &command) {
        try {
            command();
            ADD_FAILURE() << key;
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(QLatin1String(key)))
                << error.message().toStdString();
        }
    };
    const QStringList before = state();
    for (const char *key : {"ETETEE2", "MINURE"}) {
        set("ETETEE2", "60");
        set("MINURE", "6");
        set(key, "abc");
        prompt.queueAnswer(Answer::Yes);
        refusedNaming(key, [&] { summarize(clock.life.values.bd); });
        EXPECT_EQ(state(), before) << key;
    }
    set("VOLURE", "abc");
    refusedNaming("VOLURE", [&] {
        fullHoursBeforeOvertime(clock.data, clock.life.settings, clock.life.formats);
    });
    EXPECT_EQ(prompt.count(ShownKind::Ask), 2); // "Recalc overtime?" was not asked
}

TEST_F(HoursSummaryTest, TheCurrentWorkerAndTheOlderFormsTouchWhomTheySay)
{
    clock.goTo(2);
    prompt.queueAnswer(Answer::Yes);
    summarizeCurrentWorker(run, clock.life.values, [] {});
    EXPECT_EQ(prompt.texts().last(), "Done!");
    EXPECT_EQ(clock.data.paySheet.field("Nommer").asInteger(), 2);
    EXPECT_EQ(splits(2), QStringList({"8/0/0/0"}));
    EXPECT_EQ(splits(1).first(), "99/0/0/0");

    // The older form: shift 1's lunch for every day, every day split, no message.
    set("ETETEE2", "0");
    prompt.queueAnswer(Answer::Yes);
    calculateWorkingHours(run);
    EXPECT_EQ(prompt.texts().size(), 3);
    EXPECT_EQ(splits(1), QStringList({"8/0/0/0", "0/0/5/0", "7/0/0/0"}));
    EXPECT_EQ(splits(2), QStringList({"8/0/0/0"}));
    EXPECT_EQ(line(1, SummaryFields), "15|0|5|0|20|8|5|7");

    clock.goTo(1);
    set("MINURE", "10");
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::Yes); // employee 1's 15 normal hours replaced
    calculateWorkerWorkingHours(run);
    EXPECT_EQ(splits(1), QStringList({"9/0/0/0", "0/0/5/0", "8/0/0/0"}));
    EXPECT_EQ(splits(2), QStringList({"8/0/0/0"}));
}

TEST_F(HoursSummaryTest, DayTotalsCarriesHandEditsWithoutSplittingAgain)
{
    clock.goTo(1);
    Table &rows = clock.data.attendanceRegister;
    rows.last();
    rows.edit();
    rows.field("OT1").setFloat(1.25);
    rows.post();

    prompt.queueAnswer(Answer::Yes);
    dayTotals(run, [&] { ++pdfs; });
    EXPECT_EQ(prompt.texts(), QStringList{"Summarize day total only?"});
    EXPECT_EQ(pdfs, 1);
    EXPECT_EQ(splits(1), QStringList({"99/0/0/0", "0/0/0/0", "0/1.25/0/0"}));
    EXPECT_EQ(line(1, SummaryFields), "99|1.25|0|0|100.25|99|0|1.25");

    set("HOLIDAY", true);
    prompt.queueAnswer(Answer::Yes);
    dayTotalsCurrentWorker(run);
    EXPECT_EQ(prompt.texts().last(), "Please choose a holiday account and try again.");
    set("HOLIDAYACC", 3);
    prompt.queueAnswer(Answer::Yes);
    dayTotalsCurrentWorker(run);
    EXPECT_EQ(line(1, SummaryFields), "99|1.25|0|0|100.25|99|0|1.25");
    EXPECT_EQ(pdfs, 1);
}

// A summary never wipes hours it did not count: with no counted hours in the
// register it is refused, and replacing hours already on a pay sheet is
// asked first; either way the days and the pay sheet stay as they were.
TEST_F(HoursSummaryTest, ASummaryRefusesToCountNothingAndAsksBeforeReplacingHours)
{
    // Typed hours on both pay sheets; the register's days are emptied of time.
    setPaySheet(1, {"Hoev1"}, 45);
    setPaySheet(1, {"Hoev2"}, 4);
    setPaySheet(2, {"Hoev1"}, 40);
    for (int number : {1, 2}) {
        clock.goTo(number);
        Table &rows = clock.data.attendanceRegister;
        for (rows.first(); !rows.eof(); rows.next()) {
            rows.edit();
            for (const char *field : {"WHrs", "OT1", "OT2", "HHrs"})
                rows.field(QLatin1String(field)).setFloat(0);
            for (const char *field : {"In0", "Out0"})
                rows.field(QLatin1String(field)).clear();
            rows.post();
        }
    }
    const QStringList empty = state();
    const QString refusal =
        "The attendance register holds no counted hours for the pay sheet: nothing was "
        "summarized. Process the punches of the period first.";
    prompt.queueAnswer(Answer::Yes);
    summarize(clock.life.values.bd);
    EXPECT_EQ(prompt.texts().last(), refusal);
    prompt.queueAnswer(Answer::Yes);
    dayTotals(run, [&] { ++pdfs; });
    EXPECT_EQ(prompt.texts().last(), refusal);
    EXPECT_EQ(state(), empty);
    EXPECT_EQ(pdfs, 0);
    EXPECT_FALSE(prompt.texts().contains("Done!"));

    // Counted hours for employee 1 only: both pay sheets held hours, and
    // employee 2's 40 would become 0.
    clock.goTo(1);
    clock.data.attendanceRegister.first();
    clock.data.attendanceRegister.edit();
    clock.data.attendanceRegister.field("WHrs").setFloat(9);
    clock.data.attendanceRegister.post();
    const QStringList before = state();
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::No);
    dayTotals(run, [&] { ++pdfs; });
    EXPECT_EQ(prompt.texts().last(),
              "The summary replaces the hours already on the pay sheet of 2 employee(s): 1 Adams J "
              "(lines 1 to 3), 2 Botha P (lines 1 to 3). Replace them?");
    EXPECT_EQ(state(), before);
    EXPECT_EQ(pdfs, 0);

    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::Yes);
    dayTotals(run, [&] { ++pdfs; });
    EXPECT_EQ(line(1, {"Hoev1", "Hoev2", "UreGewerk"}), "9|0|9");
    EXPECT_EQ(line(2, {"Hoev1", "Hoev2", "UreGewerk"}), "0|0|0");
    EXPECT_EQ(pdfs, 1);
}

TEST_F(HoursSummaryTest, FullHoursCapTheNormalHoursOfThePeriod)
{
    const struct {
        double normal, overtime;
        const char *expected;
    } cases[] = {{40, 10, "45|5"},
                 {50, 0, "45|5"},
                 {30, 5, "35|0"},
                 {0, 0, "0|0"},
                 // Overtime that does not make up negative normal hours is moved into them.
                 {-5, 2, "-3|0"},
                 {-2, 1, "-1|0"},
                 {-2, 0, "-2|0"}};
    for (const auto &c : cases) {
        setPaySheet(1, {"Hoev1"}, c.normal);
        setPaySheet(1, {"Hoev2"}, c.overtime);
        setPaySheet(1, {"Hoev3"}, 4);
        prompt.queueAnswer(Answer::Yes);
        fullHoursBeforeOvertime(clock.data, clock.life.settings, clock.life.formats);
        EXPECT_EQ(line(1, {"Hoev1", "Hoev2"}), c.expected) << c.normal << "/" << c.overtime;
        EXPECT_EQ(line(1, {"Hoev3"}), "4");
    }
    EXPECT_EQ(prompt.texts().last(), "Recalc overtime?");

    setPaySheet(1, {"Hoev1"}, 20);
    setPaySheet(1, {"Hoev2"}, 30);
    prompt.queueAnswer(Answer::No);
    recalculateWithinFullHours(clock.data, clock.life.settings, clock.life.formats);
    EXPECT_EQ(line(1, {"Hoev1", "Hoev2"}), "20|30");
    prompt.queueAnswer(Answer::Yes);
    recalculateWithinFullHours(clock.data, clock.life.settings, clock.life.formats);
    EXPECT_EQ(line(1, {"Hoev1", "Hoev2"}), "45|5");
    // The second pass alone leaves a row whose hours come to 0 or less.
    setPaySheet(1, {"Hoev1"}, -5);
    setPaySheet(1, {"Hoev2"}, 2);
    prompt.queueAnswer(Answer::Yes);
    recalculateWithinFullHours(clock.data, clock.life.settings, clock.life.formats);
    EXPECT_EQ(line(1, {"Hoev1", "Hoev2"}), "-5|2");

    // A month's wage or a day's keeps its quantity: no hours are moved into it.
    for (const char *paidPer : {"Hour", "Day"}) {
        payLineOne(paidPer, 1, std::string(paidPer) == "Hour" ? 1 : 22);
        setPaySheet(1, {"Hoev1"}, 1);
        setPaySheet(1, {"Hoev2"}, 10);
        prompt.queueAnswer(Answer::Yes);
        fullHoursBeforeOvertime(clock.data, clock.life.settings, clock.life.formats);
        EXPECT_EQ(line(1, {"Hoev1", "Hoev2"}), "1|10") << paidPer;
    }
}

} // namespace
} // namespace velder
