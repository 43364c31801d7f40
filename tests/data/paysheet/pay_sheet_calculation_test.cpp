// Working out a pay-sheet row: line amounts, cash and net pay, leave and hours.
#include "data/paysheet/pay_sheet_calculation.h"
#include "support/money_text.h"

#include <gtest/gtest.h>

using namespace velder;

namespace {

// Checks the pay-sheet arithmetic on plain values, with no table or session involved. A test fills
// a PaySheetRow with quantities, tariffs and deductions and a PaySheetContext with account flags
// and settings, and calculatePaySheet turns the two into figures; cashRounding is checked
// separately. Account flags start out false, so tests about net pay must set paidInMoney first,
// which this helper does for all accounts. Figures that do not apply come back empty instead of as
// 0.
PaySheetContext everyAccountPaidInMoney()
{
    PaySheetContext context;
    context.paidInMoney.fill(true);
    return context;
}

} // namespace

TEST(PaySheetCalculation, LineAmountsRoundExactHalvesToTheEvenCent)
{
    PaySheetRow row;
    row.Hoev[0] = 1.5;
    row.Tarief[0] = rands("0.75");
    row.Hoev[1] = 1.5;
    row.Tarief[1] = rands("2.25");
    row.Hoev[2] = 8;
    row.Tarief[2] = rands("31.1111");
    const PaySheetFigures figures = calculatePaySheet(row, everyAccountPaidInMoney());
    // 1.5 x 0.75 = 1.125 goes down to 1.12 and 1.5 x 2.25 = 3.375 goes up to 3.38. Both are
    // needed: rounding halves up would give 1.13 for the first, and rounding them down 3.37 for
    // the second.
    EXPECT_EQ(figures.lineAmounts[0], rands("1.12"));
    EXPECT_EQ(figures.lineAmounts[1], rands("3.38"));
    EXPECT_EQ(figures.lineAmounts[2], rands("248.89"));
    EXPECT_EQ(figures.totalEarnings, rands("253.39"));
}

TEST(PaySheetCalculation, OnlyLinesPaidInMoneyReachTheNetPay)
{
    PaySheetRow row;
    row.Hoev[0] = 10;
    row.Tarief[0] = rands("100"); // wage, paid in money
    row.Hoev[6] = 1;
    row.Tarief[6] = rands("300"); // housing, in kind
    row.Bedrag[0] = rands("50");  // PAYE, a cash deduction
    row.Bedrag[4] = rands("70");  // paid externally
    PaySheetContext context;
    context.paidInMoney.fill(true);
    context.paidInMoney[6] = false;
    // Deductions follow the ten earning lines in the account flags, so index 14 is Bedrag[4]. Its
    // 70 therefore stays out of the deductions, while the 300 of line index 6 still counts in
    // total earnings but not in Kontver.
    context.paidInMoney[14] = false;
    PaySheetFigures figures = calculatePaySheet(row, context);
    EXPECT_EQ(figures.totalEarnings, rands("1300"));
    EXPECT_EQ(figures.Kontver, rands("1000"));
    EXPECT_EQ(figures.totalDeductions, rands("50"));
    EXPECT_EQ(figures.Netto, rands("950"));

    // before the pay sheet has loaded the account cache nothing is paid in money
    figures = calculatePaySheet(row, PaySheetContext());
    EXPECT_EQ(figures.totalEarnings, rands("1300"));
    EXPECT_EQ(figures.Kontver, Money());
    EXPECT_EQ(figures.totalDeductions, Money());
    EXPECT_EQ(figures.Netto, Money());
}

TEST(PaySheetCalculation, CashRoundingForEveryUnitAndDirection)
{
    // Amounts already on a multiple stay put in both directions, as 10.50 does with 50c. An empty
    // direction rounds up, while an unknown unit such as R2, or R5 and R10 downwards, has no
    // result at all.
    const struct {
        const char *net;
        const char *unit;
        const char *direction;
        const char *expected; // "" for no value
    } cases[] = {
        {"123.47", "01c", "Na Onder", "123.47"}, {"123.47", "01c", "Na Bo", "123.47"},
        {"123.47", "05c", "Na Bo", "123.50"},    {"123.47", "10c", "Na Bo", "123.50"},
        {"123.47", "50c", "Na Bo", "123.50"},    {"123.47", "R1", "Na Bo", "124.00"},
        {"123.47", "R5", "Na Bo", "125.00"},     {"123.47", "R10", "Na Bo", "130.00"},
        {"123.47", "05c", "Na Onder", "123.45"}, {"123.47", "10c", "Na Onder", "123.40"},
        {"123.47", "50c", "Na Onder", "123.00"}, {"123.47", "R1", "Na Onder", "123.00"},
        {"123.73", "50c", "Na Onder", "123.50"}, {"123.73", "50c", "Na Bo", "124.00"},
        {"123.42", "05c", "Na Bo", "123.45"},    {"123.42", "05c", "Na Onder", "123.40"},
        {"123.45", "05c", "Na Onder", "123.45"}, {"127.20", "R5", "Na Bo", "130.00"},
        {"125.00", "R5", "Na Bo", "125.00"},     {"120.00", "R5", "Na Bo", "120.00"},
        {"4.00", "R5", "Na Bo", "5.00"},         {"0.47", "R5", "Na Bo", "5.00"},
        {"10.50", "50c", "Na Bo", "10.50"},      {"10.50", "50c", "Na Onder", "10.50"},
        {"130.00", "R10", "Na Bo", "130.00"},    {"123.47", "R5", "Na Onder", ""},
        {"123.47", "R10", "Na Onder", ""},       {"123.47", "R2", "Na Bo", ""},
        {"123.47", "05c", "", "123.50"},         {"123.40", "R1", "Na Bo", "124.00"},
    };
    for (const auto &c : cases) {
        const auto rounded = cashRounding(rands(c.net), QString::fromLatin1(c.unit),
                                          QString::fromLatin1(c.direction));
        // A missing result becomes a null QString, which compares equal to the empty expected
        // text, so one comparison serves both outcomes.
        const QString shown = rounded ? rounded->toString(2) : QString();
        EXPECT_EQ(shown, QString::fromLatin1(c.expected))
            << c.net << " " << c.unit << " " << c.direction;
    }
}

TEST(PaySheetCalculation, AbsenceFinalTariffLeaveHoursAndCosting)
{
    PaySheetRow row;
    row.Hoev[0] = 20;
    row.Tarief[0] = rands("10");
    row.Hoev[1] = 3;
    row.Tarief[1] = rands("20");
    row.BV = 1;
    row.SV = 1;
    row.TotHoev1 = 52;
    PaySheetContext context;
    context.lineOneHours = 9; // paid by the day
    context.hourAccounts[0] = true;
    context.hourAccounts[1] = true;
    context.werksure = 22; // exactly covered by 20 worked and 2 on leave

    PaySheetFigures figures = calculatePaySheet(row, context);
    EXPECT_FALSE(figures.ASV);       // no absence is empty, not 0
    EXPECT_FALSE(figures.finalRate); // no hours worked
    ASSERT_TRUE(figures.leaveHours);
    // 20 x 9 + 3 = 183. Multiplying both lines by 9 would give 207.
    EXPECT_DOUBLE_EQ(*figures.leaveHours, 20 * 9 + 3); // only line 1 counts in days
    EXPECT_DOUBLE_EQ(figures.sickLeaveEarned, 2);
    EXPECT_EQ(figures.sickLeaveBalance, rands("1"));
    EXPECT_FALSE(figures.costingAmount);

    context.werksure = 25;
    row.UreGewerk = 26;
    context.labourCosting = true;
    context.costingAccounts[1] = true;
    figures = calculatePaySheet(row, context);
    ASSERT_TRUE(figures.ASV);
    // 25 - 20 - 2 = 3: the 3 hours on the second line do not reduce the absence.
    EXPECT_DOUBLE_EQ(*figures.ASV, 3);
    ASSERT_TRUE(figures.finalRate);
    // Total earnings over UreGewerk: (20 x 10 + 3 x 20) / 26 = 10.
    EXPECT_DOUBLE_EQ(*figures.finalRate, 260.0 / 26);
    ASSERT_TRUE(figures.costingAmount);
    // Only the second line has its costing flag set, so the amount is 3 x 20 = 60. The first
    // calculation had labourCosting off and gave no amount.
    EXPECT_DOUBLE_EQ(*figures.costingAmount, 60);
}

TEST(PaySheetCalculation, CostingIsTheExactSumOfTheCostedLines)
{
    PaySheetRow row;
    // No account is paid in money here, yet the lines are still costed: costing goes by its own
    // flags.
    PaySheetContext context;
    context.labourCosting = true;
    for (int i = 0; i < 3; ++i) {
        row.Hoev[i] = 1;
        context.costingAccounts[i] = true;
    }
    row.Tarief[0] = rands("0.10");
    row.Tarief[1] = rands("0.20");
    row.Tarief[2] = rands("0.03");
    const PaySheetFigures figures = calculatePaySheet(row, context);
    ASSERT_TRUE(figures.costingAmount);
    // Compared without a tolerance on purpose. Adding 0.10 and 0.20 as doubles already gives
    // slightly more than 0.30, so the sum has to be made in Money and converted once at the end.
    EXPECT_EQ(*figures.costingAmount, rands("0.33").toDouble());
}
