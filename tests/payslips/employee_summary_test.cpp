// The per-employee summary: one employee's history in the period range per
// account, and the steps through the employee range.
#include "payslips/employee_summary.h"

#include "data/data_module.h"
#include "summary_payroll.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

class EmployeeSummaryTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (int number : {7, 8})
            payroll.fixture.addEmployee({number, QStringLiteral("Werker %1").arg(number),
                                         QStringLiteral("Aktief"), QStringLiteral("Boord"),
                                         QStringLiteral("250.00")});
        {
            // every employee active, so the master's order is by number: 1, 2, 5, 7, 8
            auto master = payroll.fixture.openTable(QStringLiteral("AANSTEL"));
            ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {5}));
            master->edit();
            master->field("Aktief").setString(QStringLiteral("Aktief"));
            master->post();
        }
        auto history = payroll.fixture.openTable(QStringLiteral("Trsaksie"));
        const auto add = [&](int employee, int period, int account, Money debit, Money credit) {
            history->append();
            history->field("Klok").setInteger(employee);
            history->field("Periode").setInteger(period);
            history->field("Rekening").setInteger(account);
            history->field("Debiet").setMoney(debit);
            history->field("Krediet").setMoney(credit);
            history->post();
        };
        for (int period = 2; period <= 5; ++period) {
            add(7, period, 1, Money(), Money::fromRands(100 * period));
            add(7, period, 11, Money::fromRands(10 * period), Money());
        }
        add(8, 3, 1, Money(), rands("999.00"));
        setRanges(3, 4, 1, 9999);
        data().employees.open();
    }

    void setRanges(int fromPeriod, int toPeriod, int fromNumber, int toNumber)
    {
        payroll.setCompany("BPeriode", fromPeriod);
        payroll.setCompany("EPeriode", toPeriod);
        payroll.setCompany("BKlok", fromNumber);
        payroll.setCompany("EKlok", toNumber);
    }

    AccountTotals account(int number)
    {
        auto accounts = payroll.fixture.openTable(QStringLiteral("REKENING"));
        EXPECT_TRUE(accounts->locate({QStringLiteral("No")}, {number}));
        return {accounts->field("Debiet").asMoney(), accounts->field("Krediet").asMoney()};
    }

    int current() { return currentSummaryEmployee(data()).number; }
    DataModule &data() { return *payroll.fixture.data; }

    SummaryPayroll payroll;
};

TEST_F(EmployeeSummaryTest, SumsOneEmployeesPeriodsInTheRange)
{
    ASSERT_TRUE(data().employees.locate({QStringLiteral("Nommer")}, {7}));
    const AccountTotals totals = summariseEmployee(data());

    EXPECT_EQ(account(1).credit, rands("700.00"));
    EXPECT_EQ(account(11).debit, rands("70.00"));
    EXPECT_EQ(account(2).credit, Money());
    EXPECT_EQ(totals.debit, rands("70.00"));
    EXPECT_EQ(totals.credit, rands("700.00"));

    ASSERT_TRUE(data().employees.locate({QStringLiteral("Nommer")}, {8}));
    summariseEmployee(data());
    EXPECT_EQ(account(1).credit, rands("999.00"));
    EXPECT_EQ(account(11).debit, Money());
}

TEST_F(EmployeeSummaryTest, StartsAtTheRangeOrOnTheLastEmployee)
{
    const struct {
        int fromNumber;
        int shown;
    } cases[] = {{1, 1}, {3, 5}, {8, 8}, {100, 8}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fromNumber);
        setRanges(3, 4, c.fromNumber, 9999);
        moveToFirstSummaryEmployee(data());
        EXPECT_EQ(current(), c.shown);
    }
}

TEST_F(EmployeeSummaryTest, StepsEndOutsideTheNumberRange)
{
    setRanges(3, 4, 5, 7);
    moveToFirstSummaryEmployee(data());
    EXPECT_EQ(current(), 5);
    EXPECT_TRUE(stepToNextSummaryEmployee(data()));
    EXPECT_EQ(current(), 7);
    EXPECT_FALSE(stepToNextSummaryEmployee(data())); // 8 lies past EKlok
    ASSERT_TRUE(data().employees.locate({QStringLiteral("Nommer")}, {5}));
    EXPECT_FALSE(stepToPreviousSummaryEmployee(data())); // 2 lies before BKlok

    setRanges(3, 4, 1, 9999);
    ASSERT_TRUE(data().employees.locate({QStringLiteral("Nommer")}, {8}));
    EXPECT_TRUE(stepToNextSummaryEmployee(data())); // the last one again
    EXPECT_EQ(current(), 8);
}

TEST_F(EmployeeSummaryTest, PeriodTextNamesTheRangesDates)
{
    auto periods = payroll.fixture.openTable(QStringLiteral("PERIODES"));
    for (int period = 1; period <= 5; ++period) {
        periods->append();
        periods->field("Periodenr").setInteger(period);
        periods->field("Begindatum").setDate(QDate(2025, period, 1));
        periods->field("Einddatum").setDate(QDate(2025, period, 28));
        periods->post();
    }
    const QLocale locale;
    const QString from = locale.toString(QDate(2025, 3, 1), QLocale::ShortFormat);
    const QString to = locale.toString(QDate(2025, 4, 28), QLocale::ShortFormat);
    EXPECT_EQ(summaryPeriodText(data(), true), QStringLiteral("From %1 to %2").arg(from, to));
    EXPECT_EQ(summaryPeriodText(data(), false), QStringLiteral("Vanaf %1 tot %2").arg(from, to));

    setRanges(3, 9, 1, 9999);
    EXPECT_EQ(summaryPeriodText(data(), true), QStringLiteral("From %1 to   ").arg(from));
}

} // namespace
} // namespace velder
