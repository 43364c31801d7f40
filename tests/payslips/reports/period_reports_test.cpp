// The period reports: the main summary over a period range, the summary per
// account, the hours worked and the sick leave, with the report options' boxes.
#include "payslips/reports/period_reports.h"

#include "data/data_module.h"
#include "payrun/pay_sheet_support.h"
#include "payslips/reports/report_options.h"
#include "payslips/summary_payroll.h"
#include "platform/db/connection/query.h"
#include "platform/error.h"
#include "platform/report/report_gui.h"
#include "support/pdf_reader.h"

#include <QDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Each test writes its ranges to FIRMA and its amounts to the tables, then calls the report
// functions, which take the ranges from there and not as arguments. Tests that need another range
// call setRanges again.
class PeriodReportsTest : public testing::Test {
protected:
    PeriodReportsTest()
    {
        auto periods = payroll.fixture.openTable(QStringLiteral("PERIODES"));
        // Period n lies in month n + 2 of 2025, so period 1 is March and period 6 is August.
        // Ending on the 28th gives a valid date in any month.
        for (int period = 1; period <= 6; ++period) {
            periods->append();
            periods->field("Periodenr").setInteger(period);
            periods->field("Begindatum").setDate(QDate(2025, period + 2, 1));
            periods->field("Einddatum").setDate(QDate(2025, period + 2, 28));
            periods->post();
        }
        // Periods 3 to 5 and every employee. Periods 1, 2 and 6 stay outside, so tests can place
        // amounts on both sides of the range.
        setRanges(3, 5, 1, 9999);
    }

    // Both ends of each range are included. The numbers are stored as given, also when the first
    // is greater than the last.
    void setRanges(int fromPeriod, int toPeriod, int fromNumber, int toNumber)
    {
        payroll.setCompany("BPeriode", fromPeriod);
        payroll.setCompany("EPeriode", toPeriod);
        payroll.setCompany("BKlok", fromNumber);
        payroll.setCompany("EKlok", toNumber);
    }

    // Adds one history row per call; several rows for the same employee, period and account are
    // allowed and are added up by the summaries.
    void addHistory(int employee, int period, int account, const char *debit, const char *credit)
    {
        auto history = payroll.fixture.openTable(QStringLiteral("Trsaksie"));
        history->append();
        history->field("Klok").setInteger(employee);
        history->field("Periode").setInteger(period);
        history->field("Rekening").setInteger(account);
        history->field("Debiet").setMoney(rands(debit));
        history->field("Krediet").setMoney(rands(credit));
        history->post();
    }

    // The members are in the order of the brace lists passed to addPosted, so moving one would
    // silently change the meaning of the test rows.
    struct Posted {
        int employee, period;
        const char *paid;
        double hoev1, hoev2, hoev3, worked;
    };
    void addPosted(const Posted &row)
    {
        auto posted = payroll.fixture.openTable(QStringLiteral("Bstaat1"));
        posted->append();
        posted->field("Nommer").setInteger(row.employee);
        posted->field("Periode").setInteger(row.period);
        posted->field("Betaal").setString(QString::fromLatin1(row.paid));
        posted->field("Hoev1").setFloat(row.hoev1);
        posted->field("Hoev2").setFloat(row.hoev2);
        posted->field("Hoev3").setFloat(row.hoev3);
        posted->field("UreGewerk").setFloat(row.worked);
        posted->post();
    }

    // Returns void because ASSERT_TRUE needs it. A failed locate leaves only this helper, and the
    // test that called it goes on.
    void setEmployeeText(int number, const char *field, const QString &text)
    {
        auto master = payroll.fixture.openTable(QStringLiteral("AANSTEL"));
        ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {number}));
        master->edit();
        master->field(QString::fromLatin1(field)).setString(text);
        master->post();
    }

    qint64 company(const char *field)
    {
        auto firm = payroll.fixture.openTable(QStringLiteral("FIRMA"));
        firm->first();
        return firm->field(QString::fromLatin1(field)).asInteger();
    }

    DataModule &data() { return *payroll.fixture.data; }

    SummaryPayroll payroll;
};

TEST_F(PeriodReportsTest, OptionBoxesFollowTheReportKind)
{
    // The three flags are the employees, the first account and the last account. Kind 3 is the one
    // that uses them all; kinds 1 and 6 use none.
    const struct {
        int kind;
        ReportOptionBoxes boxes;
    } cases[] = {{1, {false, false, false}}, {2, {true, false, false}}, {3, {true, true, true}},
                 {4, {true, true, false}},   {5, {true, false, false}}, {6, {false, false, false}}};
    for (const auto &c : cases) {
        const ReportOptionBoxes boxes = reportOptionBoxes(c.kind);
        EXPECT_EQ(boxes.employees, c.boxes.employees) << c.kind;
        EXPECT_EQ(boxes.firstAccount, c.boxes.firstAccount) << c.kind;
        EXPECT_EQ(boxes.lastAccount, c.boxes.lastAccount) << c.kind;
    }
}

TEST_F(PeriodReportsTest, SearchStoresOnlyAWholeNumberAndPeriodExitsCopyTheDates)
{
    // Text with anything but digits is refused as a whole, so BKlok keeps its 1. RangeEnd chooses
    // the field written: First is BKlok, Last is EKlok.
    EXPECT_FALSE(storeSearchedEmployee(data(), QStringLiteral("12a"), RangeEnd::First));
    EXPECT_EQ(company("BKlok"), 1);
    EXPECT_TRUE(storeSearchedEmployee(data(), QStringLiteral("12"), RangeEnd::First));
    EXPECT_EQ(company("BKlok"), 12);
    EXPECT_TRUE(storeSearchedEmployee(data(), QStringLiteral("40"), RangeEnd::Last));
    EXPECT_EQ(company("EKlok"), 40);

    useOtherAccounts(data());
    EXPECT_EQ(company("BRek"), 11);

    // The first end takes the start date of period BPeriode, the last end the closing date of
    // period EPeriode. Period 3 starts on 1 May and period 5 ends on 28 July.
    copyPeriodDates(data(), RangeEnd::First);
    copyPeriodDates(data(), RangeEnd::Last);
    auto firm = payroll.fixture.openTable(QStringLiteral("FIRMA"));
    firm->first();
    EXPECT_EQ(firm->field("BPerDatum").asDate(), QDate(2025, 5, 1));
    EXPECT_EQ(firm->field("EPerDatum").asDate(), QDate(2025, 7, 28));
}

TEST_F(PeriodReportsTest, MainSummaryCountsOnlyThePeriodsInRange)
{
    // Five periods get the same amounts but only 3, 4 and 5 count, so account 1 has 3 x 100.00 =
    // 300.00 and account 11 has 3 x 10.00 = 30.00. A range that dropped an end would give 200.00.
    for (int period = 2; period <= 6; ++period) {
        addHistory(1, period, 1, "0.00", "100.00");
        addHistory(2, period, 11, "10.00", "0.00");
    }
    const Report report = mainSummaryOverPeriods(data());
    EXPECT_EQ(report.rows[0], (QStringList{"1", "Normal time", "0.00", "300.00"}));
    // Account 11 is at index 10 although accounts 2 to 10 have no history here: accounts without
    // amounts keep their row.
    EXPECT_EQ(report.rows[10], (QStringList{"11", "PAYE", "30.00", "0.00"}));
    EXPECT_EQ(*report.totals, (QStringList{"", "Totals :", "30.00", "300.00"}));

    // The PDF is read back as text to show that the title and the totals also reach the printed
    // page.
    const QString path = QDir(payroll.fixture.root.path()).filePath(QStringLiteral("main.pdf"));
    writeReportPdf(report, path);
    const QString text = pdfText(path);
    for (const char *expected : {"MAIN SALARY AND WAGE SUMMARY", "Totals :", "300.00", "30.00"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
}

TEST_F(PeriodReportsTest, SummaryPerAccountSignsByAccountAndLeavesOutSmallAmounts)
{
    // Employee 7 exists for the amount of 0.009, which is above zero but too small to be listed.
    payroll.fixture.addEmployee({7, QStringLiteral("Dlamini S"), QStringLiteral("Aktief"),
                                 QStringLiteral("Boord"), QStringLiteral("250.00")});
    // Verw14 is the reference printed for account 14; the other two accounts leave that column
    // empty. Verwysing holds "OLD" so that a summary that wrote to it or printed it would show.
    setEmployeeText(1, "Verw14", QStringLiteral("FUND-1"));
    setEmployeeText(1, "Verwysing", QStringLiteral("OLD"));
    setEmployeeText(1, "ID nommer", QStringLiteral("8001015009087"));
    // For account 22, employee 1 has 50.00 + 25.00 - 5.00 = 70.00, without the 999.00 of period 6.
    // Employee 2 comes to 0.00, employee 5 to -3.00 and employee 7 to 0.009, so none of them is
    // listed. Account 3 is counted the other way round, credit less debit: employee 1 has 120.00,
    // and employee 2's debit of 10.00 becomes -10.00 and drops out.
    for (const auto &[employee, period, account, debit, credit] :
         QList<std::tuple<int, int, int, const char *, const char *>>{{1, 3, 22, "50.00", "0.00"},
                                                                      {1, 5, 22, "25.00", "5.00"},
                                                                      {1, 6, 22, "999.00", "0.00"},
                                                                      {2, 4, 22, "10.00", "10.00"},
                                                                      {5, 4, 22, "0.00", "3.00"},
                                                                      {7, 4, 22, "0.009", "0.00"},
                                                                      {1, 4, 14, "40.00", "0.00"},
                                                                      {1, 4, 3, "0.00", "120.00"},
                                                                      {2, 4, 3, "10.00", "0.00"}})
        addHistory(employee, period, account, debit, credit);

    // A filled `other` is used as the heading as it stands; with an empty one the heading is the
    // name of the account in BRek.
    const struct {
        QString other;
        int account;
        QString heading;
        QList<QStringList> rows;
        QString total;
    } cases[] = {
        {QStringLiteral("22 -  Employer Med Contribution"),
         22,
         QStringLiteral("22 -  Employer Med Contribution"),
         {{"1", "Adams J", "8001015009087", "", "70.00"}},
         "70.00"},
        {{},
         14,
         QStringLiteral("Medical aid"),
         {{"1", "Adams J", "8001015009087", "FUND-1", "40.00"}},
         "40.00"},
        {{},
         3,
         QStringLiteral("Sunday time"),
         {{"1", "Adams J", "8001015009087", "", "120.00"}},
         "120.00"},
    };
    for (const auto &c : cases) {
        payroll.setCompany("BRek", c.account);
        const AccountSummaryChoice choice = accountSummaryChoice(data(), c.other);
        EXPECT_EQ(choice.account, c.account);
        EXPECT_EQ(choice.heading, c.heading);
        const Report report =
            accountSummaryReport(data(), choice, summariseAccount(data(), choice));
        EXPECT_EQ(report.rows, c.rows) << c.account;
        // The printed total covers the listed lines only, so employee 5's -3.00 does not lower the
        // 70.00.
        EXPECT_EQ(report.totals->last(), c.total) << c.account;
        EXPECT_EQ(report.definition.subtitle, choice.heading);
    }
    // The summaries must not leave working values in the employee master: Bedrag stays zero for
    // everyone and employee 1 keeps the old Verwysing.
    auto master = payroll.fixture.openTable(QStringLiteral("AANSTEL"));
    for (master->first(); !master->eof(); master->next()) {
        EXPECT_EQ(master->field("Bedrag").asMoney(), Money());
        if (master->field("Nommer").asInteger() == 1) {
            EXPECT_EQ(master->field("Verwysing").asString(), "OLD");
        }
    }
}

TEST_F(PeriodReportsTest, SummaryPerAccountHasNoEmployeesWhenTheRangeIsReversed)
{
    addHistory(1, 4, 22, "50.00", "0.00");
    // From 5 to 1 is an empty range; the ends are not swapped. Employee 1 has 50.00 in period 4
    // and would be listed if they were.
    setRanges(3, 5, 5, 1);
    const AccountSummaryChoice choice{22, QStringLiteral("22")};
    EXPECT_TRUE(summariseAccount(data(), choice).lines.isEmpty());
}

TEST_F(PeriodReportsTest, AFailingSummaryLeavesTheMasterUnrestricted)
{
    // Opened beforehand, so that the same table can be examined after the failure.
    data().employees.open();
    Query rename(data().session().databases);
    rename.setDatabaseFolder(data().transactions.databaseFolder());
    // With the history table renamed, the summary throws when it comes to read it.
    rename.setSql(QStringLiteral("ALTER TABLE {db}.Trsaksie RENAME TO Weg"));
    rename.execute();
    EXPECT_ANY_THROW(summariseAccount(data(), {22, QStringLiteral("22")}));
    // The table is shared through the data module, so a filter left behind by the exception would
    // hide employees from whatever uses it next. A count of 3 shows that all of them, 1, 2 and 5,
    // are visible again.
    EXPECT_TRUE(data().employees.filter().isEmpty());
    EXPECT_FALSE(data().employees.filtered());
    EXPECT_EQ(data().employees.recordCount(), 3);
}

TEST_F(PeriodReportsTest, HoursAndSickLeaveCountPostedRowsMarkedBetaalInTheRange)
{
    setRanges(3, 5, 1, 2);
    payroll.add({1, "Kontant"});
    payroll.add({2, "Kontant"});
    payroll.add({5, "Kontant"});
    // Only the first two rows count: 26 + 13 = 39 and 200 + 100 = 300. The others each fail one
    // condition: period 2 or 6, "Betaal nie", which must not pass for "Betaal", or employee 5,
    // outside the range of 1 to 2.
    addPosted({1, 3, "Betaal", 26, 2, 1, 200});
    addPosted({1, 5, "Betaal", 13, 0, 0, 100});
    addPosted({1, 2, "Betaal", 100, 0, 0, 0});
    addPosted({1, 6, "Betaal", 100, 0, 0, 0});
    addPosted({1, 4, "Betaal nie", 100, 0, 0, 0});
    addPosted({2, 4, "Betaal nie", 8, 0, 0, 8});
    addPosted({5, 4, "Betaal", 8, 0, 0, 8});

    const QList<HoursWorkedLine> hours = hoursWorked(data());
    // Employee 2 has only an unpaid row and so gets no line here, while the sick leave below lists
    // him with 0 days.
    ASSERT_EQ(hours.size(), 1);
    EXPECT_EQ(hours[0].number, 1);
    EXPECT_DOUBLE_EQ(hours[0].hours, 39);
    EXPECT_DOUBLE_EQ(hours[0].worked, 300);
    const Report hoursReport = hoursWorkedReport(data(), hours);
    EXPECT_EQ(hoursReport.rows[0],
              (QStringList{"1", "Adams J", "39.00", "2.00", "1.00", "300.00"}));
    EXPECT_EQ(*hoursReport.totals,
              (QStringList{"", "Totals :", "39.00", "2.00", "1.00", "300.00"}));

    // Paid by the day, so the posted quantities are already days: 39 / 26 gives 1.5 days of leave.
    setEmployeeLineOne(payroll.fixture, 1, QStringLiteral("Day"), 20);
    const QList<SickLeaveLine> sick = determineSickLeave(data());
    ASSERT_EQ(sick.size(), 2);
    EXPECT_EQ(sick[0].number, 1);
    EXPECT_DOUBLE_EQ(sick[0].days, 39);
    EXPECT_DOUBLE_EQ(sick[0].leave, 1.5);
    EXPECT_EQ(sick[1].number, 2);
    EXPECT_DOUBLE_EQ(sick[1].days, 0);
    EXPECT_EQ(sickLeaveReport(data(), sick).rows[0][2], "39.00");
    // determineSickLeave also stores the days in the pay sheet, in TotHoev1.
    auto sheet = payroll.fixture.openTable(QStringLiteral("BSTAAT"));
    ASSERT_TRUE(sheet->locate({QStringLiteral("Nommer")}, {1}));
    EXPECT_DOUBLE_EQ(sheet->field("TotHoev1").asFloat(), 39);
}

// The days worked count line 1 as it is paid, in the employee's own day:
// 351 hours of a day of 9 hours are 39 days, of his own day of 8 hours 43.88;
// two months' wages 43.33 days of 195 hours a month, 48.75 of a salary's own
// day of 8 hours; 30 days of a day's wage
// 30 days whatever hours his day or the payroll's has; one day of sick leave
// for every 26 days worked.
TEST_F(PeriodReportsTest, SickLeaveCountsTheDaysWorkedAsLineOneIsPaid)
{
    // Days of the 9-hour ordinary day ("Normal Hours Per Day " as never saved)
    // where line 1 is not paid by the day, whatever `DEELTAL` holds: Overtime
    // Calculation saves "1" for an hourly wage and the period's hours for a
    // period's wage.
    const struct {
        // Together with normalQuantity this decides how the posted quantities are read. "Hour"
        // with 40 means hours: 234 + 117 = 351. "Hour" with 1 means whole months, as "Period"
        // does: 1 + 1 = 2 months of 195 hours.
        const char *paidPer;
        double normalQuantity;
        double first, second; // the quantities of line 1 posted
        double days;
        const char *deeltal = "9";
        // Zero means that the employee has no day of his own and the 9-hour day applies. With 8,
        // the 351 hours become 43.875 days instead of 39.
        double ownDay = 0; // `Dagure`
    } cases[] = {{"Hour", 40, 234, 117, 39},
                 {"Hour", 1, 1, 1, 2 * 195.0 / 9},
                 {"Hour", 1, 1, 1, 2 * 195.0 / 8, "1", 8},
                 {"Hour", 40, 234, 117, 39, "1"},
                 {"Hour", 40, 234, 117, 351 / 8.0, "1", 8},
                 {"Period", 1, 1, 1, 2 * 195.0 / 9, "195"},
                 {"Day", 20, 20, 10, 30},
                 {"Day", 20, 20, 10, 30, "8"},
                 {"Day", 20, 20, 10, 30, "9", 4}};
    payroll.add({1, "Kontant"});
    for (const auto &c : cases) {
        // Saved before each run because the calculation could read it; the cases with "1", "8" and
        // "195" show that the days do not follow it.
        inFolder(payroll.fixture.payrollFolder, ResetFile)
            .writeString(ResetSection, DeeltalKey, QString::fromLatin1(c.deeltal));
        setEmployeeLineOne(payroll.fixture, 1, QString::fromLatin1(c.paidPer), c.normalQuantity,
                           c.ownDay);
        // The rows of the case before must go, or they would be added in: the second case would
        // start from 351 instead of 0.
        payroll.fixture.openTable(QStringLiteral("Bstaat1"))->emptyTable();
        addPosted({1, 3, "Betaal", c.first, 0, 0, 0});
        addPosted({1, 4, "Betaal", c.second, 0, 0, 0});
        const QList<SickLeaveLine> sick = determineSickLeave(data());
        ASSERT_EQ(sick.size(), 1);
        EXPECT_DOUBLE_EQ(sick[0].days, c.days) << c.normalQuantity;
        // Compared with the unrounded fraction, so the leave is not rounded to whole or half days.
        EXPECT_DOUBLE_EQ(sick[0].leave, c.days / 26) << c.normalQuantity;
    }
}

TEST_F(PeriodReportsTest, AFailedSickLeaveRunWritesNoDays)
{
    payroll.add({1, "Kontant"});
    payroll.add({2, "Kontant"});
    // Both employees have days to store, 26 and 13, so the run has to update two rows of the pay
    // sheet.
    addPosted({1, 4, "Betaal", 26, 0, 0, 0});
    addPosted({2, 4, "Betaal", 13, 0, 0, 0});
    Query trigger(data().session().databases);
    trigger.setDatabaseFolder(data().paySheet.databaseFolder());
    // The trigger refuses the update of employee 2 alone. In SQLite, RAISE(ABORT) undoes only the
    // statement that failed, so an earlier update of employee 1 would remain unless the run itself
    // rolls it back.
    trigger.setSql(QStringLiteral("CREATE TRIGGER {db}.refuse BEFORE UPDATE ON BSTAAT "
                                  "WHEN NEW.Nommer = 2 BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    trigger.execute();
    EXPECT_ANY_THROW(determineSickLeave(data()));
    auto sheet = payroll.fixture.openTable(QStringLiteral("BSTAAT"));
    ASSERT_TRUE(sheet->locate({QStringLiteral("Nommer")}, {1}));
    // Still 0 and not 26: the days are stored for all employees or for none.
    EXPECT_DOUBLE_EQ(sheet->field("TotHoev1").asFloat(), 0);
}

} // namespace
} // namespace velder
