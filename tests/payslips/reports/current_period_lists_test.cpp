// The lists of "Verslae slegs vir huidige periode" and the reconciliation of
// every period.
#include "payslips/reports/current_period_lists.h"

#include "data/data_module.h"
#include "payslips/summary_payroll.h"
#include "platform/report/report_gui.h"
#include "setup/accounts/accounts.h"
#include "support/pdf_reader.h"
#include "support/period_rows.h"

#include <QDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Fixture for the lists of the current period. Two paid employees and one unpaid one have amounts
// on different deduction lines, so each list shows by its rows which selection it made. A list is
// built by currentPeriodList as a Report, and the tests read its rows, totals and headings
// directly or through the PDF written from it.
class CurrentPeriodListsTest : public testing::Test {
protected:
    CurrentPeriodListsTest()
    {
        // The two settings bound "Werkspan" from "A" to "z", wide enough for the employees as they
        // are added here.
        payroll.setCompany("BWspan", QStringLiteral("A"));
        payroll.setCompany("EWspan", QStringLiteral("z"));
        payroll.add({1, "Kontant", "1000.00", {{3, "50.00"}}});
        payroll.add({2, "Kontant", "500.00", {{2, "12.00"}}});
        // This unpaid employee has amounts on both lines under test, so he would appear in either
        // list if payment were not looked at.
        payroll.add({5, "Kontant", "300.00", {{2, "7.00"}, {3, "9.00"}}, "Nie"});
        data().company.open();
        data().paySheet.open();
        data().accounts.open();
        // Reads the open accounts table, so it comes after the table is opened. The spreadsheet
        // headings are made from the account names.
        loadAccountSetup(*payroll.fixture.session, data().accounts);
    }

    // value() gives an empty text for a row that is too short, so a missing column shows up as a
    // failed comparison and not as a crash.
    QStringList column(const Report &report, int column)
    {
        QStringList texts;
        for (const QStringList &row : report.rows)
            texts.append(row.value(column));
        return texts;
    }

    DataModule &data() { return *payroll.fixture.data; }
    SummaryPayroll payroll;
};

TEST(HeadingHalves, SplitTheNameAtTheTenthCharacter)
{
    // The cases are a cut inside a word, a name shorter than ten characters, one of exactly twenty
    // that fills both halves, and an empty one. The cut is by count alone: "Medical aid fund"
    // breaks after "Medical ai".
    const struct {
        const char *name, *first, *second;
    } cases[] = {{"Medical aid fund", "Medical ai", "d fund"},
                 {"Pensioen", "Pensioen", ""},
                 {"Twenty characters!!!", "Twenty cha", "racters!!!"},
                 {"", "", ""}};
    for (const auto &c : cases) {
        const auto [first, second] = headingHalves(QString::fromLatin1(c.name));
        EXPECT_EQ(first, QString::fromLatin1(c.first)) << c.name;
        EXPECT_EQ(second, QString::fromLatin1(c.second)) << c.name;
    }
}

TEST_F(CurrentPeriodListsTest, AccountListsTakeThePaidRowsWithAnAmountOnTheirLine)
{
    const Report account13 = currentPeriodList(data(), CurrentPeriodList::Account13, {});
    EXPECT_EQ(column(account13, 0), QStringList{QStringLiteral("1")});
    EXPECT_EQ(account13.rows[0][3], QStringLiteral("50.00"));
    const Report account12 = currentPeriodList(data(), CurrentPeriodList::Account12, {});
    EXPECT_EQ(column(account12, 0), QStringList{QStringLiteral("2")});
    // The totals cover the listed rows only: 12.00 and 500.00 are the figures of employee 2 alone,
    // with nothing from employees 1 and 5.
    EXPECT_EQ(
        *account12.totals,
        (QStringList{
            QStringLiteral("Totals:"), {}, {}, QStringLiteral("12.00"), QStringLiteral("500.00")}));
    EXPECT_EQ(account12.definition.textBelow,
              QStringList{QStringLiteral("Number of Employees: 1")});
    // The selection is gone again.
    EXPECT_EQ(data().paySheet.recordCount(), 3);
}

TEST_F(CurrentPeriodListsTest, TheReportSelectionTakesThePaidRowsInTheRanges)
{
    // "zz" sorts after the upper bound "z", so employee 2 drops out on his team although he is
    // paid.
    payroll.setRowText(2, "Werkspan", QStringLiteral("zz"));
    const Report balances = currentPeriodList(data(), CurrentPeriodList::Quantities1to5, {});
    EXPECT_EQ(column(balances, 0), QStringList{QStringLiteral("1")});
    EXPECT_EQ(data().paySheet.recordCount(), 3);
}

// A quantity of many decimals (a salaried week's hours) reads as a clerk
// writes it, in its row and in the totals.
TEST_F(CurrentPeriodListsTest, QuantitiesShowTwoDecimals)
{
    payroll.setRowText(1, "Hoev1", QStringLiteral("183.333333333333"));
    const Report quantities = currentPeriodList(data(), CurrentPeriodList::Quantities1to5, {});
    ASSERT_EQ(quantities.rows.size(), 2);
    EXPECT_EQ(quantities.rows[0].mid(2), (QStringList{"183.33", "0.00", "0.00", "0.00", "0.00"}));
    // Employee 2 adds a quantity of 1, so 183.333333333333 becomes 184.333333333333 and shows as
    // 184.33.
    EXPECT_EQ(quantities.totals->value(2), "184.33");
}

TEST_F(CurrentPeriodListsTest, EarningsSpreadsheetIsLandscapeWithTheTotalsOfEveryColumn)
{
    const Report report =
        currentPeriodList(data(), CurrentPeriodList::SumEarnings, QStringLiteral("Plaas"));
    // Two lines, because the account names are too wide for their columns: "Normal time" is split
    // into "Normal tim" and "e".
    ASSERT_EQ(report.definition.headingLines.size(), 2);
    EXPECT_EQ(report.definition.headingLines[0][2], QStringLiteral("Normal tim"));
    EXPECT_EQ(report.definition.headingLines[1][2], QStringLiteral("e"));
    EXPECT_EQ(column(report, 0), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // Account 1 adds up to 1000.00 and 500.00, without the 300.00 of the unpaid employee. Accounts
    // 2 to 10 follow with zero, and the last two columns repeat the 1500.00 because no other
    // earning adds to it.
    QStringList totals{QStringLiteral("Totals : "), {}, QStringLiteral("1500.00")};
    for (int account = 2; account <= 10; ++account)
        totals.append(QStringLiteral("0.00"));
    totals.append({QStringLiteral("1500.00"), QStringLiteral("1500.00")});
    EXPECT_EQ(*report.totals, totals);

    const QString pdf = QDir::temp().filePath(QStringLiteral("earnings.pdf"));
    writeReportPdf(report, pdf);
    const QSizeF page = pdfPageSizeMm(pdf);
    // A page wider than it is high is landscape; the size is read back from the PDF, so the check
    // covers the printing and not just the definition.
    EXPECT_GT(page.width(), page.height());
    const QString text = pdfText(pdf);
    for (const char *expected : {"SUMMARY - EARNINGS", "Totals :", "1500.00", "Normal tim"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
}

TEST_F(CurrentPeriodListsTest, DeductionsSpreadsheetSumsTheDeductionsAndNetPay)
{
    const Report report = currentPeriodList(data(), CurrentPeriodList::SumDeductions, {});
    // The first three columns come before the deductions, so index 3 is PAYE and index 6 the
    // medical aid, whose leftover "d" is looked for at the same index of the second line.
    EXPECT_EQ(report.definition.headingLines[0].mid(3, 4),
              (QStringList{QStringLiteral("PAYE"), QStringLiteral("UIF"), QStringLiteral("Loan"),
                           QStringLiteral("Medical ai")}));
    EXPECT_EQ(report.definition.headingLines[1][6], QStringLiteral("d"));
    EXPECT_EQ(report.totals->mid(2, 4),
              (QStringList{QStringLiteral("1500.00"), QStringLiteral("0.00"),
                           QStringLiteral("12.00"), QStringLiteral("50.00")}));
    // The net pay is what remains of the earnings: 1500.00 less 12.00 and 50.00 is 1438.00.
    EXPECT_EQ(report.totals->last(), QStringLiteral("1438.00"));
}

TEST_F(CurrentPeriodListsTest, ReconciliationListsPostedAndOpenPeriodsWithTheTotals)
{
    data().periods.open();
    appendPeriod(data().periods, 1, QDate(2027, 3, 1), QDate(2027, 3, 31), QStringLiteral("JA"));
    // No posted mark is given here, and the report must then print "NEE" and still count the
    // period in the totals.
    appendPeriod(data().periods, 2, QDate(2027, 4, 1), QDate(2027, 4, 30));
    // Finds a period by its number and fills in its figures. The record has to be located before
    // it is edited, or the figures would land on another period; a failed assertion leaves only
    // the lambda.
    const auto setFigures = [&](int period, int employees, const char *uif, const char *paye) {
        ASSERT_TRUE(data().periods.locate({QStringLiteral("Periodenr")}, {period}));
        data().periods.edit();
        data().periods.field("NrWkn").setInteger(employees);
        data().periods.field("PayableUIF").setMoney(rands(uif));
        data().periods.field("PAYE").setMoney(rands(paye));
        data().periods.post();
    };
    setFigures(1, 3, "40.00", "100.00");
    setFigures(2, 2, "20.00", "50.50");
    const Report report = statutoryReconciliation(data());
    ASSERT_EQ(report.rows.size(), 2);
    EXPECT_EQ(column(report, 3), (QStringList{QStringLiteral("JA"), QStringLiteral("NEE")}));
    // The last column adds the payable UIF and the PAYE of the period: 40.00 and 100.00.
    EXPECT_EQ(report.rows[0][12], QStringLiteral("140.00"));
    // Both periods count, posted or not: 3 and 2 employees give 5, 40.00 and 20.00 give 60.00,
    // 100.00 and 50.50 give 150.50, and the last column comes to 210.50.
    EXPECT_EQ(*report.totals, (QStringList{QStringLiteral("TOTALS"),
                                           {},
                                           {},
                                           {},
                                           QStringLiteral("5"),
                                           QStringLiteral("0"),
                                           QStringLiteral("0"),
                                           QStringLiteral("60.00"),
                                           QStringLiteral("0.00"),
                                           QStringLiteral("150.50"),
                                           QStringLiteral("0.00"),
                                           QStringLiteral("0.00"),
                                           QStringLiteral("210.50")}));
}

} // namespace
} // namespace velder
