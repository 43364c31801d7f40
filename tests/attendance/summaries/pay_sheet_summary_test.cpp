// One employee's register days carried into his pay-sheet row.
#include "attendance/register_days_support.h"
#include "attendance/summaries/pay_sheet_summary.h"
#include "payrun/paysheettools/pay_sheet_tools.h"

#include "platform/db/table/table.h"
#include "platform/money/money.h"
#include "setup/payroll_settings_files.h"

namespace velder {
namespace {

// Runs employee 1's day rows through summarizeWorkerIntoPaySheet and compares the columns of his
// pay-sheet row with expected text. paidPer first stores the wage unit and his own day, then
// builds the OrdinaryWeeks handed to the summary. Day rows are added next, and goTo puts the
// tables on employee 1 before the call, which takes no employee number. Settings, master, register
// and pay sheet are shared through `clock`, so a test that runs several cases has to reset what
// the previous one left.
class PaySheetSummaryTest : public RegisterDaysTest {
protected:
    // The payroll pays line 1 so; employee 1 counts other units than a
    // period and has his own ordinary day `ownDay` (0: the payroll's).
    OrdinaryWeeks paidPer(LineOnePay pay, double ownDay = 0)
    {
        // Indexed by the enum's value, so the words must stay in the order Hour, Day, Period of
        // LineOnePay; reordering either one writes the wrong unit into the settings.
        const char *const words[] = {"Hour", "Day", "Period"};
        inFolder(clock.payroll.fixture.payrollFolder, ResetFile)
            .writeString(QStringLiteral("OverTimeCalc"), QStringLiteral("TimeWorkPaidPer"),
                         QLatin1String(words[int(pay)]));
        auto master = clock.payroll.fixture.openTable(QStringLiteral("AANSTEL"));
        master->locate({QStringLiteral("Nommer")}, {1});
        master->edit();
        master->field("Werksure").setFloat(22);
        master->field("Dagure").setFloat(ownDay);
        master->post();
        return OrdinaryWeeks(clock.data);
    }
};

// The order of these columns is the order of the figures in each `expected` text: five quantity
// lines, the hours worked, then four day cells.
const QStringList Totals = {"Hoev1",     "Hoev2", "Hoev3", "Hoev4", "Hoev5",
                            "UreGewerk", "1M",    "1W",    "1Su",   "2M"};

TEST_F(PaySheetSummaryTest, DaysGoIntoTheirCellsAndTheTotalsIntoTheLines)
{
    const QDate monday(2024, 3, 4);
    const struct {
        const char *name;
        QList<DayRowValues> days;
        HolidayAccount holiday;
        const char *expected; // Totals
        LineOnePay lineOne = LineOnePay::Hour;
        double ownDay = 0; // `Dagure`
    } cases[] = {
        {"holiday double time kept separate",
         {{monday.addDays(2), "1W", 8, 0, 0, 6, 2}},
         {true, 5},
         "2|0|0|9|14|8|9|8|9|9"},
        {"Sunday double time stays double time",
         {{monday.addDays(6), "1Su", 0, 0, 0, 5, 0}},
         {true, 5},
         "0|0|5|9|0|5|9|9|5|9"},
        {"account 3 replaces the double time",
         {{monday.addDays(2), "1W", 8, 0, 0, 6, 2}, {monday.addDays(6), "1Su", 0, 0, 0, 5, 0}},
         {true, 3},
         "2|0|14|9|9|13|9|8|5|9"},
        {"not separate leaves the accounts",
         {{monday, "1M", 8, 8, 1.5, 0, 0}, {monday.addDays(2), "1W", 8, 0, 0, 6, 2}},
         {false, 5},
         "10|1.5|6|9|9|17.5|9.5|8|9|9"},
        {"week 6 folds onto week 1, no code fills no cell",
         {{monday, "6M", 8, 7, 0, 0, 0}, {monday.addDays(1), "", 8, 8, 0, 0, 0}},
         {false, 0},
         "15|0|0|9|9|15|7|9|9|9"},
        {"no day rows", {}, {true, 5}, "0|0|0|9|0|0|9|9|9|9"},
        {"by the day: normal and holiday hours in days of 8 hours",
         {{monday, "1M", 8, 4, 0, 0, 0},
          {monday.addDays(1), "", 8, 0, 0, 0, 8},
          {monday.addDays(2), "1W", 0, 0, 2, 0, 0}},
         {false, 0},
         "1.5|2|0|9|9|14|4|2|9|9",
         LineOnePay::Day},
        {"by the day of his own 4 hours (s 35(1): the hours of his ordinary day): the same "
         "12 hours are 3 days",
         {{monday, "1M", 8, 4, 0, 0, 0},
          {monday.addDays(1), "", 8, 0, 0, 0, 8},
          {monday.addDays(2), "1W", 0, 0, 2, 0, 0}},
         {false, 0},
         "3|2|0|9|9|14|4|2|9|9",
         LineOnePay::Day,
         4},
        {"a period's wage keeps its quantity",
         {{monday, "1M", 8, 8, 0, 0, 0}, {monday.addDays(2), "1W", 0, 0, 2, 0, 0}},
         {false, 0},
         "9|2|0|9|9|10|8|2|9|9",
         LineOnePay::Period},
    };
    // Hours per day where the employee has no day of his own: 4 worked + 8 holiday hours are 12 /
    // 8 = 1.5 days. With his own 4 hours the same rows give 12 / 4 = 3.
    inFolder(clock.payroll.fixture.payrollFolder, ResetFile)
        .writeString(ResetSection, DeeltalKey, QStringLiteral("8"));
    for (const auto &c : cases) {
        const OrdinaryWeeks pays = paidPer(c.lineOne, c.ownDay);
        clock.data.attendanceRegister.emptyTable();
        setPaySheet(1, Totals, 9);
        addDays(1, c.days);
        clock.goTo(1);
        summarizeWorkerIntoPaySheet(clock.data.paySheet, clock.data.attendanceRegister, c.holiday,
                                    pays);
        EXPECT_EQ(line(1, Totals), c.expected) << c.name;
    }
}

// A day's wage summarized in days of his own 4 hours: "Convert Hrs->Days"
// leaves the 3 days as they are.
TEST_F(PaySheetSummaryTest, DaysSummarizedAreNotConvertedAgain)
{
    const QDate monday(2024, 3, 4);
    const OrdinaryWeeks pays = paidPer(LineOnePay::Day, 4);
    // 4 + 8 = 12 hours, which his own day of 4 hours turns into 3 days. Dividing by 4 a second
    // time would leave 0.75.
    addDays(1, {{monday, "1M", 8, 4, 0, 0, 0}, {monday.addDays(1), "1T", 8, 8, 0, 0, 0}});
    clock.goTo(1);
    summarizeWorkerIntoPaySheet(clock.data.paySheet, clock.data.attendanceRegister, {}, pays);
    EXPECT_EQ(line(1, {"Hoev1"}), "3");
    // Yes is queued ahead of the conversion, so the unchanged 3 does not come from a declined
    // question.
    prompt.queueAnswer(Answer::Yes);
    convertHoursToDays(clock.data.session(), clock.data);
    EXPECT_EQ(line(1, {"Hoev1"}), "3");
}

// The rate is posted before the summary runs, and the summary alone must bring the amount up to
// date: 7.5 hours at 50 rand are 375.00.
TEST_F(PaySheetSummaryTest, TheLineAmountFollowsTheQuantity)
{
    const OrdinaryWeeks pays = paidPer(LineOnePay::Hour);
    clock.goTo(1);
    clock.data.paySheet.edit();
    clock.data.paySheet.field("Tarief1").setMoney(Money::fromRands(50));
    clock.data.paySheet.post();
    addDays(1, {{QDate(2024, 3, 4), "1M", 8, 7.5, 0, 0, 0}});
    clock.goTo(1);
    summarizeWorkerIntoPaySheet(clock.data.paySheet, clock.data.attendanceRegister, {}, pays);
    EXPECT_EQ(line(1, {"Hoev1", "Bedr1"}), "7.5|375.00");
}

} // namespace
} // namespace velder
