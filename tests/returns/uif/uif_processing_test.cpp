// The UIF processing of the payment history: one table of small histories
// for the figures and the registration, the service-period dates, the
// employees it leaves alone and the company totals, who is employed during
// the periods, and the ceiling of each weekly or fortnightly pay.
#include "platform/error.h"
#include "returns/uif/uif_processing.h"
#include "support/money_text.h"
#include "support/payroll_fixture.h"
#include "support/period_rows.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// Builds small payment histories in a fixture payroll, runs the UIF processing over them and
// checks what it writes to the employee and company records. UifPayroll sets up the accounts,
// ceiling, periods and clock; tests then add history rows, service periods and employee fields
// before process(), and read the records from tables opened again afterwards. Earnings are credits
// and the UIF deduction is a debit on account 12. The cases cover amounts, rounding and capping,
// registration and reason, engagement and dismissal dates, exclusion, and the refusal of a period
// whose length does not fit the pay frequency.
struct HistoryRow {
    int period;
    int account;
    // Amounts are text for rands(). Some have four decimals, such as "0.0050", to reach the
    // rounding of parts of a cent.
    const char *debit;
    const char *credit;
};

// The session's clock is fixed to this day, so that a dismissal 20 or 40 days ahead lies equally
// far ahead whenever the tests run.
const QDate AsOf(2027, 3, 15);

// A payroll whose account 5 does not count for UIF and whose ceiling is
// 17712.00, processing period 1 up to the 31st of March 2027 on the 15th.
struct UifPayroll {
    UifPayroll()
    {
        auto accounts = fixture.openTable(QStringLiteral("REKENING"));
        // locate() puts the cursor on account 5, and edit() and post() then act on that row, so
        // the order matters.
        accounts->locate({QStringLiteral("No")}, {5});
        accounts->edit();
        accounts->field("WVF").setFloat(0);
        accounts->post();
        setCeiling("17712.00");
        setPeriods(1, 1);
        // Replaces the session's clock, and must do so before process(), whose dismissal dates are
        // judged against today.
        fixture.session->clock = [] { return QDateTime(AsOf, QTime(8, 0)); };
    }

    // Stores the ceiling on account 12, the account that also carries the deduction. The amount is
    // for a month, also in a weekly payroll: 13000.00 then works as 3000.00 a week.
    void setCeiling(const char *ceiling)
    {
        auto accounts = fixture.openTable(QStringLiteral("REKENING"));
        accounts->locate({QStringLiteral("No")}, {12});
        accounts->edit();
        accounts->field("Plafon").setMoney(rands(ceiling));
        accounts->post();
    }

    // Sets the range of period numbers to process. The end date stays 31 March 2027 whatever the
    // numbers are, and the choice of service period depends on that date. A first number above the
    // last gives a range without periods.
    void setPeriods(int first, int last)
    {
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->edit();
        company->field("BPeriode").setInteger(first);
        company->field("EPeriode").setInteger(last);
        company->field("EPerDatum").setDate(QDate(2027, 3, 31));
        company->post();
    }

    // Appends one posted row per call, so repeated calls for the same period and account add up in
    // the processing and do not replace each other.
    void addHistory(int employee, const HistoryRow &row)
    {
        auto history = fixture.openTable(QStringLiteral("Trsaksie"));
        history->append();
        history->field("Klok").setInteger(employee);
        history->field("Periode").setInteger(row.period);
        history->field("Rekening").setInteger(row.account);
        history->field("Debiet").setMoney(rands(row.debit));
        history->field("Krediet").setMoney(rands(row.credit));
        history->post();
    }

    // An invalid dismissal date leaves "Ontslagdatum" unset, which is how an open service period
    // is stored.
    void addServicePeriod(int employee, const QDate &engaged, const QDate &dismissed)
    {
        auto periods = fixture.openTable(QStringLiteral("Ontslag"));
        periods->append();
        periods->field("Nommer").setInteger(employee);
        periods->field("Indiensdatum").setDate(engaged);
        if (dismissed.isValid())
            periods->field("Ontslagdatum").setDate(dismissed);
        periods->post();
    }

    // Sets text, date or Boolean fields of an employee.
    void setEmployee(int number, const QString &field, const QVariant &value)
    {
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        // ASSERT_TRUE leaves only this helper, not the calling test: a missing employee marks the
        // test as failed, but its next lines still run.
        ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {number}));
        master->edit();
        // The QVariant's own type picks the setter, so a caller must pass a real QDate or bool;
        // anything else is stored as text.
        if (value.typeId() == QMetaType::QDate)
            master->field(field).setDate(value.toDate());
        else if (value.typeId() == QMetaType::Bool)
            master->field(field).setBool(value.toBool());
        else
            master->field(field).setString(value.toString());
        master->post();
    }

    // Returns a newly opened table standing on the employee's row. Call it after process() to read
    // what was written. The caller owns the table, and its fields stay tied to the cursor's row.
    std::unique_ptr<Table> employee(int number)
    {
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        EXPECT_TRUE(master->locate({QStringLiteral("Nommer")}, {number}));
        return master;
    }

    // With moreThanOneMonth the amount subject to UIF is taken as 100 times the deduction, and
    // neither the ceiling nor the check of period lengths applies.
    UifProcessingResult process(bool moreThanOneMonth = false)
    {
        return processUifHistory(*fixture.session, *fixture.data, moreThanOneMonth);
    }

    PayrollFixture fixture;
};

TEST(UifProcessing, FiguresAndRegistrationFollowTheHistory)
{
    // Each row is a complete history for employee 1. The contributions are twice the deduction
    // after rounding: 30.00 debited less 10.00 credited on account 12 is 20.00, which gives 40.00.
    const struct {
        const char *name;
        // Only accounts and periods that count may change the result: 3000.00 less a debit of
        // 250.00 is 2750.00, while accounts 11 and 21 and period 2 add nothing. Rounding comes
        // before adding: two rows of 0.0050 become 0.01 each and give 0.02, where rounding their
        // sum would give 0.01. A deduction of 0.0040 rounds to nothing and makes no contributor.
        QList<HistoryRow> rows;
        const char *reason; // UIFRedekode before
        bool moreThanOneMonth;
        // The last case runs from 2 to 1, an empty range, so its rows in periods 1 and 2 are both
        // left out and the employee counts as paid nothing.
        int first, last;
        // Expected in "BBB", "BUIF", "UIF2", "WVF" and "UIFRedekode". Without a deduction nothing
        // is subject to UIF, however much was earned. With more than one month the subject amount
        // can pass the gross: 100 x 177.12 = 17712.00 against 5000.00 earned. A deduction turns
        // reason 06 into "00 = Bydraer"; without one, a reason already present is kept, and an
        // empty one becomes 06 when nothing was paid.
        const char *gross, *subject, *contributions, *registration, *reasonAfter;
    } cases[] = {
        {"account 5 counts for gross only",
         {{1, 1, "0", "1000.00"}, {1, 5, "0", "500.00"}, {1, 12, "10.00", "0"}},
         "",
         false,
         1,
         1,
         "1500.00",
         "1000.00",
         "20.00",
         "Geregistreer",
         "00 = Bydraer"},
        {"ceiling",
         {{1, 1, "0", "20000.00"}, {1, 12, "177.12", "0"}},
         "",
         false,
         1,
         1,
         "20000.00",
         "17712.00",
         "354.24",
         "Geregistreer",
         "00 = Bydraer"},
        {"more than one month: 100 x the deduction",
         {{1, 1, "0", "5000.00"}, {1, 12, "177.12", "0"}},
         "",
         true,
         1,
         1,
         "5000.00",
         "17712.00",
         "354.24",
         "Geregistreer",
         "00 = Bydraer"},
        {"a credit on account 12 lowers the deduction",
         {{1, 1, "0", "2000.00"}, {1, 12, "30.00", "0"}, {1, 12, "0", "10.00"}},
         "",
         false,
         1,
         1,
         "2000.00",
         "2000.00",
         "40.00",
         "Geregistreer",
         "00 = Bydraer"},
        {"a debit on an earning lowers it; other accounts, periods and people count not",
         {{1, 1, "0", "3000.00"},
          {1, 1, "250.00", "0"},
          {1, 11, "400.00", "0"},
          {1, 21, "30.00", "0"},
          {2, 1, "0", "9000.00"},
          {1, 12, "27.50", "0"}},
         "",
         false,
         1,
         1,
         "2750.00",
         "2750.00",
         "55.00",
         "Geregistreer",
         "00 = Bydraer"},
        {"each row's sum is rounded to cents",
         {{1, 1, "0", "0.0050"}, {1, 1, "0", "0.0050"}, {1, 12, "0.0040", "0"}},
         "06 = Geen inkomste betaal vir die tydperk",
         false,
         1,
         1,
         "0.02",
         "0.00",
         "0.00",
         "Geregistreer",
         "06 = Geen inkomste betaal vir die tydperk"},
        {"paid without a deduction: declared with nothing subject to UIF",
         {{1, 1, "0", "3000.00"}},
         "00 = Bydraer",
         false,
         1,
         1,
         "3000.00",
         "0.00",
         "0.00",
         "Geregistreer",
         "00 = Bydraer"},
        {"a reason and earnings",
         {{1, 1, "0", "500.00"}},
         "01 = Tydelike werknemer (minder as 24 uur per maand)",
         false,
         1,
         1,
         "500.00",
         "0.00",
         "0.00",
         "Geregistreer",
         "01 = Tydelike werknemer (minder as 24 uur per maand)"},
        {"a deduction of a cent makes a contributor",
         {{1, 1, "0", "1.00"}, {1, 12, "0.01", "0"}},
         "06 = Geen inkomste betaal vir die tydperk",
         false,
         1,
         1,
         "1.00",
         "1.00",
         "0.02",
         "Geregistreer",
         "00 = Bydraer"},
        {"employed but paid nothing: no income for the period",
         {{1, 1, "0", "1000.00"}, {2, 1, "0", "1000.00"}, {1, 12, "10.00", "0"}},
         "",
         false,
         2,
         1,
         "0.00",
         "0.00",
         "0.00",
         "Geregistreer",
         "06 = Geen inkomste betaal vir die tydperk"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new payroll for each case, since history rows left from an earlier one would be added
        // to its sums.
        UifPayroll payroll;
        payroll.setPeriods(c.first, c.last);
        // The reason must be set before the processing, because the result depends on whether one
        // was already there.
        payroll.setEmployee(1, QStringLiteral("UIFRedekode"), QString::fromLatin1(c.reason));
        for (const HistoryRow &row : c.rows)
            payroll.addHistory(1, row);
        payroll.process(c.moreThanOneMonth);
        auto employee = payroll.employee(1);
        EXPECT_EQ(employee->field("BBB").asMoney(), rands(c.gross));
        EXPECT_EQ(employee->field("BUIF").asMoney(), rands(c.subject));
        EXPECT_EQ(employee->field("UIF2").asMoney(), rands(c.contributions));
        EXPECT_EQ(employee->field("WVF").asString(), c.registration);
        EXPECT_EQ(employee->field("UIFRedekode").asString(), c.reasonAfter);
    }
}

// The company's period ends on 2027-03-31; today is 2027-03-15.
TEST(UifProcessing, DatesComeFromTheServicePeriodThatCovers)
{
    // A default QDate is invalid and equals any other invalid one, so it serves both as "no date
    // given" in the input and as "field empty" in the result.
    const QDate none;
    const struct {
        const char *name;
        // Service periods as engaged and dismissed, in the order they are added. In the first case
        // the period ending in 2020 is passed over, the one ending on 31 March 2027 is taken
        // because the end day itself counts, and the later open one is not reached.
        QList<std::pair<QDate, QDate>> periods;
        // The dismissal on the employee record before the run. It does not survive by itself: with
        // an open last period, or with no service period, 31 January 2020 is cleared.
        QDate recordedDismissal;
        // A dismissal is written only if it is near enough to today. Counted from 15 March, 20
        // days ahead is 4 April and is written, while 40 days ahead is 24 April and leaves the
        // field empty, although the engagement date of the same service period is still used.
        QDate engaged, dismissed; // written
    } cases[] = {
        {"the first ending on or after the period end",
         {{QDate(2019, 1, 1), QDate(2020, 1, 31)},
          {QDate(2021, 1, 1), QDate(2027, 3, 31)},
          {QDate(2027, 6, 1), none}},
         none,
         QDate(2021, 1, 1),
         QDate(2027, 3, 31)},
        {"all ended before it: the last",
         {{QDate(2019, 1, 1), QDate(2020, 1, 31)}, {QDate(2021, 1, 1), QDate(2023, 5, 31)}},
         none,
         QDate(2021, 1, 1),
         QDate(2023, 5, 31)},
        {"an open last period",
         {{QDate(2019, 1, 1), QDate(2020, 1, 31)}, {QDate(2024, 3, 1), none}},
         QDate(2020, 1, 31),
         QDate(2024, 3, 1),
         none},
        {"no service period", {}, QDate(2020, 1, 31), none, none},
        {"dates on or before 14 December 1900 are none",
         {{QDate(1900, 12, 14), QDate(1899, 12, 30)}},
         none,
         none,
         none},
        {"a dismissal 20 days ahead is declared",
         {{QDate(2020, 1, 1), AsOf.addDays(20)}},
         AsOf.addDays(20),
         QDate(2020, 1, 1),
         AsOf.addDays(20)},
        {"a dismissal 40 days ahead is not",
         {{QDate(2020, 1, 1), AsOf.addDays(40)}},
         AsOf.addDays(40),
         QDate(2020, 1, 1),
         none},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        UifPayroll payroll;
        for (const auto &[engaged, dismissed] : c.periods)
            payroll.addServicePeriod(1, engaged, dismissed);
        // A date that no case expects, so an engagement date the processing failed to replace or
        // clear would show up in the comparison.
        payroll.setEmployee(1, QStringLiteral("Datum indiens"), QDate(2000, 1, 1));
        // An invalid date is not passed to setEmployee(), so the fixture's own value stays in the
        // record for those cases.
        if (c.recordedDismissal.isValid())
            payroll.setEmployee(1, QStringLiteral("Datum ontslag"), c.recordedDismissal);
        payroll.process();
        auto employee = payroll.employee(1);
        EXPECT_EQ(employee->field("Datum indiens").asDate(), c.engaged);
        EXPECT_EQ(employee->field("Datum ontslag").asDate(), c.dismissed);
    }
}

// Employees 1 and 2 are active, 5 is not; 2 is excluded.
TEST(UifProcessing, ExcludedEmployeesStayAsTheyAreAndTotalsSumTheOthers)
{
    UifPayroll payroll;
    // The same wrong status goes to all three, so the result shows who was rewritten: employee 1
    // becomes active, while the excluded 2 and the inactive 5 keep the text.
    for (const int number : {1, 2, 5})
        payroll.setEmployee(number, QStringLiteral("Diensstatus"),
                            QStringLiteral("04 = Dismissed"));
    // This flag is what excludes an employee; the history of 8000.00 added below must then appear
    // in no total.
    payroll.setEmployee(2, QStringLiteral("Bklere5"), true);
    payroll.setEmployee(2, QStringLiteral("WVF"), QStringLiteral("Geregistreer"));
    // Half a cent tests the order of rounding and doubling. The deduction rounds to 0.01 and then
    // doubles to 0.02; 2 % of the 0.01 subject to UIF would have rounded to nothing.
    payroll.addHistory(1, {1, 1, "0", "0.0050"});
    payroll.addHistory(1, {1, 12, "0.0050", "0"});
    payroll.addHistory(2, {1, 1, "0", "8000.00"});
    payroll.addHistory(2, {1, 12, "80.00", "0"});
    payroll.addHistory(5, {1, 1, "0", "20000.00"});
    payroll.addHistory(5, {1, 12, "177.12", "0"});

    const UifProcessingResult result = payroll.process();
    EXPECT_EQ(result.ceiling, rands("17712.00"));
    // The totals are employees 1 and 5 only: 0.01 + 20000.00 gross, 0.01 + 17712.00 subject and
    // 0.02 + 354.24 contributions. They add the rounded and capped amounts of each employee.
    EXPECT_EQ(result.totals.gross, rands("20000.01"));
    EXPECT_EQ(result.totals.subject, rands("17712.01"));
    EXPECT_EQ(result.totals.contributions, rands("354.26"));
    auto company = payroll.fixture.openTable(QStringLiteral("FIRMA"));
    // The returned totals and those stored on the company record must agree, since either may be
    // read after a run.
    EXPECT_EQ(company->field("TBBB").asMoney(), result.totals.gross);
    EXPECT_EQ(company->field("TBUIF").asMoney(), result.totals.subject);
    EXPECT_EQ(company->field("TUIF2").asMoney(), result.totals.contributions);

    EXPECT_EQ(payroll.employee(1)->field("Diensstatus").asString(), "01 = Aktief");
    EXPECT_EQ(payroll.employee(1)->field("UIF2").asMoney(), rands("0.02"));
    auto excluded = payroll.employee(2);
    EXPECT_EQ(excluded->field("Diensstatus").asString(), "04 = Dismissed");
    // Null, not zero: an excluded employee's amounts are not written at all.
    EXPECT_TRUE(excluded->field("BBB").isNull());
    auto inactive = payroll.employee(5);
    EXPECT_EQ(inactive->field("Diensstatus").asString(), "04 = Dismissed");
    // Being inactive does not leave an employee out: the figures are written, and only the status
    // text stays.
    EXPECT_EQ(inactive->field("BUIF").asMoney(), rands("17712.00"));
    // The transactions table belongs to the shared payroll data, so a filter left on it would hide
    // rows from whatever uses the table next.
    EXPECT_FALSE(payroll.fixture.data->transactions.filtered());
}

// Period 1 runs through March 2027.  Employee 1 is active, 5 is not; neither
// was paid in it.
TEST(UifProcessing, EveryoneEmployedDuringThePeriodsIsDeclared)
{
    const QDate none;
    // Registration depends on overlap with 1 to 31 March. Leaving on 5 March still counts, leaving
    // on 28 February does not, and an engagement on 1 April comes too late even for an active
    // employee. An inactive employee without a service period has no dates to place in the period
    // and is not registered.
    const struct {
        const char *name;
        int employee;
        QDate engaged, dismissed;
        const char *registration;
    } cases[] = {
        {"active", 1, QDate(2020, 1, 1), none, "Geregistreer"},
        {"active, engaged after the period", 1, QDate(2027, 4, 1), none, "Ongeregistreer"},
        {"left in the period", 5, QDate(2020, 1, 1), QDate(2027, 3, 5), "Geregistreer"},
        {"left before the period", 5, QDate(2020, 1, 1), QDate(2027, 2, 28), "Ongeregistreer"},
        {"left, no service period", 5, none, none, "Ongeregistreer"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        UifPayroll payroll;
        // Gives period 1 its first and last day; the company record holds only the period numbers
        // and one end date, and cannot tell when the period began.
        appendPeriod(*payroll.fixture.openTable(QStringLiteral("PERIODES")), 1, QDate(2027, 3, 1),
                     QDate(2027, 3, 31));
        // An invalid engagement date means that the case has no service period at all, not one
        // with an empty start.
        if (c.engaged.isValid())
            payroll.addServicePeriod(c.employee, c.engaged, c.dismissed);
        // The reason is emptied first, so that finding 06 afterwards proves the processing wrote
        // it. It is expected for the unregistered cases as well.
        payroll.setEmployee(c.employee, QStringLiteral("UIFRedekode"), QString());
        payroll.process();
        auto employee = payroll.employee(c.employee);
        EXPECT_EQ(employee->field("WVF").asString(), c.registration);
        EXPECT_EQ(employee->field("UIFRedekode").asString(),
                  "06 = Geen inkomste betaal vir die tydperk");
    }
}

// A ceiling of 13000.00 a month is 3000.00 a week and 6000.00 a fortnight,
// whose 1 % is whole cents; the pay run deducts 1 % of each pay up to it.
TEST(UifProcessing, EachWeeklyOrFortnightlyPayIsCappedAtItsOwnCeiling)
{
    // The cap is applied to each period's total. Weekly: 4000.00 and 3500.00 + 500.00 each become
    // 3000.00, and with 2000.00 twice that makes 10000.00 of 12000.00 earned. Capping row by row
    // would give 3500.00 for period 2, and one monthly ceiling of 13000.00 would cap nothing.
    // Fortnightly: 8000.00 becomes 6000.00, plus 4000.00.
    const struct {
        const char *frequency;
        QList<HistoryRow> rows;
        const char *gross, *subject, *contributions;
    } cases[] = {
        {"Weekliks",
         {{1, 1, "0", "4000.00"},
          {1, 12, "30.00", "0"},
          {2, 1, "0", "3500.00"},
          {2, 1, "0", "500.00"},
          {2, 12, "30.00", "0"},
          {3, 1, "0", "2000.00"},
          {3, 12, "20.00", "0"},
          {4, 1, "0", "2000.00"},
          {4, 12, "20.00", "0"}},
         "12000.00",
         "10000.00",
         "200.00"},
        {"Twee Weekliks",
         {{1, 1, "0", "8000.00"},
          {1, 12, "60.00", "0"},
          {2, 1, "0", "4000.00"},
          {2, 12, "40.00", "0"}},
         "12000.00",
         "10000.00",
         "200.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.frequency);
        UifPayroll payroll;
        // The monthly amount is chosen to divide evenly: 13000.00 x 12 / 52 = 3000.00 and 13000.00
        // x 12 / 26 = 6000.00.
        payroll.setCeiling("13000.00");
        // The pay frequency is posted before setPeriods() opens and edits the same company record
        // through a table of its own.
        auto company = payroll.fixture.openTable(QStringLiteral("FIRMA"));
        company->edit();
        company->field("BetaalPeriode").setString(QString::fromLatin1(c.frequency));
        company->post();
        // Four periods for both frequencies; the fortnightly case has rows in the first two only,
        // and the empty ones add nothing.
        payroll.setPeriods(1, 4);
        for (const HistoryRow &row : c.rows)
            payroll.addHistory(1, row);
        payroll.process();
        auto employee = payroll.employee(1);
        EXPECT_EQ(employee->field("BBB").asMoney(), rands(c.gross));
        EXPECT_EQ(employee->field("BUIF").asMoney(), rands(c.subject));
        EXPECT_EQ(employee->field("UIF2").asMoney(), rands(c.contributions));
        // Ties the two results together: the contributions must be 2 % of the capped amount. The
        // integer division loses nothing here, as 2 % of 10000.00 is exactly 200.00.
        EXPECT_EQ(employee->field("BUIF").asMoney().units() * 2 / 100,
                  employee->field("UIF2").asMoney().units());
    }
}

// A month posted before the payroll turned weekly would be capped at a week's
// ceiling: the processing refuses, naming it, and writes no figure.  More
// than one month takes 100 x the deduction, no ceiling, and goes on.
TEST(UifProcessing, APeriodOfAnotherFrequencyIsRefused)
{
    // The same 31-day period is refused as weekly and accepted as monthly. An empty refusal means
    // that the run must finish. Both accepted rows reach 17712.00, one as 100 x 177.12 and the
    // other by capping 20000.00.
    const struct {
        const char *frequency;
        bool moreThanOneMonth;
        QString refusal;
        const char *subject; // BUIF after; nothing: none written
    } cases[] = {
        {"Weekliks", false,
         QStringLiteral("Period 1, 2027/03/01 to 2027/03/31, holds 31 days, but a period of the "
                        "pay frequency \"Weekliks\" holds 7 days: its remuneration subject to "
                        "UIF would be capped at the ceiling of such a period. Choose periods of "
                        "the pay frequency, or the pay frequency their dates are, and run it "
                        "again. No UIF figures were written."),
         nullptr},
        {"Weekliks", true, {}, "17712.00"},
        {"Maandeliks", false, {}, "17712.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.frequency) + (c.moreThanOneMonth ? " months" : ""));
        UifPayroll payroll;
        // The period's dates are needed here, because the refusal compares the 31 days they span
        // with the days of the pay frequency.
        appendPeriod(*payroll.fixture.openTable(QStringLiteral("PERIODES")), 1, QDate(2027, 3, 1),
                     QDate(2027, 3, 31));
        auto company = payroll.fixture.openTable(QStringLiteral("FIRMA"));
        company->edit();
        company->field("BetaalPeriode").setString(QString::fromLatin1(c.frequency));
        company->post();
        payroll.addHistory(1, {1, 1, "0", "20000.00"});
        payroll.addHistory(1, {1, 12, "177.12", "0"});
        QString refusal;
        // The message is kept and compared after the block, so one check covers both outcomes: an
        // unexpected refusal fails it, and so does a missing one.
        try {
            payroll.process(c.moreThanOneMonth);
        } catch (const Error &error) {
            refusal = error.message();
        }
        EXPECT_EQ(refusal, c.refusal);
        auto employee = payroll.employee(1);
        // A refusal must leave the field null. A zero would mean that the processing had begun to
        // write before it checked the period.
        if (c.subject)
            EXPECT_EQ(employee->field("BUIF").asMoney(), rands(c.subject));
        else
            EXPECT_TRUE(employee->field("BUIF").isNull());
        // The company total follows the same rule: null after a refusal and filled after a
        // finished run.
        EXPECT_EQ(payroll.fixture.openTable(QStringLiteral("FIRMA"))->field("TBUIF").isNull(),
                  !c.subject);
    }
}

} // namespace
} // namespace velder
