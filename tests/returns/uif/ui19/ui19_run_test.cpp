// The UI-19 runs over the small payroll of ui19_payroll.h.
#include "payrolls/month_map_rows.h"
#include "payrun/pay_sheet_support.h"
#include "platform/error.h"
#include "returns/uif/ui19/ui19_run.h"
#include "returns/uif/ui19_payroll.h"
#include "setup/payroll_settings_files.h"
#include "support/money_text.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Checks the UI-19 runs by their traces in the tables: the schedule's lines, the employee and
// company records and the prompt's texts. Each case that runs builds its own Ui19Payroll, adds
// postings or pay sheets, calls run() and reads the result back through lines() and employee(). A
// run ends in one of three ways here: it is done, it returns not done after a message, or it
// throws an Error. A row for employee 7, put into the schedule beforehand in some tests, tells
// whether the run emptied it.
TEST(Ui19Run, YearOfAMonthAcrossNewYear)
{
    // The turn lies at a start on 15 December: a month from 14 December to 10 January counts for
    // 2025, one from 15 December to the same end for 2026. The last row begins and ends in 2025,
    // so its start in November changes nothing.
    const struct {
        QDate begins, ends;
        int year;
    } cases[] = {
        {QDate(2025, 12, 14), QDate(2026, 1, 10), 2025},
        {QDate(2025, 12, 15), QDate(2026, 1, 10), 2026},
        {QDate(2025, 12, 16), QDate(2026, 1, 10), 2026},
        {QDate(2026, 1, 1), QDate(2026, 1, 31), 2026},
        {QDate(2025, 11, 20), QDate(2025, 12, 19), 2025},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ui19Year(c.begins, c.ends), c.year)
            << c.begins.toString(Qt::ISODate).toStdString();
}

TEST(Ui19Run, LinesOfOneMonthFollowTheMemberAndTheHistory)
{
    // A reason on a line is the first line of the dismissal, a "#" and then the second line, which
    // is filled in these cases only where the contributor is "NO". The third line of the dismissal
    // is not printed.
    const QString dismissedOnly = QStringLiteral("04 = Dismissed#");
    const QString withSecond = dismissedOnly + NoIncome;
    const struct {
        const char *name;
        Ui19Member member;
        bool moreThanOneMonth;
        QList<Posting> postings;
        // Worked out from the postings of March, periods 1 and 2. In the first case 15000.00 +
        // 5000.00 gives 20000.00, above the ceiling and left so. In the second, 17712.00 x 6 / 13
        // = 8174.77 replaces 20000.00. With more than one month, 100 x 50.00 gives 5000.00
        // although 3000.00 was earned. In the last case the 900.00 falls in period 3, which is
        // April, and stays out.
        const char *remuneration;
        // A UIF total of 0.01 still counts as "NO", while 40.00 without any remuneration subject
        // to UIF counts as "YES".
        const char *contributor;
        QString reason;
        // The employee starts with NoIncome. A total of 0.01 is enough to change this code to "00
        // = Bydraer" although the line itself says "NO"; without UIF the code stays.
        QString reasonCode; // UIFRedekode after
    } cases[] = {
        {"gross members print the uncapped gross",
         Ui19Member::MonthOneWorkerLandscape,
         false,
         {{1, "0", "15000.00"}, {1, "0", "5000.00", 2}, {12, "177.12", "0"}},
         "20000.00",
         "YES",
         dismissedOnly,
         "00 = Bydraer"},
        {"UIF members the remuneration capped at a fortnight's 17712.00 x 6 / 13",
         Ui19Member::MonthAllWorkersPortrait,
         false,
         {{1, "0", "20000.00"}, {12, "177.12", "0"}},
         "8174.77",
         "YES",
         dismissedOnly,
         "00 = Bydraer"},
        {"more than one month: 100 x the UIF total",
         Ui19Member::MonthAllWorkersLandscape,
         true,
         {{1, "0", "3000.00"}, {12, "50.00", "0"}},
         "5000.00",
         "YES",
         dismissedOnly,
         "00 = Bydraer"},
        {"earnings only on an account of 0 %",
         Ui19Member::MonthAllWorkersPortrait,
         false,
         {{5, "0", "4000.00"}, {12, "40.00", "0"}},
         "0.00",
         "YES",
         dismissedOnly,
         "00 = Bydraer"},
        {"a UIF total of exactly 0.01",
         Ui19Member::MonthAllWorkersPortrait,
         false,
         {{1, "0", "1.00"}, {12, "0.01", "0"}},
         "1.00",
         "NO",
         withSecond,
         "00 = Bydraer"},
        {"no UIF: a non-contributor keeps his reason",
         Ui19Member::MonthAllWorkersPortrait,
         false,
         {{1, "0", "500.00"}, {3, "0", "900.00", 3}},
         "500.00",
         "NO",
         withSecond,
         NoIncome},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Ui19Payroll payroll;
        for (const Posting &posting : c.postings)
            payroll.post(1, posting);

        EXPECT_TRUE(payroll.run(c.member, QStringLiteral("Mar / Mrt"), c.moreThanOneMonth).done);

        // run() stops at employee 1 unless told otherwise, so one line is expected. Its hours are
        // 0 because no pay sheet was added.
        EXPECT_EQ(payroll.lines(),
                  QStringList{QStringLiteral("1|2026|Mar / Mrt|%1|0|%2|%3")
                                  .arg(QString::fromLatin1(c.remuneration),
                                       QString::fromLatin1(c.contributor), c.reason)});
        auto employee = payroll.employee(1);
        EXPECT_EQ(employee->field("UIFRedekode").asString(), c.reasonCode);
        // The two dates come from the employment record that Ui19Payroll adds; the service status
        // below stays active in spite of the dismissal.
        EXPECT_EQ(employee->field("Datum indiens").asDate(), QDate(2020, 1, 1));
        EXPECT_EQ(employee->field("Datum ontslag").asDate(), QDate(2026, 3, 20));
        EXPECT_EQ(employee->field("Diensstatus").asString(), "01 = Aktief");
    }
}

// The posted hours worked, or else line 1's quantities as line 1 is paid:
// days of `DEELTAL`, hours as they are, a period's wage (normal quantity 1)
// the normal hours of a period; a salary is never declared as the 9 hours of
// one day.
TEST(Ui19Run, HoursComeFromThePostedPaySheetsAndLineOneAsItIsPaid)
{
    const struct {
        // With 20 days, "8" gives 160 and "7.500000" gives 150, while no setting counts 9 hours a
        // day and gives 180. "0" and "agt" are refused, "0" even where posted hours would have
        // made the setting unnecessary.
        const char *hoursPerDay; // nothing: no setting
        const char *paidPer;     // "TimeWork (Account 1) is paid per"
        // A quantity of 1 marks a wage for a whole period even when it is paid per "Day": the last
        // row expects 173.33 and not 1 x 8 hours.
        double normalQuantity;
        // Totals for the month, split evenly over periods 1 and 2 below: 37.5 hours worked become
        // 18.75 in each.
        double worked, days;
        const char *hours; // nothing: the run is refused
    } cases[] = {
        {"8", "Day", 22, 0, 20, "160"},        {"0", "Day", 22, 37.5, 20, nullptr},
        {"8", "Day", 22, 37.5, 20, "37.5"},    {nullptr, "Day", 22, 0, 20, "180"},
        {"7.500000", "Day", 22, 0, 20, "150"}, {"agt", "Day", 22, 0, 20, nullptr},
        {"8", "Hour", 173, 0, 160, "160"},     {"8", "Period", 1, 0, 1, "173.33"},
        {"8", "Day", 1, 0, 1, "173.33"},
    };
    for (const auto &c : cases) {
        // A std::string must not be built from a null pointer, hence the word for a missing
        // setting.
        SCOPED_TRACE(std::string(c.hoursPerDay ? c.hoursPerDay : "none") + " " + c.paidPer);
        Ui19Payroll payroll;
        if (c.hoursPerDay)
            payroll.writeHoursPerDay(c.hoursPerDay);
        // A failed ASSERT inside the helper leaves only the helper; this wrapper stops the test as
        // well.
        ASSERT_NO_FATAL_FAILURE(
            setEmployeeLineOne(payroll.fixture, 1, QLatin1String(c.paidPer), c.normalQuantity));
        inFolder(payroll.fixture.payrollFolder, ResetFile)
            .writeString(QStringLiteral("OverTimeCalc"), QStringLiteral("NormalHoursPerPeriod"),
                         QStringLiteral("173.33"));
        payroll.add(
            QStringLiteral("Bstaat1"),
            {{"Nommer", 1}, {"Periode", 1}, {"UreGewerk", c.worked / 2}, {"Hoev1", c.days / 2}});
        payroll.add(
            QStringLiteral("Bstaat1"),
            {{"Nommer", 1}, {"Periode", 2}, {"UreGewerk", c.worked / 2}, {"Hoev1", c.days / 2}});
        // Period 3 belongs to April. Its 99 hours and 99 days would swell the sum if the run
        // looked beyond March.
        payroll.add(QStringLiteral("Bstaat1"),
                    {{"Nommer", 1}, {"Periode", 3}, {"UreGewerk", 99.0}, {"Hoev1", 99.0}});
        // A leftover line. A refused run must keep it, and a run that goes on must replace it, or
        // the first line read below would show 0 hours.
        payroll.add(ScheduleTable, {{"Pay_Nom", 7}});

        if (!c.hours) {
            try {
                payroll.run(Ui19Member::MonthAllWorkersPortrait, QStringLiteral("Mar / Mrt"));
                // Reached only when run() returns instead of throwing.
                ADD_FAILURE() << "the run went on";
            } catch (const Error &error) {
                EXPECT_EQ(error.message(),
                          QStringLiteral("The hours per day (DEELTAL in RESET.INI) must be a "
                                         "number above 0, not \"%1\": set them in Setup > "
                                         "Overtime Calculation. Nothing was written.")
                              .arg(QLatin1String(c.hoursPerDay)));
            }
            // The hours per day are checked before the schedule is emptied, so the leftover line
            // survives with its blank fields.
            EXPECT_EQ(payroll.lines(), QStringList{"7|||0.00|0||"});
            continue;
        }
        payroll.run(Ui19Member::MonthAllWorkersPortrait, QStringLiteral("Mar / Mrt"));
        EXPECT_EQ(payroll.lines().value(0).section(u'|', 4, 4), c.hours);
    }
}

// A month of two periods, one whose hours worked the register carried and
// one captured on line 1 alone (10 days of 8 hours): each counts its own.
TEST(Ui19Run, EachPeriodOfTheMonthCountsItsOwnHours)
{
    Ui19Payroll payroll;
    payroll.writeHoursPerDay("8");
    ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(payroll.fixture, 1, QLatin1String("Day"), 22));
    // The 10 days of this period must not be added to its 84.5 hours. The month is 84.5 + 10 x 8 =
    // 164.5; counting the days twice would give 244.5.
    payroll.add(QStringLiteral("Bstaat1"),
                {{"Nommer", 1}, {"Periode", 1}, {"UreGewerk", 84.5}, {"Hoev1", 10.0}});
    payroll.add(QStringLiteral("Bstaat1"),
                {{"Nommer", 1}, {"Periode", 2}, {"UreGewerk", 0.0}, {"Hoev1", 10.0}});
    payroll.add(ScheduleTable, {{"Pay_Nom", 7}});

    payroll.run(Ui19Member::MonthAllWorkersPortrait, QStringLiteral("Mar / Mrt"));
    EXPECT_EQ(payroll.lines().value(0).section(u'|', 4, 4), "164.5");
}

// A run that stops leaves the schedule empty and nothing else changed: a
// month without listed periods (May set to the unknown period 9 where a case
// says so), a write that fails on the way, and March's fortnights after the
// payroll turned weekly, which would be capped at a week's ceiling.
TEST(Ui19Run, AStoppedRunEmptiesTheScheduleAndChangesNothingElse)
{
    const QString otherFrequency = QStringLiteral(
        "Period 1, 2026/03/01 to 2026/03/14, holds 14 days, but a period of the pay frequency "
        "\"Weekliks\" holds 7 days: its remuneration subject to UIF would be capped at the "
        "ceiling of such a period. Choose periods of the pay frequency, or the pay frequency "
        "their dates are, and run it again. No UIF figures were written.");
    // A stop shows itself either as a text on the prompt with a result that is not done, or as a
    // thrown Error; each row fills shown or error accordingly. The defaults let the other rows
    // leave out the last two members.
    const struct {
        const char *name;
        Ui19Member member;
        QString month;
        bool mayUnknown;
        bool companyRefuses;
        QStringList shown;
        QString error = {};
        const char *frequency = nullptr; // the payroll's own when nothing
    } cases[] = {
        {"a chosen month without periods",
         Ui19Member::MonthAllWorkersPortrait,
         QStringLiteral("May / Mei"),
         false,
         false,
         {SelectedMonthNotListedText}},
        {"a chosen month not on the map",
         Ui19Member::MonthOneWorkerLandscape,
         QStringLiteral("Mar"),
         false,
         false,
         {SelectedMonthNotListedText}},
        {"a work schedule with an unknown period",
         Ui19Member::Schedule,
         {},
         true,
         false,
         {MonthNotListedText}},
        {"processing with an empty month",
         Ui19Member::ProcessUifData,
         {},
         false,
         false,
         {MonthNotListedText}},
        {"the company record refused",
         Ui19Member::MonthAllWorkersPortrait,
         QStringLiteral("Mar / Mrt"),
         false,
         true,
         {},
         QStringLiteral("Geweier")},
        {"a month of fortnights, the payroll now weekly",
         Ui19Member::MonthAllWorkersPortrait,
         QStringLiteral("Mar / Mrt"),
         false,
         false,
         {},
         otherFrequency,
         "Weekliks"},
        {"a work schedule, the payroll now weekly",
         Ui19Member::Schedule,
         {},
         false,
         false,
         {},
         otherFrequency,
         "Weekliks"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Ui19Payroll payroll;
        payroll.post(1, {1, "0", "1000.00"});
        payroll.post(1, {12, "10.00", "0"});
        payroll.add(ScheduleTable, {{"Pay_Nom", 7}});
        // A recognisable amount, so that a figure the run wrote and did not take back would be
        // seen.
        payroll.editRow(QStringLiteral("AANSTEL"), {"Nommer", 1},
                        {{"BBB", QVariant::fromValue(rands("123.00"))}});
        // The payroll has periods 1 to 3, so the map now names one that does not exist.
        if (c.mayUnknown)
            payroll.editRow(MonthMapTable, {"Month", QStringLiteral("May / Mei")},
                            {{"StartPer", 9}, {"EndPer", 9}});
        if (c.frequency)
            payroll.editRow(QStringLiteral("FIRMA"), {"FirmaNaam", payroll.firmName()},
                            {{"BetaalPeriode", QLatin1String(c.frequency)}});
        // Makes the post of the company record throw, which stops the run during its writing
        // rather than at a check before it.
        if (c.companyRefuses)
            payroll.fixture.data->company.setBeforePost(
                [](Table &) { throw Error(QStringLiteral("Geweier")); });

        bool done = true;
        QString error;
        // Both ways of stopping are brought down to one pair of values, done and error, so the
        // checks below serve all the rows.
        try {
            done = payroll.run(c.member, c.month).done;
        } catch (const Error &stop) {
            error = stop.message();
            done = false;
        }

        EXPECT_FALSE(done);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(payroll.fixture.prompt.texts(), c.shown);
        // The leftover line of employee 7 must be gone too, unlike after a refusal over the hours
        // per day, which leaves it.
        EXPECT_TRUE(payroll.lines().isEmpty());
        auto employee = payroll.employee(1);
        EXPECT_EQ(employee->field("BBB").asMoney(), rands("123.00"));
        // NoIncome is what the payroll was set up with. A completed run would have put "00 =
        // Bydraer" here, since 10.00 of UIF was posted.
        EXPECT_EQ(employee->field("UIFRedekode").asString(), NoIncome);
        EXPECT_TRUE(payroll.fixture.openTable(QStringLiteral("FIRMA"))->field("TBBB").isNull());
        // A filter left on the shared transactions table would hide rows from whoever uses it
        // next.
        EXPECT_FALSE(payroll.fixture.data->transactions.filtered());
    }
}

// Every month of the year: the empty months after April take period 3, the
// last; the company record ends with the last month's sums.
TEST(Ui19Run, WorkScheduleCoversTwelveMonthsAndEmptyOnesTakeTheLastPeriod)
{
    Ui19Payroll payroll;
    payroll.post(1, {1, "0", "1000.00", 1});
    payroll.post(1, {1, "0", "2000.00", 2});
    payroll.post(1, {1, "0", "4000.00", 3});
    payroll.post(2, {1, "0", "500.00", 3});
    payroll.post(2, {12, "5.00", "0", 3});
    // Employee 5 lies outside the range 1 to 2 of the run, so his 9000.00 must reach neither the
    // lines nor the company's sums.
    payroll.post(5, {1, "0", "9000.00", 3});

    EXPECT_TRUE(payroll.run(Ui19Member::Schedule, {}, false, QStringLiteral("2")).done);

    QStringList expected;
    // Lines go month by month and by employee within the month. March adds periods 1 and 2,
    // 1000.00 + 2000.00 = 3000.00; April and the months after it use period 3 and give 4000.00.
    // Employee 2 has postings in period 3 alone, so he is no contributor in March and one from
    // April on.
    for (const QString &month : monthMapMonths()) {
        const bool march = month == monthMapMonths().first();
        expected.append(QStringLiteral("1|2026|%1|%2|0|NO|04 = Dismissed#%3")
                            .arg(month,
                                 march ? QStringLiteral("3000.00") : QStringLiteral("4000.00"),
                                 NoIncome));
        expected.append(QStringLiteral("2|2026|%1|%2|0|%3|#")
                            .arg(month, march ? QStringLiteral("0.00") : QStringLiteral("500.00"),
                                 march ? QStringLiteral("NO") : QStringLiteral("YES")));
    }
    EXPECT_EQ(payroll.lines(), expected);
    auto company = payroll.fixture.openTable(QStringLiteral("FIRMA"));
    // One month's sum, 4000.00 + 500.00, and not twelve months added up.
    EXPECT_EQ(company->field("TBBB").asMoney(), rands("4500.00"));
    EXPECT_EQ(company->field("TBUIF").asMoney(), rands("4500.00"));
    // Twice the 5.00 posted for employee 2.
    EXPECT_EQ(company->field("TUIF2").asMoney(), rands("10.00"));
    EXPECT_TRUE(payroll.employee(5)->field("BBB").isNull());
}

// Employee 2 has no employment record: no dates and no reason, whatever
// employee 1 before him had.  The annual member lists the dates it wrote.
TEST(Ui19Run, AnEmployeeWithoutEmploymentRecordGetsNoDatesNorReason)
{
    Ui19Payroll payroll;
    // Stale values that the run has to clear: without them, blank dates at the end would prove
    // nothing.
    payroll.editRow(QStringLiteral("AANSTEL"), {"Nommer", 2},
                    {{"Datum indiens", QDate(2001, 1, 1)},
                     {"Datum ontslag", QDate(2002, 2, 2)},
                     {"UIFRedekode", NoIncome}});

    const Ui19Result result =
        payroll.run(Ui19Member::AnnualPerWorker, {}, false, QStringLiteral("2"));

    const QStringList lines = payroll.lines();
    // Twelve months for two employees; an ASSERT because the lines are indexed next.
    ASSERT_EQ(lines.size(), 24);
    EXPECT_EQ(lines[1], "2|2026|Mar / Mrt|0.00|0|NO|#");
    auto second = payroll.employee(2);
    EXPECT_FALSE(second->field("Datum indiens").asDate().isValid());
    EXPECT_FALSE(second->field("Datum ontslag").asDate().isValid());
    // The code on the employee's own record is kept, although the line printed for him carries no
    // reason.
    EXPECT_EQ(second->field("UIFRedekode").asString(), NoIncome);
    // One entry for each line of the schedule and in the same order, so index 1 is employee 2 in
    // March.
    ASSERT_EQ(result.dates.size(), 24);
    EXPECT_EQ(result.dates[0], (Ui19Dates{1, QDate(2020, 1, 1), QDate(2026, 3, 20)}));
    EXPECT_EQ(result.dates[1], (Ui19Dates{2, {}, {}}));
    EXPECT_EQ(result.ceiling, rands("17712.00"));
}

} // namespace
} // namespace velder
