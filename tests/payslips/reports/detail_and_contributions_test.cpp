// The detailed report's work tables and pages, and the contributions report's rows.
#include "payslips/reports/contributions_report.h"
#include "payslips/reports/detail_report.h"

#include "data/data_module.h"
#include "payslips/summary_payroll.h"
#include "platform/db/connection/query.h"
#include "platform/report/report_gui.h"
#include "support/pdf_reader.h"

#include <QDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Fixture for the detailed report, which is made in two steps: buildDetailTables fills "Repdet1"
// with the employees and "Repdet2" with their accounts, and detailReport then turns these into
// pages. The constructor sets the ranges of periods and accounts and writes a small history; each
// test sets the range of employees itself and builds the tables before it reads them.
class DetailReportTest : public testing::Test {
protected:
    DetailReportTest()
    {
        payroll.setCompany("BPeriode", 3);
        payroll.setCompany("EPeriode", 4);
        payroll.setCompany("BRek", 1);
        payroll.setCompany("ERek", 2);
        auto history = payroll.fixture.openTable(QStringLiteral("Trsaksie"));
        const auto add = [&](int employee, int period, int account, double quantity,
                             const char *credit) {
            history->append();
            history->field("Klok").setInteger(employee);
            history->field("Periode").setInteger(period);
            history->field("Rekening").setInteger(account);
            history->field("Hoev").setFloat(quantity);
            history->field("Krediet").setMoney(rands(credit));
            history->post();
        };
        // Employee 1 has two lines on account 1 within periods 3 and 4, which must be added
        // together.
        add(1, 3, 1, 8, "200.00");
        add(1, 4, 1, 4, "100.00");
        // Period 5 lies outside the range, and its striking figures make it easy to see if it
        // slips into a total or onto a page.
        add(1, 5, 1, 99, "999.00");
        add(1, 4, 2, 2, "75.50");
        // Employee 2 has nothing on account 2, which gives the report an account without lines.
        add(2, 3, 1, 1, "10.00");
    }

    // Opens a view of its own for each count, so the number comes from the stored table and not
    // from a cursor left open elsewhere.
    int rows(const char *table)
    {
        auto view = payroll.fixture.openTable(QString::fromLatin1(table));
        return view->recordCount();
    }

    DataModule &data() { return *payroll.fixture.data; }
    SummaryPayroll payroll;
};

TEST_F(DetailReportTest, WorkTablesHoldTheEmployeesAndAccountsInRange)
{
    const struct {
        int from, to, employees, accounts;
    } cases[] = {{1, 2, 2, 4}, {2, 1, 0, 0}, {1, 1, 1, 2}};
    // The cases run one after the other on the same tables, so the drop from 4 accounts to 0 also
    // shows that a rebuild clears the earlier rows. Each employee gets both accounts of the range,
    // with or without history: 2 employees give 4. A range that runs backwards gives none.
    for (const auto &c : cases) {
        payroll.setCompany("BKlok", c.from);
        payroll.setCompany("EKlok", c.to);
        buildDetailTables(data());
        EXPECT_EQ(rows("Repdet1"), c.employees) << c.from << ".." << c.to;
        EXPECT_EQ(rows("Repdet2"), c.accounts) << c.from << ".." << c.to;
    }
    // The build also leaves the chosen periods in the session, taken from "BPeriode" and
    // "EPeriode".
    EXPECT_EQ(data().session().detailPeriodFrom, 3);
    EXPECT_EQ(data().session().detailPeriodTo, 4);
}

TEST_F(DetailReportTest, AFailedRebuildKeepsTheLastWorkTables)
{
    payroll.setCompany("BKlok", 1);
    payroll.setCompany("EKlok", 1);
    buildDetailTables(data());
    Query trigger(data().session().databases);
    trigger.setDatabaseFolder(data().reportDetails.databaseFolder());
    // The trigger lets the accounts of employee 1 through and stops at the first one of employee
    // 2, so the rebuild breaks off when part of the work is already done.
    trigger.setSql(QStringLiteral("CREATE TRIGGER {db}.refuse BEFORE INSERT ON Repdet2 "
                                  "WHEN NEW.Nommer = 2 BEGIN SELECT RAISE(ABORT, 'full'); END"));
    trigger.execute();
    payroll.setCompany("EKlok", 2);
    EXPECT_ANY_THROW(buildDetailTables(data()));
    // Both tables must be back at the first build, one employee with two accounts. If only the
    // failing table were restored, the two would no longer belong together.
    EXPECT_EQ(rows("Repdet1"), 1);
    EXPECT_EQ(rows("Repdet2"), 2);
}

TEST_F(DetailReportTest, EachAccountClosesWithItsTotalsOnLandscapePages)
{
    payroll.setCompany("BKlok", 1);
    payroll.setCompany("EKlok", 2);
    buildDetailTables(data());
    const Report report = detailReport(data());
    QList<QStringList> totals;
    // The totals are keyed by row number, so walking the rows collects them in the order in which
    // they are printed.
    for (int row = 0; row < report.rows.size(); ++row)
        if (report.groupTotals.contains(row))
            totals.append(report.groupTotals.value(row));
    ASSERT_EQ(totals.size(), 4);
    // Quantities 8 and 4 give 12.00, and 200.00 and 100.00 give 300.00; the line of period 5 stays
    // out.
    EXPECT_EQ(totals[0], (QStringList{"", "Total :", "", "12.00", "0.00", "300.00"}));
    EXPECT_EQ(totals[1], (QStringList{"", "Total :", "", "2.00", "0.00", "75.50"}));
    EXPECT_EQ(totals[2], (QStringList{"", "Total :", "", "1.00", "0.00", "10.00"}));
    // The account without history still closes with a line of zeros.
    EXPECT_EQ(totals[3], (QStringList{"", "Total :", "", "0.00", "0.00", "0.00"}));

    const QString path = QDir(payroll.fixture.root.path()).filePath(QStringLiteral("detail.pdf"));
    writeReportPdf(report, path);
    const QSizeF page = pdfPageSizeMm(path);
    EXPECT_GT(page.width(), page.height());
    const QString text = pdfText(path);
    EXPECT_EQ(text.count(QStringLiteral("Total :")), 4);
    for (const char *expected :
         {"DETAILED REPORT OF EARNINGS AND DEDUCTIONS", "Account :", "300.00", "75.50"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_FALSE(text.contains(QStringLiteral("999.00")));
}

// Fixture for the contributions report, in which contributions picks and adds up the rows and
// contributionsReport lays them out. The employees are chosen so that only 1 and 3 belong in the
// result, and the others each fail on a single ground, such as the team, the payment, the number
// or the amounts.
class ContributionsTest : public testing::Test {
protected:
    ContributionsTest()
    {
        payroll.setCompany("BWspan", QStringLiteral("Boord"));
        payroll.setCompany("EWspan", QStringLiteral("Boord"));
        payroll.setCompany("BKlok", 1);
        // The range ends at 8, so employee 9 is left out although his amounts are in order.
        payroll.setCompany("EKlok", 8);
        // accounts 15 (deduction line 5) for the employer, 14 (line 4) for the employee
        payroll.add({1, "Kontant", "0", {{5, "100.00"}, {4, "123.50"}}});
        // Paid and with amounts, but in a team outside the range, which here starts and ends with
        // "Boord".
        payroll.add({2, "Kontant", "0", {{5, "50.00"}, {4, "50.00"}}, "Betaal", "Pakhuis"});
        // One of the two parts is enough: without an employer amount this row is still printed, as
        // "R 0" and "R 123".
        payroll.add({3, "Kontant", "0", {{5, "0.00"}, {4, "123.00"}}});
        // 0.004 is less than half a cent and counts as no amount, so this row is left out like one
        // of zeros.
        payroll.add({4, "Kontant", "0", {{5, "0.004"}, {4, "0.00"}}});
        payroll.add({5, "Kontant", "0", {{5, "20.00"}, {4, "20.00"}}, "Betaal nie"});
        payroll.add({6, "Kontant", "0", {}});
        payroll.add({9, "Kontant", "0", {{5, "30.00"}, {4, "30.00"}}});
    }

    DataModule &data() { return *payroll.fixture.data; }
    SummaryPayroll payroll;
};

TEST_F(ContributionsTest, PrintsThePaidRowsInRangeWithAmountsAndCountsThem)
{
    const ContributionPair pair{QStringLiteral("Provident fund"), 15, 14};
    const Contributions result = contributions(data(), pair);
    const Report report = contributionsReport(data(), pair, result);
    ASSERT_EQ(report.rows.size(), 2);
    // Amounts drop the zeros at their end, so 100.00 reads "R 100" and 123.50 reads "R 123.5".
    EXPECT_EQ(report.rows[0], (QStringList{"1  Adams J", "", "R 100", "R 123.5"}));
    EXPECT_EQ(report.rows[1].mid(2), (QStringList{"R 0", "R 123"}));
    EXPECT_EQ(*report.totals, (QStringList{" TOTAL ", "", "R 100", "R 246.5"}));
    // The amount payable joins both parts, 100 and 246.5, and the count is that of the printed
    // rows.
    EXPECT_EQ(report.definition.textBelow,
              (QStringList{" TOTAL AMOUNT PAYABLE   R 346.5", "NUMBER OF CONTRIBUTORS   2"}));
    EXPECT_EQ(report.definition.titleLines[1].right, "Provident fund");
}

TEST_F(ContributionsTest, OneAccountForBothPartsShowsTheSameAmountTwice)
{
    const Contributions result = contributions(data(), {QStringLiteral("Medical aid"), 14, 14});
    // Employees 1 and 3 again, now both through account 14 alone.
    ASSERT_EQ(result.lines.size(), 2);
    EXPECT_EQ(result.lines[0].employer, rands("123.50"));
    EXPECT_EQ(result.lines[0].employee, rands("123.50"));
    EXPECT_EQ(contributionAmountText(rands("123.00")), "R 123");
}

} // namespace
} // namespace velder
